/*
 * Starts the built programs as separate processes and judges them by exit code, printed output and
 * the files they leave. The tests that need a window make a VirtualDisplay first, which sets
 * DISPLAY for the processes started after it; the others take that variable out of the environment
 * or run headless. Temporary folders hold the scripts, the screenshots and the game's data.
 */
#include "display/VirtualDisplay.h"
#include "game/GameRun.h"
#include "host/input/Screen.h"
#include "host/ui/Layout.h"

#include <filesystem>
#include <fstream>

using testing::HasSubstr;

namespace {

// Begins with a space because it is appended straight to a program's name, and is quoted for a
// folder with spaces in its path.
const std::string HostScene = " '" + Host::EngineSettings().contentFolder + "/scenes/test-host.json'";

std::string Bytes(const std::string& path) {
    // A file that cannot be opened gives an empty string, on which the substr(12, 12) below would
    // throw.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The xdotool commands that click a button of the first level, in the window as it opens.
std::string ClickOn(std::string_view button) {
    GameRun run;
    run.Boot();
    // Screen points count y from the bottom and xdotool counts from the top, so on a screen 960
    // high a y of 110 becomes 850.
    const Host::Vec2 point = Host::Layout::ScreenCenter(run.Find(button)).value();
    return "mousemove --window %1 " + std::to_string(std::lround(point.x)) + " " +
           std::to_string(Host::Screen().height - std::lround(point.y)) + " click 1";
}

} // namespace

TEST(ProgramsTest, TheGameStartsFromAnyFolderTakesARealClickAndEndsInOrder) {
    const TemporaryFolder home;
    const VirtualDisplay display;
    Process game("env XDG_DATA_HOME='" + home.Path() + "' " + Process::Program("korvan"), "/");
    const std::string started = "analytics: level_started 0\n";
    ASSERT_TRUE(game.WaitFor(started)) << game.Output();

    // The loading overlay may still be there to take the first click.
    EXPECT_TRUE(Eventually([&, click = ClickOn("Retry") + " sleep 0.2"] {
        display.Act(click);
        // The line twice in a row means that the first level began again, with nothing printed in
        // between.
        return game.Output().find(started + started) != std::string::npos;
    }));
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_THAT(game.Output(), testing::Not(HasSubstr("error: ")));
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/Korvan"));
}

TEST(ProgramsTest, AScreenshotNeedsNoDisplayAndShowsWhatTheWindowWould) {
    const TemporaryFolder folder;
    folder.Write("script.txt", "screenshot early.png\nwait 0.2\nscreenshot late.png");
    const std::string command = Process::Program("korvan-scene") + HostScene + " --script script.txt --size 90x160";
    Process headless("env -u DISPLAY " + command + " --headless", folder.Path());
    ASSERT_EQ(headless.ExitCode(), 0) << headless.Output();
    const std::string late = Bytes(folder.Path() + "/late.png");
    // A PNG has 8 bytes of signature and 4 of chunk length before IHDR, then width and height with
    // the high byte first: 0x5a is 90 and 0xa0 is 160. The explicit length 12 is needed because
    // the text contains zero bytes.
    EXPECT_EQ(late.substr(12, 12), std::string("IHDR\0\0\0\x5a\0\0\0\xa0", 12)) << "a PNG of 90 by 160";
    EXPECT_TRUE(late != Bytes(folder.Path() + "/early.png")) << "the particles have moved";

    const VirtualDisplay display;
    // If the headless picture stayed, it would be compared with itself should the windowed run
    // write nothing.
    std::filesystem::remove(folder.Path() + "/late.png");
    Process windowed(command + " --fps 60", folder.Path());
    ASSERT_EQ(windowed.ExitCode(), 0) << windowed.Output();
    EXPECT_TRUE(late == Bytes(folder.Path() + "/late.png"));
}

TEST(ProgramsTest, AScreenshotThatCannotBeWrittenIsAnError) {
    const TemporaryFolder folder;
    folder.Write("script.txt", "screenshot no/such/folder.png");
    Process run(Process::Program("korvan-scene") + HostScene + " --headless --script script.txt", folder.Path());
    EXPECT_EQ(run.ExitCode(), 1);
    // The message has to name both the line of the script and the path that failed.
    EXPECT_THAT(run.Output(), testing::AllOf(HasSubstr("script.txt:1: "), HasSubstr("no/such/folder.png")));
}

TEST(ProgramsTest, WithoutADisplayBothSaySoInOneLine) {
    const TemporaryFolder folder;
    for (const std::string& program : {Process::Program("korvan"), Process::Program("korvan-scene") + HostScene}) {
        Process run("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_KMSDRM_DEVICE_INDEX=99"
                    " XDG_DATA_HOME=. " +
                        program,
                    folder.Path());
        EXPECT_EQ(run.ExitCode(), 1);
        // The expression must match the whole output, so a second line of any kind fails the test.
        EXPECT_THAT(run.Output(), testing::MatchesRegex("error: there is no usable display[^\n]*\n"));
    }
}
