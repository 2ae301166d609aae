/*
 * Plays the game's user interface by taps and waits, and checks what the player would notice:
 * whether the game stands still, which popups exist, what the switches show and which level is
 * loaded. A falling stone serves as the clock of the physics, and the systems of the game group
 * have to agree with it. Popups close over time while the pause outlasts the closing tap by half a
 * second, so the waits are chosen to fall just before or after such a moment. A new level replaces
 * the objects of the old one, so things are looked up by name again after each load.
 */
#include "game/GameRun.h"
#include "game/SystemGroups.h"
#include "game/flow/CustomSceneManager.h"
#include "game/flow/PrototypeUtils.h"
#include "game/flow/VibrationManager.h"
#include "game/ui/GameUISystem.h"
#include "game/ui/UISerialized.h"
#include "host/content/Content.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/ui/Layout.h"

#include <array>
#include <filesystem>

using namespace Host;
using Game::CustomSceneManager;
using KorvanGame::LevelController;
using KorvanGame::UI::GameUISystem;

namespace {

constexpr Vec2 OnBackground{270, 60};

/// The game's own UI over a level that holds only the player and a falling stone.
struct GameUITest : testing::Test, GameRun {
    // An ASSERT returns from its function and so cannot stand in a constructor; LoadLevel returns
    // void to allow it.
    GameUITest() { LoadLevel(); }

    /// `more` adds objects, each after a comma.
    void LoadLevel(const std::string& more = "") {
        ASSERT_TRUE(LoadObjects(R"({"template": "templates/hud.json"}, {"template": "templates/player.json"},
            {"name": "Camera", "components": {"Camera": {}}},
            {"name": "Stone", "position": [9, 0, 0], "components": {"RigidBody": {}}},
            {"name": "Level", "components": {"LevelController": {"templateReferences": "."}, "TemplateReferences": {
                "levelCompletePopupTemplate": "templates/level-complete-popup.json",
                "levelFailedPopupTemplate": "templates/level-failed-popup.json",
                "webRendererTemplate": "templates/web.json", "enemyHitEffectTemplate": "templates/hit-effect.json"}}})" +
                                more));
        Step();
    }

    void TapAt(Vec2 point) {
        // Both events are queued before a frame runs. The tap goes to whatever lies topmost at the
        // point, unlike Tap, which is given a name.
        Input::QueuePress(point);
        Input::QueueRelease();
        Step(2);
    }

    void OpenSettings() {
        Tap("Settings");
        Wait(0.4f);
    }

    /// Takes four frames. The test fails when the physics and the game's systems disagree.
    bool IsPaused() {
        // Lets a change made just before take effect, so that it does not fall between the two
        // positions.
        Step(2);
        const Vec3 before = PositionOf("Stone");
        Step(2);
        // Exact equality will do: nothing lies under the stone, so it moves in each frame in which
        // the physics runs.
        const bool still = PositionOf("Stone") == before;
        for (const auto& system : FindComponent<LevelController>()->Manager().Systems())
            if (system->groupFlags == KorvanGame::GameSystemGroup) {
                EXPECT_NE(system->active, still);
            }
        return still;
    }

    /// Whether a switch at rest shows "on". The test fails when its knob, its colour and its sprite disagree.
    static bool ShowsOn(std::string_view name) {
        const auto& toggle = Find(name).GetComponent<KorvanGame::UI::ToggleSerialized>()->toggle;
        const bool on = toggle.knobImage->sprite == toggle.knobActiveSprite;
        // The farthest the middle of the knob can be from the middle of its container without
        // sticking out. A knob 40 wide in a container of 100 rests at 30 when on and at -30 when
        // off.
        const float flush = (toggle.knobContainer->Size().x - toggle.knob->Size().x) / 2;
        EXPECT_FLOAT_EQ(toggle.knob->LocalPosition().x, on ? flush : -flush) << name;
        EXPECT_EQ(toggle.barImage->color, on ? toggle.barActiveColor : toggle.barInactiveColor) << name;
        return on;
    }

    static std::string LevelLabel() { return Find("LevelNumber").GetComponent<RichLabel>()->text; }
    static Korvan::Ecs::World& World() { return FindComponent<LevelController>()->GameWorld(); }
};

} // namespace

TEST_F(GameUITest, TheSettingsPauseTheGameUntilHalfASecondAfterTheyClose) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "background");
        EXPECT_FALSE(IsPaused());
        OpenSettings();
        // A tap on the popup itself must neither close it nor fall through to the background.
        Tap("Title");
        Wait(1);
        ASSERT_TRUE(FindObject("SettingsPopup"));
        EXPECT_TRUE(IsPaused());

        byButton ? Tap("Close") : TapAt(OnBackground);
        // 0.4 seconds is still within the half second. The four frames of IsPaused and the next
        // 0.1 seconds then carry the time past it.
        Wait(0.4f);
        EXPECT_TRUE(IsPaused());
        Wait(0.1f);
        EXPECT_FALSE(FindObject("SettingsPopup"));
        EXPECT_FALSE(IsPaused());
    }
}

