#include "endurance/Watch.h"
#include "game/SmallLevel.h"
#include "host/script/ScriptPlayer.h"

using namespace Host;
using testing::HasSubstr;

namespace {

struct StormWatch : SmallLevel {
    /// Plays the taps and then waits, watching every frame; returns the first fault.
    std::string FirstFault(const std::string& taps, float seconds) {
        Watch watch;
        ScriptPlayer player(Script::Parse(taps + "\nwait " + std::to_string(seconds)));
        while (player.Advance()) {
            watch.Before();
            Step();
            if (std::string fault = watch.After(); !fault.empty())
                return fault;
        }
        return "";
    }
};

INSTANTIATE_TEST_SUITE_P(Mode, StormWatch, testing::Bool(), SmallLevel::ModeName);

} // namespace

TEST_P(StormWatch, FindsAHoldThatTwoShotsDoNotEndAndAPlaceWithNothingToShoot) {
    // The player starts at (0, 3.5), held up by two platforms at (-2, 4) and (2, 4).
    const std::string lowRoof = Place("wall", "Roof", 0, 4.2f, R"(, "scale": [8, 1, 1])");
    const struct {
        const char* layout;
        std::vector<std::string> placed;
        const char* taps;
        const char* fault;
    } cases[] = {
        // Any two webs to platforms just under a roof hold him up against it.
        {"a row just under a low roof",
         {lowRoof, Platform("A", -1.2f, 3.8f), Platform("B", 1.2f, 3.8f)},
         "wait 1 \n tap A \n wait 1.5 \n tap B",
         "after two shots made from pins"},
        // The starting webs hold him against the roof for two seconds, but his first shot pulls him down from it.
        {"a low roof with a way down",
         {lowRoof, Platform("A", -3, 1.5f), Platform("B", 3, 1.5f)},
         "wait 2 \n tap A \n wait 1.5 \n tap B",
         ""},
        {"a wall before the only free platform",
         {Place("wall", "Wall", 0, 6.5f, R"(, "scale": [8, 1, 1])"), Platform("C", 0, 9)},
         "",
         "nothing in view can be shot"},
    };
    for (const auto& [layout, placed, taps, fault] : cases) {
        SCOPED_TRACE(layout);
        Load(placed);
        const std::string found = FirstFault(taps, 3);
        if (*fault == 0)
            EXPECT_EQ(found, "");
        else
            EXPECT_THAT(found, HasSubstr(fault));
    }
}
