/*
 * Compares the whole text of generated classes, one of them built with calls out of their usual
 * order.
 */
#include "lib/codegen/ClassGenerator.h"

#include <gtest/gtest.h>

using Korvan::KorvanLib::Editor::ClassGenerator;

TEST(ClassGeneratorTest, LinesAreIndentedAndUsingsGoInFront) {
    ClassGenerator tags("Tags", true);
    tags.Use("A");
    tags.OpenCurlyBrackets();
    tags.DefineConstString("Name", "Value");
    tags.WriteLine();
    tags.CloseClass();
    tags.CloseCurlyBrackets();
    // Requested last but expected first, since using lines go ahead of the class text.
    tags.UseEngineNamespace();
    EXPECT_EQ(tags.CloseClass(), "using Host;\nusing A;\npublic static class Tags\n{\n"
                                 "\t{\n\t\tpublic const string Name = \"Value\";\n\t\t\n\t}\n\n}\n");
    EXPECT_EQ(ClassGenerator("X", false).CloseClass(), "public class X\n{\n\n}\n");
}
