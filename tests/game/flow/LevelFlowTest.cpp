/*
 * Takes the game from a saved level number to an open scene, and checks progress, the loading
 * overlay and the handling of bad content. The fixture writes a small content folder in which each
 * level file is named by its list index, so the open scene's path tells which level was picked.
 * BootAt restarts, saves a number and boots, and later steps go through CustomSceneManager. The
 * last test is separate and covers vibration.
 */
#include "game/GameRun.h"
#include "game/flow/CustomSceneManager.h"
#include "game/flow/VibrationManager.h"
#include "host/content/Content.h"
#include "host/content/SceneLoading.h"
#include "host/ui/Canvas.h"
#include "lib/data/DataManager.h"

#include <climits>

using namespace Host;
using Game::CustomSceneManager;
using KorvanLib::DataManagement::DataManager;
using testing::ElementsAre;

namespace {

/// A game whose levels are empty scenes, named by their place in the list.
struct LevelFlow : testing::Test, GameRun {
    void UseLevels(int count) {
        std::string levels;
        for (int index = 0; index < count; ++index) {
            folder.Write(std::to_string(index), R"({"objects": []})");
            levels += (index == 0 ? "\"" : ", \"") + std::to_string(index) + "\"";
        }
        folder.Write("resources/DefLevelList.json", R"({"levels": [)" + levels + "]}");
        folder.Write("resources/LoadingPopup.json", R"({"name": "Overlay", "components": {"Canvas": {}}})");
        folder.Write("scenes/boot.json", R"({"objects": [{"name": "Preload", "components": {"Preload": {}}}]})");
        // From here on content is read from the run's own folder, so a test may overwrite any of
        // these files after this call and before Boot.
        Content::Current().folder = folder.Path();
    }

    /// The list index that a new start plays, with that number saved.
    int BootAt(int savedNumber, int levelCount) {
        Restart();
        UseLevels(levelCount);
        // Must be saved before Boot, which picks the level from it.
        DataManager::SetInt("last_unlocked_level", savedNumber);
        Boot();
        return std::stoi(OpenScenePath());
    }
};

} // namespace

// A number within the list is its own index, and a negative one counts as 0. Past the end, a list
// of ten wraps round: 23 % 10 = 3. With eleven levels only index 10 is repeated, where plain
// wrapping would give 1.
TEST_F(LevelFlow, TheSavedNumberPicksTheLevel) {
    EXPECT_EQ(BootAt(7, 20), 7);
    EXPECT_EQ(BootAt(19, 20), 19);
    EXPECT_EQ(BootAt(-5, 20), 0);
    EXPECT_EQ(CustomSceneManager::CurrentLevel(), 0);
    EXPECT_EQ(BootAt(23, 10), 3) << "a short list wraps round";
    EXPECT_EQ(BootAt(23, 11), 10);
}

// Players' saves depend on this order, on every kind of machine.
TEST_F(LevelFlow, TheRepeatOrderNeverChanges) {
    std::vector<int> order;
    // With twenty levels, the numbers 20 to 29 visit each index from 10 to 19 once, and 30 begins
    // the same round again with 16. The first ten levels do not come back.
    for (int number = 20; number <= 30; ++number)
        order.push_back(BootAt(number, 20));
    EXPECT_THAT(order, ElementsAre(16, 15, 10, 19, 12, 14, 18, 13, 11, 17, 16));
}

TEST_F(LevelFlow, ProgressOnlyRisesAndStopsAtTheLargestNumber) {
    BootAt(3, 20);
    // A higher number saved while level 3 is open must survive that level's completion.
    DataManager::SetInt("last_unlocked_level", 9);
    CustomSceneManager::LevelComplete();
    EXPECT_EQ(DataManager::GetInt("last_unlocked_level", 0), 9);

    // One more than INT_MAX would overflow, so both completing the level and moving on must stay
    // at this number.
    BootAt(INT_MAX, 20);
    CustomSceneManager::LevelComplete();
    CustomSceneManager::LoadNextLevel();
    EXPECT_EQ(CustomSceneManager::CurrentLevel(), INT_MAX);
    Restart();
    EXPECT_EQ(DataManager::GetInt("last_unlocked_level", 0), INT_MAX);
}

