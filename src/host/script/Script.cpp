/*
 * Turns script text into a list of commands and throws at the first line it cannot read, so a
 * caller gets a whole script or none. `Load` reads a file in one piece and passes it to `Parse`,
 * which strips comments and blanks and gives each line that is left to `ParseCommand`. That takes
 * the verb off the front and checks the rest against the form the verb needs.
 */
#include "host/script/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Host {
namespace {

using Kind = Script::Command::Kind;

// The carriage return is here because `std::getline` drops only the newline and `Load` reads in
// binary mode.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // Text of blanks alone gives `npos`, which is clamped to the size; below, `npos + 1` wraps to
    // 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// Takes the first word off `text`, and the blanks after it.
std::string_view TakeWord(std::string_view& text) {
    // Expects text without leading blanks, or the word would be empty. "press 10 20" gives "press"
    // and leaves "10 20"; with no blank, the whole text is the word.
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text = Trimmed(text.substr(word.size()));
    return word;
}

Script::Command ParseCommand(const Script& script, int line, std::string_view text) {
    Script::Command command;
    command.line = line;
    const std::string verb(TakeWord(text));
    const auto expect = [&](bool fits, const std::string& form) {
        if (!fits)
            throw ScriptError(script.Place(line) + "expected \"" + verb + form + "\"");
    };

    if (verb == "wait") {
        // An unreadable number becomes -1 and fails the same check as a negative one; 0 passes.
        // The kind is already `Wait` by default.
        command.seconds = ParseNumber(text).value_or(-1);
        expect(command.seconds >= 0, " SECONDS");
    } else if (verb == "tap" || verb == "print" || verb == "screenshot") {
        command.kind = verb == "tap" ? Kind::Tap : verb == "print" ? Kind::Print : Kind::Screenshot;
        // Takes all the rest of the line, so "tap Start Button" names "Start Button".
        command.name = text;
        expect(!text.empty(), command.kind == Kind::Screenshot ? " FILE.png" : " NAME");
    } else if (verb == "press" || verb == "move") {
        command.kind = verb == "press" ? Kind::Press : Kind::Move;
        const std::optional<float> x = ParseNumber(TakeWord(text));
        // The second number must be all that is left: "press 10 20 30" leaves "20 30", which is
        // refused.
        const std::optional<float> y = ParseNumber(text);
        expect(x && y, " X Y");
        // Both hold a value here, as `expect` throws otherwise.
        command.position = {*x, *y};
    } else if (verb == "release") {
        command.kind = Kind::Release;
        expect(text.empty(), "");
    } else if (verb == "key") {
        const std::string name(TakeWord(text));
        expect(text == "down" || text == "up", " NAME down|up");
        const std::optional<Key> key = KeyNamed(name);
        if (!key)
            throw ScriptError(script.Place(line) + "there is no key \"" + name + "\"");
        command.kind = text == "down" ? Kind::KeyDown : Kind::KeyUp;
        command.key = *key;
    } else {
        throw ScriptError(script.Place(line) + "there is no command \"" + verb + "\"");
    }
    return command;
}

} // namespace

const char* const Script::Help = R"(A script has one command a line; # begins a comment.
  wait SECONDS         lets that much game time pass
  tap NAME             presses and releases where the active object of that name is on screen (two frames)
  press X Y            presses at that pixel, counted from the bottom left (one frame, as are the next three)
  move X Y             moves the pointer
  release              lets go of it
  key NAME down|up     NAME is a letter, a digit or space
  print NAME           logs "NAME x y z", the object's world position
  screenshot FILE.png  saves the last frame
)";

Script Script::Parse(std::string_view text, std::string file) {
    Script script{std::move(file), {}};
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the numbers in messages match the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a `#`, `npos` keeps the whole line. A `#` inside a name cuts it as well: "tap
        // Door #2" looks for "Door".
        const std::string_view command = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (!command.empty())
            script.commands.push_back(ParseCommand(script, number, command));
    }
    return script;
}

Script Script::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on some platforms, hence the separate check.
    if (!file.is_open() || std::filesystem::is_directory(path))
        throw ScriptError(path + ": the file is missing or cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.view(), path);
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `std::from_chars` stops at the first character that doesn't fit, so "3x" fails on `stop ==
    // end`. It also accepts "inf" and "nan", which the last test turns away.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace Host
