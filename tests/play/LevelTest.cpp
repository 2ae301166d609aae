/*
 * Plays the shipped levels to check that they can be won, are not won by accident and keep to
 * their design rules. The fixture opens a level and drives it in three ways: Wins follows a script
 * strictly, PlayOut follows it leniently, and ClimbBlindly ignores it and taps upwards. The tests
 * change the timing, leave out single shots or switch off obstacles, and then look at how the
 * level ended. Others measure the layout or compare the looks of neighbouring levels without
 * playing.
 */
#include "game/GameRun.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/FinishSerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Lighting.h"
#include "host/render/MeshRenderer.h"
#include "play/Levels.h"

using namespace Host;
using namespace KorvanGame::SerializedComponents;
using Command = Script::Command;

namespace {

/// Whether a finger can tap that point: it is well inside the screen, and below the row of buttons.
bool IsInReach(Vec3 point) {
    // On a screen 960 pixels high, y must lie between 30 and 860.
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(point);
    const Vec2 screen = Screen::Current().Size();
    return seen.x > 30 && seen.x < screen.x - 30 && seen.y > 30 && seen.y < screen.y - 100;
}

bool IsOnScreen(Vec3 point) {
    return Screen::Current().Contains(Vec2(Camera::Main()->WorldToScreenPoint(point)));
}

struct Level : testing::TestWithParam<int>, GameRun {
    void Open() { Open(GetParam()); }
    // The tests under the names FirstLevel and AllLevels have no parameter, so they must use this
    // overload: GetParam would abort there.
    void Open(int level) {
        ASSERT_TRUE(engine->LoadScene(Levels::Scene(level)));
        Step();
    }

    // The button alone is not taken as proof of a win, so the failed flag is checked too.
    static bool IsWon() { return FindObject("Continue") && !State().levelFailed; }

    /// Plays on for as long as the level lasts and each target is in reach.
    bool Wins(const Script& script) {
        // Each command is played as a script of its own, so that reach can be checked just before
        // a tap and a death can be pinned to the command that led to it.
        for (const Command& command : script.commands) {
            const bool isTap = command.kind == Command::Kind::Tap;
            if (isTap && !State().IsLevelOver() && !IsInReach(PositionOf(command.name))) {
                whyLost = script.Place(command.line) + "out of reach";
                return false;
            }
            // Once the level is over, taps are dropped but waits still run, which gives the popup
            // time to appear.
            if (!isTap || !State().IsLevelOver())
                Play(Script{script.file, {command}});
            if (State().levelFailed) {
                whyLost = script.Place(command.line) + "died";
                return false;
            }
        }
        whyLost = "the script ended before the popup";
        return IsWon();
    }

    /// Plays the whole script for as long as the level lasts, also where a tap is out of reach: it passes over only
    /// a tap at something off the screen.
    void PlayOut(const Script& script) {
        for (const Command& command : script.commands) {
            if (State().IsLevelOver())
                return;
            if (command.kind == Command::Kind::Tap && !IsOnScreen(PositionOf(command.name)))
                continue;
            Play(Script{script.file, {command}});
        }
    }

    /// Taps the highest platform in reach, whatever is in the way.
    void ClimbBlindly() {
        for (int tap = 0; tap < 40 && !State().IsLevelOver(); ++tap) {
            // With no platform in reach this point below the ground is tapped instead, and the
            // loop goes on to its next turn.
            Vec3 highest(0, -1, 0);
            for (const auto platform : FindComponents<PlatformSerialized>()) {
                const Ref<Transform> transform = platform->GetTransform();
                const Vec3 position = transform->Position();
                // Platforms among the player's joint transforms are left out, or he could pick the
                // same one again and never climb on.
                if (position.y > highest.y && IsInReach(position) &&
                    !std::ranges::count(Player().jointTransforms, transform))
                    highest = position;
            }
            Input::QueuePress(Vec2(Camera::Main()->WorldToScreenPoint(highest)));
            Input::QueueRelease();
            Wait(1.2f);
        }
    }

    std::string whyLost;
};

using FirstLevel = Level;
using AllLevels = Level;

INSTANTIATE_TEST_SUITE_P(Shipped, Level, testing::Range(1, Levels::Count + 1),
                         [](const auto& info) { return Levels::Name(info.param); });

} // namespace