TEST_F(GameUITest, APopupOpenedWhileTheLastOneClosesKeepsTheGamePaused) {
    OpenSettings();
    Tap("Close");
    Wait(0.3f);
    Tap("Settings");
    // The first popup is still closing while the second opens. When the first one's half second
    // ends, it must not resume a game that the second still pauses.
    ASSERT_EQ(FindComponents<KorvanGame::UI::PopupSerialized>().size(), 2u);
    Wait(1);
    EXPECT_TRUE(IsPaused());

    Tap("Close");
    Wait(0.6f);
    EXPECT_FALSE(IsPaused());
}

TEST_F(GameUITest, OnlyTheLastOfQuickClosesResumesTheGame) {
    OpenSettings();
    Tap("Close");
    Wait(0.3f);
    Tap("Settings");
    TapAt(OnBackground);
    // The first close is now more than half a second old, counting the frames of the taps, but the
    // second is not. Its own half second ends within the wait of 0.35 that follows.
    Wait(0.15f);
    EXPECT_TRUE(IsPaused()) << "half a second after the first close";
    Wait(0.35f);
    EXPECT_FALSE(FindObject("SettingsPopup"));
    EXPECT_FALSE(IsPaused());
}

// A click opens one copy, whose own button waits for the next click: such a ring of copies ends with the clicks.
TEST_F(GameUITest, PopupsWhoseButtonsOpenThemselvesOrEachOtherLoadAndOpenOneToAClick) {
    // Adds a settings popup with one more button, named after what it opens, which here is another
    // object of the same level. The leading comma is the one LoadLevel asks for.
    const auto popup = [](const std::string& name, const std::string& opens) {
        return R"(, {"template": "templates/settings-popup.json", "name": ")" + name + R"(", "children": [
            {"template": "templates/ui/icon-button.json", "name": "Open)" +
               opens + R"(", "components": {
                "SceneObjectEntity": {}, "ButtonSerialized": {},
                "PopupButtonSerialized": {"popupTemplate": ")" +
               opens + R"("}}}]})";
    };
    LoadLevel(popup("A", "B") + popup("B", "A"));
    EXPECT_TRUE(FindObject("OpenA") && FindObject("OpenB"));
    LoadLevel(popup("Again", "Again"));
    Tap("OpenAgain");
    Wait(1);
    // The popup placed in the level and the one copy that the tap opened.
    EXPECT_EQ(FindComponents<KorvanGame::UI::PopupSerialized>().size(), 2u);

    // The same between template files: "Open" in the level opens the first, and each tap opens one more.
    const auto button = [&](const std::string& name, const std::string& opens) {
        return R"({"template": "templates/ui/icon-button.json", "name": ")" + name + R"(", "components": {
            "SceneObjectEntity": {}, "ButtonSerialized": {},
            "PopupButtonSerialized": {"popupTemplate": ")" +
               folder.Path() + "/" + opens + R"("}}})";
    };
    const struct {
        std::vector<std::array<std::string, 3>> files; // each file, the name of its button, and what that opens
        std::vector<std::string> taps;
    } rings[] = {
        {{{"self.json", "InSelf", "self.json"}}, {"Open", "InSelf"}},
        {{{"a.json", "InA", "b.json"}, {"b.json", "InB", "a.json"}}, {"Open", "InA", "InB"}},
    };
    for (const auto& [files, taps] : rings) {
        SCOPED_TRACE(files[0][0]);
        for (const auto& [file, name, opens] : files)
            folder.Write(file,
                         R"({"template": "templates/settings-popup.json", "children": [)" + button(name, opens) + "]}");
        LoadLevel(R"(, {"template": "templates/settings-popup.json", "children": [)" + button("Open", files[0][0]) +
                  "]}");
        for (std::size_t tap = 0; tap < taps.size(); ++tap) {
            Tap(taps[tap]);
            Wait(1);
            // The level itself holds one popup and each tap adds one, so there are two after the
            // tap with index 0.
            EXPECT_EQ(FindComponents<KorvanGame::UI::PopupSerialized>().size(), tap + 2) << taps[tap];
        }
    }
}

TEST_F(GameUITest, AClosingPopupTakesNoMoreClicks) {
    OpenSettings();
    // This tap starts the closing. The three that follow land while the popup is still there, and
    // would switch off the sound or close it again.
    TapAt(OnBackground);
    Tap("Sound");
    Tap("Close");
    TapAt(OnBackground);
    Wait(0.6f);
    EXPECT_TRUE(GameUISystem::SoundOn());
    EXPECT_FALSE(IsPaused());

    // Had it been closed more than once, the count of popups would be off and this one would pause nothing.
    OpenSettings();
    EXPECT_TRUE(IsPaused());
}

