#include "endurance/Storm.h"

#include "endurance/Scenery.h"
#include "endurance/Seed.h"
#include "endurance/Targets.h"
#include "endurance/Watch.h"
#include "game/SmallLevel.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/components/LevelObjectComps.h"
#include "game/ui/UISerialized.h"
#include "host/core/Time.h"
#include "lib/data/DataManager.h"
#include "play/Levels.h"

using namespace Host;
using namespace KorvanGame;
using KorvanLib::DataManagement::DataManager;

namespace {

constexpr int StormsPerLevel = 5;
constexpr int FramesPerStorm = 500;

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Mat4& m) {
    return IsFinite(Vec3(m[0] + m[1] + m[2] + m[3]));
}

/// What holds a NaN or an infinity; empty when nothing does.
std::string NotFinite(const DrawList& frame) {
    std::string found;
    Scene::Current().ForEachComponent<Transform>([&](const Transform& transform) {
        if (!IsFinite(transform.LocalPosition() + transform.LocalRotation() * transform.LocalScale()))
            found = "the pose of " + transform.GetSceneObject().Name();
    });
    Scene::Current().ForEachComponent<RigidBody>([&](const RigidBody& body) {
        if (!IsFinite(body.Velocity() + body.AngularVelocity()))
            found = "the velocity of " + body.GetSceneObject().Name();
    });
    if (!std::ranges::all_of(frame.flatTriangles, [](auto& corner) { return IsFinite(corner.position); }))
        found = "a line or a particle";
    if (!std::ranges::all_of(frame.ui.overlay, [](auto& item) { return IsFinite(item.matrix); }))
        found = "the UI";
    return found;
}

struct Storms : testing::TestWithParam<int>, GameRun {
    void Open() {
        DataManager::SetInt("last_unlocked_level", GetParam() - 1);
        DataManager::Save();
        Restart();
        Boot();
    }

    /// Starts the game at the level, and climbs as its script does up to a random point: few storms would get far.
    void OpenAndClimb() {
        Open();
        Script script = Levels::WinningScript(GetParam());
        script.commands.resize(random.Range(0, static_cast<int>(script.commands.size())));
        Play(script);
    }

    Random random = SeededFor(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Shipped, Storms, testing::Range(1, Levels::Count + 1),
                         [](const auto& info) { return Levels::Name(info.param); });

} // namespace

TEST_P(Storms, LeaveTheGameSound) {
    for (int round = 0; round < StormsPerLevel; ++round) {
        OpenAndClimb();
        Storm storm(*engine, random);
        double lastInOrder = Time::Now();
        for (int frame = 0; frame < FramesPerStorm; ++frame) {
            storm.Step();
            const auto where = [&] { return "storm " + std::to_string(round) + ", frame " + std::to_string(frame); };
            ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << where();
            ASSERT_EQ(NotFinite(storm.frame), "") << where();
            ASSERT_EQ(SmallLevel::Sprung(), SmallLevel::Held()) << where();
            if (!IsPaused() || FindComponent<UI::PopupSerialized>())
                lastInOrder = Time::Now();
            // A closed popup's end and the game's return are timed apart, from one frame and from the next.
            ASSERT_LE(Time::Now() - lastInOrder, 2 * Time::MaxDeltaTime) << "paused without a popup in " << where();
        }
    }
}

