/*
 * Checks scripts of text commands that drive input, taps, prints and screenshots. Parsing faults
 * are thrown with file and line; a command that fails while running is logged instead and ends the
 * script. Play alternates Advance and Step until the player has no more to do, so what a command
 * sets is handled by the frame after it.
 */
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/script/ScriptPlayer.h"
#include "host/ui/Button.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

struct ScriptTest : testing::Test, TestRun {
    ScriptTest() {
        LoadObjects(R"(
            {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Left Ball", "position": [-1, 2.5, 0]},
            {"name": "Behind", "position": [0, 0, -20]},
            {"name": "Above", "position": [0, 50, 0]},
            {"name": "Hidden", "active": false},
            {"name": "Canvas", "components": {"Canvas": {}, "EventSystem": {}}, "children": [
                {"name": "Go", "components": {
                    "RectTransform": {"anchoredPosition": [100, -300]}, "Image": {}, "Button": {}}}]})");
    }

    void Play(std::string_view text, ScriptPlayer::Screenshot screenshot = {}) {
        // Parsing happens before the loop, so a faulty text throws before a frame is run.
        for (ScriptPlayer player(Script::Parse(text, "s.txt"), std::move(screenshot)); player.Advance();)
            Step();
    }
};

} // namespace

TEST(ScriptParsingTest, AFaultNamesTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "there is no command \"jump\""},        {"wait", "expected \"wait SECONDS\""},
        {"wait -1", "expected \"wait SECONDS\""},        {"wait inf", "expected \"wait SECONDS\""},
        {"wait 1s", "expected \"wait SECONDS\""},        {"tap # nothing", "expected \"tap NAME\""},
        {"press 1", "expected \"press X Y\""},           {"move 1 2 3", "expected \"move X Y\""},
        {"release 1", "expected \"release\""},           {"key w", "expected \"key NAME down|up\""},
        {"key enter down", "there is no key \"enter\""},
    };
    // A comment, a blank line and both kinds of line ending come before the tested line, so it
    // must be counted as the fourth.
    for (const auto& [line, problem] : cases)
        EXPECT_THAT([text = "# comment\r\n\nwait 1\r\n" + line] { Script::Parse(text, "s.txt"); },
                    ThrowsMessage<ScriptError>(StrEq("s.txt:4: " + problem)));
}

TEST_F(ScriptTest, EachCommandTakesItsFramesAndIsSeenByTheNext) {
    std::vector<std::string> seen;
    const auto note = [&](const std::string& path) {
        seen.push_back(path + " " + std::to_string(Time::FrameCount()) + (Input::PointerHeld() ? " held" : "") +
                       (Input::KeyHeld(Key::W) ? " w" : ""));
    };
    Play("screenshot a\n wait 1\n screenshot b\n press 1 2\n key W down\n move 30 40\n screenshot c\n"
         "release\n key w up\n wait 0\n print Left Ball  # by its whole name\n screenshot d",
         note);
    // Waiting 1 second takes 60 frames, from 1 to 61. Press, key down and move take one each,
    // which gives 64, and release and key up give 66. Screenshots, `wait 0` and `print` take none.
    EXPECT_THAT(seen, ElementsAre("a 1", "b 61", "c 64 held w", "d 66"));
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
    EXPECT_THAT(infos, ElementsAre("Left Ball -1.000 2.500 0.000"));
}

TEST_F(ScriptTest, ATapLandsOnAButtonOrOnAnObjectInTheWorld) {
    Button& button = *Find("Go").GetComponent<Button>();
    int clicks = 0;
    button.AddListener(button, [&] { ++clicks; });
    Play("tap Go\ntap Left Ball");
    // The second tap falls on the ball in the world and must not reach the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::PointerReleased());
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    EXPECT_THAT(Normalized(ray.direction), Near(Normalized(Vec3(-1, 2.5f, 10))));
}

TEST_F(ScriptTest, AFailingCommandIsLoggedAndEndsTheScript) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap Behind", "\"Behind\" is not on screen"},
        {"tap Above", "\"Above\" is not on screen"},
        {"tap Hidden", "no active object is named \"Hidden\""},
        {"print Nobody", "no active object is named \"Nobody\""},
        {"screenshot a.png", "the disk is full"},
    };
    for (const auto& [line, problem] : cases) {
        Play("wait 0.1\n" + line + "\nprint Above",
             [](const std::string&) { throw std::runtime_error("the disk is full"); });
        EXPECT_THAT(TakeErrors(), ElementsAre("s.txt:2: " + problem));
    }
    EXPECT_THAT(infos, testing::IsEmpty());
}
