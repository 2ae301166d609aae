/*
 * Plays through the campaign as a player does, from boot through wins, retries and restarts, and
 * checks the level opened, its label and the analytics log.
 */
#include "game/GameRun.h"
#include "host/content/SceneLoading.h"
#include "host/ui/Labels.h"
#include "play/Levels.h"

using namespace Host;
using testing::ElementsAre;

namespace {

struct Campaign : testing::Test, GameRun {
    /// The number in the open level's file name.
    static int OpenLevel() { return std::stoi(OpenScenePath().substr(std::string_view("levels/").size())); }

    void WinAndContinue() {
        Play(Levels::WinningScript(OpenLevel()));
        Tap("Continue");
        WaitForLoad();
    }
};

} // namespace

TEST_F(Campaign, ANewStartResumesAtTheLevelAfterTheLastWin) {
    Boot();
    // Labels and analytics count from 0, level files from 1.
    EXPECT_EQ(FindComponent<RichLabel>()->text, "#0");
    WinAndContinue();
    Tap("Retry");
    WaitForLoad();
    Restart();
    Boot();
    EXPECT_EQ(OpenLevel(), 2);
    EXPECT_EQ(FindComponent<RichLabel>()->text, "#1");
    EXPECT_THAT(infos,
                ElementsAre("analytics: level_started 0", "analytics: level_finished 0 win=true score=0",
                            "analytics: level_started 1", "analytics: level_started 1", "analytics: level_started 1"));
}

TEST_F(Campaign, EveryLevelIsWonInTurnAndThenTheLaterOnesRepeat) {
    Boot();
    int classicLevels = 0;
    for (int level = 1; level <= Levels::Count; ++level) {
        ASSERT_EQ(OpenLevel(), level);
        classicLevels += !FindComponent<KorvanGame::LevelController>()->GrapplingMode;
        WinAndContinue();
    }
    EXPECT_GE(classicLevels, 4);
    for (const int level : {17, 16, 11}) {
        ASSERT_EQ(OpenLevel(), level);
        WinAndContinue();
    }
    // Twenty levels and three repeats have been won, numbered 0 to 22, so the next start is 23:
    // the count goes on while the scenes repeat.
    EXPECT_EQ(infos.back(), "analytics: level_started 23");
}
