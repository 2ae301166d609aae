/*
 * Checks how queued input is spread over frames. The tests that step queue their events up front,
 * then each Step moves one frame on and the queries of Input tell what that frame shows. Pointer
 * presses and releases are dealt out one to a frame, while a key that goes down and up can do both
 * within one. The key name lookup needs no frames.
 */
#include "host/input/Input.h"

#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;

namespace {

struct InputTest : testing::Test, TestRun {
    /// Steps, and says what each frame shows of the pointer: its state and its x.
    std::vector<std::string> PointerOver(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            seen.push_back(std::string(Input::PointerPressed() ? "pressed " : "") +
                           (Input::PointerHeld() ? "held " : "") + (Input::PointerReleased() ? "released " : "") +
                           std::to_string(static_cast<int>(Input::PointerPosition().x)));
        }
        return seen;
    }
};

} // namespace

TEST_F(InputTest, TapsQuickerThanAFrameAllArriveEachWhereItHappened) {
    Input::QueueMove({5, 0});
    Input::QueuePress({10, 0});
    Input::QueueMove({11, 0});
    Input::QueueMove({12, 0});
    Input::QueueRelease();
    Input::QueuePress({20, 0});
    Input::QueueRelease();
    Input::QueueMove({30, 0});
    // A press or release ends its frame: the move to 11 waits for the second frame, which runs on
    // through 12 to the release. The move to 30 likewise waits for the fifth.
    EXPECT_THAT(PointerOver(6),
                ElementsAre("pressed held 10", "released 12", "pressed held 20", "released 20", "30", "30"));
}

TEST_F(InputTest, AStrayReleaseOrASecondPressChangesNothing) {
    Input::QueueRelease();
    Input::QueuePress({10, 0});
    Input::QueuePress({20, 0});
    // The release with nothing held uses up no frame. The second press only moves the held
    // pointer, one frame later.
    EXPECT_THAT(PointerOver(3), ElementsAre("pressed held 10", "held 20", "held 20"));
}

TEST_F(InputTest, AKeyIsPressedForOneFrameHoweverBriefOrRepeated) {
    Input::QueueKey(Key::W, true);
    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::Space, false);
    Input::QueueKey(Key::W, true);
    Step();
    // Space is already up again in the queue, yet it still reads as held in this frame.
    EXPECT_TRUE(Input::KeyPressed(Key::W) && Input::KeyPressed(Key::Space) && Input::KeyHeld(Key::Space));
    Step();
    EXPECT_TRUE(Input::KeyHeld(Key::W));
    EXPECT_FALSE(Input::KeyPressed(Key::W) || Input::KeyPressed(Key::Space) || Input::KeyHeld(Key::Space));
}

TEST(KeyTest, NamesAreLettersDigitsAndSpace) {
    EXPECT_EQ(KeyNamed("a"), Key::A);
    EXPECT_EQ(KeyNamed("Z"), Key::Z);
    EXPECT_EQ(KeyNamed("9"), Key::Digit9);
    EXPECT_EQ(KeyNamed("Space"), Key::Space);
    for (const char* name : {"", "ab", "?", "\xc3\xa4"})
        EXPECT_EQ(KeyNamed(name), std::nullopt) << name;
}