TEST_P(Level, ItsScriptWinsAtAnyFrameRateAndWithAnUnsteadyHand) {
    enum Hand { Exact, Early, Late, Unsteady, Hands };
    for (const int fps : {30, 60, 144}) {
        for (int hand = Exact; hand < Hands; ++hand) {
            Script script = Levels::WinningScript(GetParam());
            // The seed is the frame rate, so a failing run of the unsteady hand can be repeated
            // exactly.
            Random random(fps);
            for (Command& command : script.commands) {
                ASSERT_TRUE(command.kind == Command::Kind::Tap || command.kind == Command::Kind::Wait);
                const bool early = hand == Early || (hand == Unsteady && random.Value() < 0.5f);
                // The shift applies to each command and adds up: ten waits in a row by the early
                // hand end a full second ahead.
                command.seconds += hand == Exact ? 0 : early ? -0.1f : 0.1f;
            }
            // The frame time and screen height are set before the level opens. The height is
            // written on every turn, so the tall screen of one run does not carry over into the
            // next.
            frameTime = 1.0f / fps;
            Screen::Current().height = hand == Unsteady && fps == 60 ? 1260 : 960;
            Open();
            EXPECT_TRUE(Wins(script)) << whyLost << " (" << fps << " a second, hand " << hand << ")";
        }
    }
}

TEST_P(Level, TakesTenToFortyFiveSeconds) {
    Open();
    ScriptPlayer player(Levels::WinningScript(GetParam()));
    // The level is asked first, so no command is advanced in the frame after it ends. The same
    // player then goes on from there in the second loop.
    while (!State().IsLevelOver() && player.Advance())
        Step();
    EXPECT_GE(Time::Now(), 10) << "until the finish line";
    while (player.Advance())
        Step();
    EXPECT_LE(Time::Now(), 45) << "until the popup";
}

TEST_P(Level, DoingNothingNeitherWinsNorLoses) {
    Open();
    Wait(20);
    EXPECT_FALSE(State().IsLevelOver());
}

TEST_P(Level, ItsObstaclesStandInTheWay) {
    Open();
    // A gate stands in the way as its lever does; a wall, which no lever opens, is only scenery.
    const bool hasObstacles =
        FindComponent<HazardSerialized>() || FindComponent<WebButtonSerialized>() || FindComponent<EnemySerialized>();
    ClimbBlindly();
    // This works both ways: a level with obstacles must stop the blind climb, and one without any
    // must be completed by it.
    EXPECT_EQ(State().levelCompleted, !hasObstacles);

    // Every lever and guard is shot on the way up, so that leaving out the shot shows what it guards.
    const Script winning = Levels::WinningScript(GetParam());
    const auto isShot = [&](const SceneObject& object) {
        // Shots are matched by name, so a lever or guard must be called in the scene what the
        // script calls it.
        return std::ranges::any_of(winning.commands, [&](const Command& command) {
            return command.kind == Command::Kind::Tap && command.name == object.Name();
        });
    };
    for (const auto lever : FindComponents<WebButtonSerialized>())
        EXPECT_TRUE(isShot(lever->GetSceneObject())) << lever->GetSceneObject().Name() << " is never pulled";
    for (const auto enemy : FindComponents<EnemySerialized>())
        EXPECT_TRUE(isShot(enemy->GetSceneObject())) << enemy->GetSceneObject().Name() << " is never taken down";

    for (std::size_t skipped = 0; skipped < winning.commands.size(); ++skipped) {
        const Command& command = winning.commands[skipped];
        const bool isGuard = command.name.starts_with("Guard");
        if (command.kind != Command::Kind::Tap || (!isGuard && !command.name.starts_with("Lever")))
            continue;
        Script careless = winning;
        // Only the tap is removed. The waits around it stay, so the later shots keep their timing.
        careless.commands.erase(careless.commands.begin() + skipped);
        Open();
        PlayOut(careless);
        EXPECT_FALSE(IsWon()) << "won without a shot at " << command.name;
        // A missed lever need only prevent the win, but a missed guard must make the player fail.
        if (isGuard) {
            EXPECT_TRUE(State().levelFailed) << command.name << " let the player by";
        }
    }
}

