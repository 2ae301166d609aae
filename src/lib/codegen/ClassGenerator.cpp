/*
 * Keeps the class as one growing string: the constructor writes its head, later calls append
 * indented lines, and `CloseClass` adds the last bracket to a copy.
 */
#include "lib/codegen/ClassGenerator.h"

#include <algorithm>

namespace Korvan::KorvanLib::Editor {

ClassGenerator::ClassGenerator(std::string_view className, bool isStatic)
    : code(isStatic ? "public static class " : "public class ") {
    code.append(className).append("\n{\n");
}

void ClassGenerator::Use(std::string_view libName) {
    // The latest call ends up on top: "A" and then "B" gives B's line above A's.
    code = std::string("using ").append(libName).append(";\n").append(code);
}

void ClassGenerator::DefineConstString(std::string_view variableName, std::string_view variableValue) {
    WriteLine(std::string("public const string ").append(variableName).append(" = \"").append(variableValue) + "\";");
}

void ClassGenerator::WriteLine(std::string_view line) {
    // One closing bracket too many can take the depth below zero, which as an unsigned count would
    // be huge.
    code.append(std::max(intendNumber, 0), '\t').append(line).append("\n");
}

void ClassGenerator::OpenCurlyBrackets() {
    WriteLine("{");
    ++intendNumber;
}

void ClassGenerator::CloseCurlyBrackets() {
    // Stepping out first lines the bracket up with its opening one.
    --intendNumber;
    WriteLine("}");
}

} // namespace Korvan::KorvanLib::Editor
