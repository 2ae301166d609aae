#include "host/core/Platform.h"
#include "support/Near.h"
#include "support/Process.h"

#include <sstream>

using namespace Host;
using testing::ContainsRegex;
using testing::ElementsAre;

namespace {

/// Opens a test scene as a person would, plays the script at 50 frames a second, and returns the log.
std::string Play(const std::string& scene, std::string_view script) {
    const TemporaryFolder folder;
    Process process(Process::Program("korvan-scene") + " " + Platform::ProgramFolder() + "/content/scenes/test-" +
                    scene + ".json --headless --gizmos --fps 50 --script " + folder.Write("script.txt", script));
    EXPECT_EQ(process.ExitCode(), 0) << process.Output();
    return process.Output();
}

/// The positions that the script printed for one object.
std::vector<Vec3> Printed(const std::string& log, const std::string& name) {
    std::vector<Vec3> positions;
    std::istringstream words(log);
    for (std::string word; words >> word;)
        if (Vec3 position; word == name && words >> position.x >> position.y >> position.z)
            positions.push_back(position);
    return positions;
}

} // namespace

TEST(TestScenesTest, TheFrameworkSceneRunsItsSelfTests) {
    EXPECT_THAT(Play("framework", "wait 0.1"), ContainsRegex("EntityOperationsTest completed.*BitMaskTest completed"));
}

TEST(TestScenesTest, TheTweenDemoLogsItsThreeLinesInOrder) {
    EXPECT_THAT(Play("tween", "wait 11"), ContainsRegex("Movement Complete.*Start Jump.*Shake Start"));
}

TEST(TestScenesTest, ThePathAndSplineScenesHaveNothingToComplainOf) {
    for (const char* scene : {"path", "spline"})
        EXPECT_EQ(Play(scene, "move 270 480\nwait 0.1"), "") << scene;
}

TEST(TestScenesTest, ASliderOfThePeriodicSceneGoesToAndFro) {
    const std::string log = Play("periodic", "print Linear\nwait 2\nprint Linear\nwait 2\nprint Linear");
    const std::vector<Vec3> slider = Printed(log, "Linear");
    ASSERT_EQ(slider.size(), 3u);
    EXPECT_GT(Distance(slider[1], slider[0]), 5.5f);
    EXPECT_THAT(slider[2], Near(slider[0], 0.01f));
}

TEST(TestScenesTest, KeysMoveThePlayerOfTheCameraScene) {
    const std::string log = Play("camera", R"(
        key w down
        wait 0.48
        key s down
        wait 0.5
        print Player
        key w up
        wait 0.18
        key s up
        print Player
        key d down
        wait 0.5
        key d up
        print Player
        print Camera)");
    const std::vector<Vec3> player = Printed(log, "Player");
    ASSERT_EQ(player.size(), 3u);
    EXPECT_THAT(player[0], Near(Vec3(0, 0, 5), 0.01f));
    EXPECT_THAT(player[1], Near(Vec3(0, 0, 3), 0.01f));
    // Turning right by 104 degrees on the way, it ran round an arc, and the camera swung to its left.
    EXPECT_THAT(player[2], Near(Vec3(2.9f, 0, -0.46f), 0.05f));
    EXPECT_LT(Printed(log, "Camera").at(0).x, player[2].x - 5);
}

TEST(TestScenesTest, KeysShakeAndSwingTheCameraOfTheCameraScene) {
    std::string script = "wait 0.02\nprint Camera\n";
    for (const std::string key : {"1", "2", "space", "space"})
        script += "key " + key + " down\nprint Camera\nkey " + key + " up\nwait 0.3\nprint Camera\n";
    const std::vector<Vec3> camera = Printed(Play("camera", script), "Camera");
    ASSERT_EQ(camera.size(), 9u);
    const Vec3 rest = camera[0];
    EXPECT_LT(rest.z, -6) << "framing should have backed it away";
    EXPECT_NE(camera[1], rest);
    EXPECT_LT(camera[3].z, rest.z - 0.7f);
    EXPECT_THAT(camera[6], Near(rest + Vec3(0, 0, 15), 0.01f));
    for (const int settled : {2, 4, 8})
        EXPECT_EQ(camera[settled], rest);
}

TEST(TestScenesTest, ADragWorksTheInputScene) {
    const std::string log = Play("input", R"(
        press 200 300
        move 240 300
        print Indicator
        print Player
        move 200 428
        print Indicator
        release
        move 0 0
        print Player
        print Puck)");
    EXPECT_THAT(Printed(log, "Indicator"), ElementsAre(Near(Vec3(0.5f, 0, 0)), Near(Vec3(0, 0, 1))));
    EXPECT_THAT(Printed(log, "Player"), ElementsAre(Axis::Up, Vec3(0)));
    EXPECT_THAT(Printed(log, "Puck"), ElementsAre(Near(Vec3(0, 0, -1))));
}