TEST_P(Level, ItsSawsStandInTheWayOnTheirOwn) {
    Open();
    // Levels without saws have nothing to show here and pass.
    if (!FindComponent<HazardSerialized>())
        return;
    // With every gate that a lever opens and every guard gone, only the saws are left to stop a blind climb.
    for (const auto lever : FindComponents<WebButtonSerialized>())
        for (const Ref<Bridge::SceneObjectEntity> gate : lever->actionSceneObjectEntities)
            gate->GetSceneObject().SetActive(false);
    for (const auto enemy : FindComponents<EnemySerialized>())
        enemy->GetSceneObject().SetActive(false);
    ClimbBlindly();
    EXPECT_FALSE(State().levelCompleted) << "won blindly past the saws";
}

TEST_P(Level, WhereverAFallEndsAPlatformIsInReachAndNoEnemyIsNearTheFinish) {
    Open();
    // The ground at 0 is included so that the gap below the lowest platform counts too. Heights of
    // 8 and 17 pass, with gaps of 8 and 9, while a first platform at 10 fails.
    std::vector<float> heights{0};
    for (const auto platform : FindComponents<PlatformSerialized>())
        heights.push_back(platform->GetTransform().Position().y);
    std::ranges::sort(heights);
    for (std::size_t i = 1; i < heights.size(); ++i)
        EXPECT_LE(heights[i] - heights[i - 1], 9) << "above " << heights[i - 1];

    const float roof = FindComponent<FinishSerialized>()->GetTransform().Position().y;
    // With the finish at 60, an enemy may stand no higher than 53.
    for (const auto enemy : FindComponents<EnemySerialized>())
        EXPECT_LE(enemy->GetTransform().Position().y, roof - 7);
}

TEST_F(AllLevels, LookOtherThanTheLevelBefore) {
    // The palette changes at least every two levels, and the tower with every level.
    std::vector<std::pair<Palette, const Mesh*>> looks;
    for (int level = 1; level <= Levels::Count; ++level) {
        Open(level);
        const Ref<SceneObject> tower = FindObject("Tower");
        ASSERT_TRUE(tower) << "no tower hangs from the finish of level " << level;
        looks.emplace_back(Lighting::Current().palette, tower->GetComponent<MeshFilter>()->mesh.get());
    }
    for (std::size_t i = 1; i < looks.size(); ++i) {
        EXPECT_NE(looks[i].second, looks[i - 1].second) << "level " << i + 1 << " has the tower of the one before";
        // Three levels in a row may not share their colours: A, A, B passes and A, A, A fails. The
        // first comparison needs two earlier levels.
        if (i >= 2) {
            EXPECT_FALSE(looks[i].first.colors == looks[i - 1].first.colors &&
                         looks[i - 1].first.colors == looks[i - 2].first.colors)
                << "level " << i + 1 << " has the palette of the two before";
        }
    }
}

TEST_F(FirstLevel, CannotBeLost) {
    Open(1);
    EXPECT_FALSE(FindComponent<HazardSerialized>() || FindComponent<EnemySerialized>());

    // Shoots wildly at whatever is in reach, at any pace, until the level is over.
    for (int seed = 1; seed <= 5; ++seed) {
        Open(1);
        // Fixed seeds make each wild run repeatable, so the seed and tap in a failure message lead
        // back to it.
        Random random(seed);
        for (int tap = 0; tap < 150 && !State().IsLevelOver(); ++tap) {
            std::vector<Vec3> inReach;
            for (const auto platform : FindComponents<PlatformSerialized>())
                if (IsInReach(platform->GetTransform().Position()))
                    inReach.push_back(platform->GetTransform().Position());
            // The list must hold something before a target is drawn from it, as there is no valid
            // index into an empty one.
            ASSERT_FALSE(inReach.empty()) << "seed " << seed << ", tap " << tap;
            const Vec3 target = inReach[random.Range(0, static_cast<int>(inReach.size()))];
            Input::QueuePress(Vec2(Camera::Main()->WorldToScreenPoint(target)));
            Input::QueueRelease();
            // Pauses from 0.1 to 1.5 s make some shots come in mid-swing and others after he has
            // slowed down.
            Wait(random.Range(0.1f, 1.5f));
            ASSERT_FALSE(State().levelFailed) << "seed " << seed << ", tap " << tap;
        }
    }
}
