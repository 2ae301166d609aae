#pragma once

#include <string>
#include <string_view>

namespace Korvan::KorvanLib::Editor {

/// Builds the text of a class of constants, line by line, indented with tabs.
class ClassGenerator {
public:
    ClassGenerator(std::string_view className, bool isStatic);

    /// Puts a using line in front of all that is there.
    void Use(std::string_view libName);
    void UseEngineNamespace() { Use("Host"); }

    /// The value is not escaped.
    void DefineConstString(std::string_view variableName, std::string_view variableValue);
    void WriteLine(std::string_view line = "");
    void OpenCurlyBrackets();
    void CloseCurlyBrackets();

    /// The whole text so far. More may be written afterwards.
    std::string CloseClass() const { return code + "\n}\n"; }

private:
    std::string code;
    int intendNumber = 1;
};

} // namespace Korvan::KorvanLib::Editor