TEST_F(GameUITest, EachSwitchKeepsItsOwnSettingAcrossANewStart) {
    // The settings carry over from row to row: the sound goes off, then the vibration, then the
    // sound comes back on while the vibration stays off.
    const struct {
        const char* tapped;
        bool sound, vibration;
    } steps[] = {{"Sound", false, true}, {"Vibration", false, false}, {"Sound", true, false}};
    OpenSettings();
    for (const auto& [tapped, sound, vibration] : steps) {
        Tap(tapped);
        Wait(0.2f);
        Restart();
        // Read before a level is loaded, so the values come from what was kept and not from a
        // switch. The switches are compared afterwards, in a newly opened popup.
        EXPECT_EQ(GameUISystem::SoundOn(), sound);
        EXPECT_EQ(VibrationManager::VibrationOn(), vibration);
        LoadLevel();
        OpenSettings();
        EXPECT_EQ(ShowsOn("Sound"), sound);
        EXPECT_EQ(ShowsOn("Vibration"), vibration);
    }
}

TEST_F(GameUITest, ASwitchTappedAgainWhileItSlidesNeverChangesTheSetting) {
    OpenSettings();
    Tap("Sound");
    Wait(0.05f);
    Tap("Sound");
    // Looks at every frame, since a setting that went off and came back on would look right at the
    // end.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        ASSERT_TRUE(GameUISystem::SoundOn());
    }
    EXPECT_TRUE(ShowsOn("Sound"));
}

TEST_F(GameUITest, RetryReloadsTheLevelBehindAnOverlayThatTakesAllClicks) {
    EXPECT_EQ(LevelLabel(), "#-1");
    // The reloaded level has a stone of the same name, so finding one by name would prove nothing.
    // This reference turns false once the old stone is destroyed.
    const Ref<SceneObject> stone = Find("Stone");
    // Taken before the tap, while the button can still be found in the old level.
    const Vec2 onSettings = Layout::ScreenCenter(Find("Settings")).value();
    Tap("Retry");
    Step();
    EXPECT_EQ(Layout::TopmostAt(onSettings), &Find("LoadingPopup"));
    Wait(0.2f);
    EXPECT_FALSE(stone || FindObject("LoadingPopup"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(GameUITest, ALevelLoadedDuringAPauseRuns) {
    OpenSettings();
    // The popup goes away with its level and never closes, so the pause it asked for must not be
    // carried into the new one.
    CustomSceneManager::RestartLevel();
    WaitForLoad();
    EXPECT_FALSE(IsPaused());
}

TEST_F(GameUITest, TheOutcomePopupsCannotBeClosedAndLeadOn) {
    const std::string content = folder.Path() + "/content";
    // The test works on a copy of the content, so that its own level list does not touch the real
    // one. The scene is the one that LoadLevel wrote.
    std::filesystem::copy(Content::Current().folder, content, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(folder.Path() + "/scene.json", content + "/scene.json");
    // With one level in the list, every number leads to the same scene, and the label alone tells
    // how far the player has come.
    folder.Write("content/resources/DefLevelList.json", R"({"levels": ["scene.json"]})");
    Content::Current().folder = content;
    CustomSceneManager::LoadLastUnlockedLevel();
    Wait(0.2f);
    EXPECT_EQ(LevelLabel(), "#0");

    using namespace KorvanGame::PrototypeUtils;
    // Completing a level raises the number by one, while failing it repeats the same number.
    for (const auto& [conclude, button, label] : {std::tuple{&LevelCompleted, "Continue", "#1"},
                                                  {&LevelFailed, "Restart", "#1"},
                                                  {&LevelCompleted, "Continue", "#2"}}) {
        // The world is fetched anew in each round, because the level loaded at the end of the last
        // round has its own.
        conclude(World(), 0);
        Step(2);
        // A tap beside the popup, which would close the settings. Here the button must still be
        // found afterwards.
        TapAt({10, 480});
        Wait(1);
        EXPECT_FALSE(IsPaused());
        // An impatient second tap must not skip a level.
        const Vec2 onButton = Layout::ScreenCenter(Find(button)).value();
        // Both taps go to the point measured beforehand, so the second one lands there whether or
        // not the button still exists.
        TapAt(onButton);
        TapAt(onButton);
        Wait(0.2f);
        EXPECT_FALSE(FindObject(button));
        EXPECT_EQ(LevelLabel(), label);
    }
}

TEST_F(GameUITest, TheLevelCompletePopupLeavesTheRescueUncovered) {
    KorvanGame::PrototypeUtils::LevelCompleted(World(), 0);
    Wait(1);
    for (const int height : {960, 1260}) {
        // No frame runs after the change, so the layout has to follow the new height at once. The
        // two heights give the same width different proportions, and the free strip down the
        // middle is measured as a share of the height.
        Screen::Current().height = height;
        for (float y = 0.16f; y < 0.67f; y += 0.01f)
            EXPECT_FALSE(Layout::TopmostAt({270, y * height})) << y << " of " << height;
    }
}

TEST_F(GameUITest, AButtonThatOutlivesItsWorldDoesNothing) {
    Bridge::SceneObjectEntityExtensions::Unbind(EntityNamed("Settings"));
    Destroy(FindComponent<LevelController>());
    Destroy(Find("Ragdoll"));
    Step(2);
    // Counted after two frames, so that the objects destroyed above are gone and the number can
    // change only through the tap.
    const std::size_t roots = Scene::Current().Roots().size();
    Tap("Settings");
    Wait(0.1f);
    EXPECT_EQ(Scene::Current().Roots().size(), roots);
}