TEST_P(Storms, NeitherShootThroughAClosedGateNorLeaveThePlayerStuck) {
    int stormsCrossing = 0, stormsPinning = 0;
    double longestCrossing = 0, allCrossing = 0, longestPin = 0, longestWithNothingToShoot = 0;
    for (int round = 0; round < StormsPerLevel; ++round) {
        OpenAndClimb();
        Storm storm(*engine, random);
        Watch watch;
        for (int frame = 0; frame < FramesPerStorm; ++frame) {
            watch.Before();
            storm.Step();
            ASSERT_EQ(watch.After(), "") << "in storm " << round << ", frame " << frame << ", at " << Time::Now()
                                         << " s";
        }
        stormsCrossing += watch.crossed;
        allCrossing += watch.allCrossing;
        longestCrossing = std::max(longestCrossing, watch.longestCrossing);
        // A pin that a shot or two ends costs the player no more than a second or two.
        stormsPinning += watch.longestPin > 1;
        longestPin = std::max(longestPin, watch.longestPin);
        longestWithNothingToShoot = std::max(longestWithNothingToShoot, watch.longestWithNothingToShoot);
    }
    std::cout << Levels::Name(GetParam()) << ": " << stormsCrossing << " of " << StormsPerLevel
              << " storms held a web across steel, for " << allCrossing << " s in all, " << longestCrossing
              << " s at the longest; " << stormsPinning << " pinned the player for over 1 s, " << longestPin
              << " s at the longest; nothing in view could be shot for " << longestWithNothingToShoot
              << " s at the longest\n";
}

TEST_P(Storms, NoPlatformOrPairOfThemHangsThePlayerAgainstSteel) {
    Open();
    std::vector<Ref<SceneObject>> platforms;
    for (const auto platform : FindComponents<SerializedComponents::PlatformSerialized>())
        platforms.emplace_back(platform->GetSceneObject());
    const Collider& body = *Player().connectedJoint->GetSceneObject().GetComponent<Collider>();
    const Vec3 bodyAt = body.GetTransform().Position();
    const auto check = [&](const char* gates) {
        // At rest the springs carry the player's weight a whole unit below one platform, or half a unit below the
        // middle of two, and pull him straight up.
        const auto below = [](const SceneObject& platform) { return platform.GetTransform().Position() + Axis::Down; };
        // A closed gate refuses the shot that would join the second to the first; double doors refuse it together.
        const auto canShoot = [closed = ClosedGates()](Vec3 from, const SceneObject& target) {
            return std::ranges::any_of(AimPoints(target), [&](Vec3 point) {
                return std::ranges::none_of(closed,
                                            [&](const Ref<Collider> bar) { return Depth(from, point, 0, *bar) > 0; });
            });
        };
        // Two are held together if both are in view, which is some 23 high, and one can be shot from below the other.
        constexpr float FarthestPair = 20;
        std::vector<std::pair<std::string, Vec3>> rests;
        for (std::size_t i = 0; i < platforms.size(); ++i) {
            const SceneObject& platform = *platforms[i];
            const Vec3 at = platform.GetTransform().Position();
            rests.emplace_back(platform.Name(), below(platform));
            for (std::size_t j = i + 1; j < platforms.size(); ++j) {
                const SceneObject& other = *platforms[j];
                const Vec3 otherAt = other.GetTransform().Position();
                if (std::abs(at.y - otherAt.y) <= FarthestPair &&
                    (canShoot(below(platform), other) || canShoot(below(other), platform)))
                    rests.emplace_back(platform.Name() + " and " + other.Name(),
                                       (at + otherAt) / 2.0f + Axis::Down * 0.5f);
            }
        }
        for (const auto& [webs, rest] : rests) {
            ColliderShape resting = body.Shape();
            resting.center += rest - bodyAt;
            for (const Ref<Collider> solid : SteelInThePlayersWay())
                EXPECT_FALSE(RestsAgainst(resting, solid->Shape()))
                    << "with the gates " << gates << ", the webs to " << webs << " hold the player at " << InPlane(rest)
                    << " against " << solid->GetSceneObject().Name() << " at "
                    << InPlane(solid->GetTransform().Position());
        }
    };
    check("closed");
    // An open gate's bar hangs from its hinge, out of the way. A wall is a gate that no lever opens.
    for (const auto lever : FindComponents<SerializedComponents::WebButtonSerialized>())
        for (const Ref<Bridge::SceneObjectEntity> gate : lever->actionSceneObjectEntities)
            gate->entity.GetComponent<JointPlatformComp>().isOpen = true;
    check("open");
}
