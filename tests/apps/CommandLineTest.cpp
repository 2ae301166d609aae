#include "support/Process.h"

#include <filesystem>

using testing::HasSubstr;

namespace {

struct CommandLineTest : testing::Test {
    CommandLineTest() {
        folder.Write("fall.json", R"({"objects": [{"name": "Stone", "components": {"RigidBody": {}}}]})");
        folder.Write("broken.json", R"({"objects": [{"name": "Stone", "components": {"Wings": {}}}]})");
        folder.Write("print.txt", "wait 1\nprint Stone\n");
        folder.Write("typo.txt", "wait 1\n\nprnt Stone\n");
        folder.Write("miss.txt", "# nobody is there\ntap Ghost\n");
    }

    /// Expects the exit code, and returns the output.
    std::string Run(const std::string& program, const std::string& arguments, int exitCode) {
        Process process("env -u DISPLAY " + Process::Program(program) + " " + arguments, folder.Path());
        EXPECT_EQ(process.ExitCode(), exitCode) << arguments << "\n" << process.Output();
        return process.Output();
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F(CommandLineTest, BadUsageIsExplainedAndExitsWith2) {
    const std::pair<const char*, const char*> cases[] = {
        {"--headless", "no scene file"},
        {"fall.json fall.json", "only one scene"},
        {"fall.json --fast", "no option --fast"},
        {"fall.json --script", "--script needs a value"},
        {"fall.json --seconds -1", "--seconds takes"},
        {"fall.json --fps 0", "--fps takes"},
        {"fall.json --size 540", "--size takes"},
        {"fall.json --size 540x0", "--size takes"},
    };
    for (const auto& [arguments, problem] : cases)
        EXPECT_THAT(Run("korvan-scene", arguments, 2), testing::AllOf(HasSubstr(problem), HasSubstr("usage: ")));
    EXPECT_THAT(Run("korvan", "--headless", 2), HasSubstr("usage: "));
    EXPECT_THAT(Run("korvan-scene", "--help", 0), testing::AllOf(HasSubstr("--data-dir"), HasSubstr("tap NAME")));
}

TEST_F(CommandLineTest, AnErrorNamesItsFileAndExitsWith1) {
    const std::pair<const char*, const char*> cases[] = {
        {"gone.json", "gone.json: the file is missing"},
        {"broken.json", "broken.json"},
        {"fall.json --script gone.txt", "gone.txt: the file is missing"},
        {"fall.json --script typo.txt", "typo.txt:3: there is no command \"prnt\""},
        {"fall.json --script miss.txt", "miss.txt:2: no active object is named \"Ghost\""},
    };
    for (const auto& [arguments, problem] : cases)
        EXPECT_THAT(Run("korvan-scene", std::string("--headless ") + arguments, 1), HasSubstr(problem));
}

TEST_F(CommandLineTest, AHeadlessRunPlaysItsScriptInGameTime) {
    // The script begins after the first frame, which is longer at a lower rate.
    EXPECT_THAT(Run("korvan-scene", "fall.json --headless --script print.txt --seconds 0.1", 0),
                testing::MatchesRegex("Stone 0.000 -[45]\\.[0-9]{3} 0.000\n"));
    EXPECT_THAT(Run("korvan-scene", "fall.json --headless --script print.txt --fps 10 --data-dir saves/a", 0),
                testing::MatchesRegex("Stone 0.000 -5\\.[5-9][0-9]{2} 0.000\n"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/saves/a"));
}

TEST_F(CommandLineTest, SecondsKeepARunGoingPastItsScript) {
    const std::string boot = "'" + Host::EngineSettings().contentFolder + "/scenes/boot.json' --headless";
    folder.Write("empty.txt", "");
    EXPECT_EQ(Run("korvan-scene", boot, 0), "") << "loading a level takes more than the one frame";
    EXPECT_EQ(Run("korvan-scene", boot + " --script empty.txt --seconds 0.5", 0), "analytics: level_started 0\n");
}