TEST_F(LevelFlow, TheOverlayCoversALoadAndLeavesWithItsLoader) {
    BootAt(0, 2);
    CustomSceneManager::LoadNextLevel();
    Step();
    // The popup file written by UseLevels sets no order, so the 10 comes from the code. The old
    // level is still open under the overlay.
    EXPECT_EQ(Find("Overlay").GetComponent<Canvas>()->sortingOrder, 10);
    EXPECT_EQ(OpenScenePath(), "0");
    Step(2);
    EXPECT_EQ(OpenScenePath(), "1");
    // The overlay outlives the change of scene by a frame, so the new level is not uncovered as it
    // opens.
    EXPECT_TRUE(FindObject("Overlay"));
    Step();
    EXPECT_FALSE(FindObject("Overlay") || FindObject("SceneLoader"));
}

TEST_F(LevelFlow, ALevelThatCannotBeLoadedIsOneErrorAndTheGameGoesOn) {
    UseLevels(2);
    // Ten templates of ten instances of the one before would make a billion objects.
    folder.Write("t0.json", R"({"name": "Leaf"})");
    // A template at link n holds 1 + 10 times the objects of the one before: 11, 111 and so on.
    // Link 5 has 111,111, and link 6, with 1,111,111, is already past the limit.
    for (int link = 1; link < 10; ++link) {
        const std::string instance = R"({"template": "t)" + std::to_string(link - 1) + R"(.json"})";
        std::string children = instance;
        for (int copy = 1; copy < 10; ++copy)
            children += ", " + instance;
        folder.Write("t" + std::to_string(link) + ".json", R"({"name": "T", "children": [)" + children + "]}");
    }
    // Replaces the empty level that UseLevels wrote, so it has to come after that call.
    folder.Write("0", R"({"objects": [{"template": "t9.json"}]})");
    Boot();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("0: would hold more than 1000000 objects, with all that its templates bring"));
    // The scene that was open stays open, and the loader and its overlay are gone, so the next
    // load can start as usual.
    EXPECT_EQ(OpenScenePath(), "scenes/boot.json");
    EXPECT_FALSE(FindObject("SceneLoader") || FindObject("Overlay"));
    CustomSceneManager::LoadNextLevel();
    WaitForLoad();
    EXPECT_EQ(OpenScenePath(), "1");
}

TEST_F(LevelFlow, AListThatNamesALevelOutsideTheContentFolderIsRefused) {
    UseLevels(1);
    // The bad entry is the second, though the game would start with the first: the whole list is
    // checked, and not just the level to be played.
    folder.Write("resources/DefLevelList.json", R"({"levels": ["0", "../../../../etc/hostname"]})");
    Boot();
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr(
                    "resources/DefLevelList.json: levels[1]: ../../../../etc/hostname: the path leaves")));
}

TEST(Vibration, IsOnOnlyWithADeviceAndTheSettingAndNeverOnAndroid) {
    struct Case {
        bool device, setting;
        Platform::Kind platform;
        int pulses;
    };
    for (const Case& given :
         {Case{true, true, Platform::Kind::Desktop, 1}, Case{false, true, Platform::Kind::Desktop, 0},
          Case{true, false, Platform::Kind::Desktop, 0}, Case{true, true, Platform::Kind::Android, 0}}) {
        // Each case has a run of its own, so the settings and the vibration instance start afresh.
        // The platform is given as a setting, which lets the Android case run on any machine.
        GameRun run({.platform = {.kind = given.platform, .dataFolder = ""}});
        int pulses = 0;
        if (given.device)
            Haptics::SetDevice([&](Haptics::Pulse) { ++pulses; });
        // The device and the setting are in place before TouchInstance, because what holds at that
        // start decides for the rest of the run.
        DataManager::SetBool("vibration_on", given.setting);
        VibrationManager::TouchInstance();
        EXPECT_EQ(Haptics::Active(), given.pulses > 0);
        VibrationManager::TriggerSuccess();

        VibrationManager::SetVibrationOn(false);
        VibrationManager::SetVibrationOn(true);
        VibrationManager::TriggerSuccess();
        // The first success gives the one pulse. The second, after switching off and on again,
        // adds none, so the count stays at 1 even in the case that vibrates.
        EXPECT_EQ(pulses, given.pulses) << "switching on again counts only from the next start";
    }
}
