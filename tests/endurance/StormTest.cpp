#include "endurance/Storm.h"

#include "endurance/Seed.h"
#include "game/SmallLevel.h"
#include "game/SystemGroups.h"
#include "game/ui/UISerialized.h"
#include "host/core/Time.h"
#include "host/physics/Physics.h"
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
    /// Starts the game at the level, and climbs as its script does up to a random point: few storms would get far.
    void OpenAndClimb() {
        DataManager::SetInt("last_unlocked_level", GetParam() - 1);
        DataManager::Save();
        Restart();
        Boot();
        Script script = Levels::WinningScript(GetParam());
        script.commands.resize(random.Range(0, static_cast<int>(script.commands.size())));
        Play(script);
    }

    static bool IsPaused() {
        const Ref<LevelController> controller = FindComponent<LevelController>();
        return !Physics::AutoSimulation() || std::ranges::all_of(controller->Manager().Systems(), [](auto& system) {
            return system->groupFlags != GameSystemGroup || !system->active;
        });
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
