/*
 * Reads the command line from left to right in one pass and checks a value as soon as it is met.
 * The loop and the reading of values share one iterator, so a value is not looked at again as an
 * option. Whatever is wrong leaves as a `UsageError`, and a missing scene file is found after the
 * loop, since it may stand before, between or after the options.
 */
#include "Options.h"

#include "host/script/Script.h"

using namespace Host;

namespace {

/// `wanted` says what the option takes, should `text` be something else.
float NumberWithin(std::string_view text, float min, float max, const char* wanted) {
    const std::optional<float> number = ParseNumber(text);
    // The bounds themselves are accepted: for a size, 16 and 4096 pass and 15 does not.
    if (!number || *number < min || *number > max)
        throw UsageError(wanted);
    return *number;
}

Screen ScreenOfSize(std::string_view text) {
    const char* const wanted = "--size takes a width and a height of 16 to 4096 pixels, such as 540x960";
    const std::size_t cross = text.find('x');
    // With nothing but digits and x let through, signs, points and exponents are refused here, so
    // the casts below have no fraction to drop. 540x960 is cut at index 3 into 540 and 960. The
    // cut is at the first x, so 540x960x2 leaves 960x2 to be parsed as the height.
    if (cross == text.npos || text.find_first_not_of("0123456789x") != text.npos)
        throw UsageError(wanted);
    return {.width = static_cast<int>(NumberWithin(text.substr(0, cross), 16, 4096, wanted)),
            .height = static_cast<int>(NumberWithin(text.substr(cross + 1), 16, 4096, wanted))};
}

} // namespace

const char* const Options::Usage = "usage: korvan-scene SCENE_FILE [--headless] [--script FILE] [--seconds N] [--fps N]"
                                   " [--size WxH] [--data-dir DIR] [--gizmos]\n";

const char* const Options::Help = R"(Opens one scene and plays it. Paths start from the working folder.
  --headless      needs no display: steps as fast as it can, and draws only for a screenshot
  --script FILE   plays the script, and ends after it
  --seconds N     ends after that much game time, or after the script when that is later
  --fps N         makes every frame 1/N seconds long (10 to 1000); without it a headless frame is 1/60 seconds,
                  and a window follows the clock
  --size WxH      the screen's size in pixels; 540x960 without it
  --data-dir DIR  where the save file goes; a temporary folder without it, never the player's own
  --gizmos        shows gizmos and debug lines
With neither a script nor --seconds, a window stays until it is closed, and a headless run lasts one frame.
When the scene asks for a pause, a window holds that frame, and a headless run ends.
The log goes to standard output. The exit code is 0, 1 if an error was logged, or 2 on bad usage.
)";

Options Options::Parse(std::span<char*> arguments) {
    Options options;
    // Has no increment, as the body moves the iterator: by one for a flag, by two for an option
    // with its value. When an option is repeated, the last value stays.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        // An empty argument counts as a missing value. One that starts with a dash is taken as it
        // is: `--script --headless` names a script file called --headless.
        const auto value = [&]() -> std::string {
            if (next == arguments.end() || **next == '\0')
                throw UsageError(argument + " needs a value");
            return *next++;
        };

        // Does not end the loop, so a wrong option after --help still raises an error.
        if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--headless")
            options.headless = true;
        else if (argument == "--script")
            options.scriptFile = value();
        else if (argument == "--seconds")
            options.seconds = NumberWithin(value(), 0, INFINITY, "--seconds takes a number, 0 or more");
        else if (argument == "--fps")
            options.fps = NumberWithin(value(), 10, 1000, "--fps takes a number from 10 to 1000");
        else if (argument == "--size")
            options.screen = ScreenOfSize(value());
        else if (argument == "--data-dir")
            options.dataFolder = value();
        else if (argument == "--gizmos")
            options.gizmos = true;
        else if (argument.starts_with('-'))
            throw UsageError("there is no option " + argument);
        else if (options.sceneFile.empty())
            options.sceneFile = argument;
        else
            throw UsageError("only one scene can be opened");
    }
    // An empty argument in the scene's place leaves the name empty, and so ends here too.
    if (options.sceneFile.empty() && !options.help)
        throw UsageError("no scene file is given");
    return options;
}
