#include "endurance/Storm.h"

#include "endurance/Scenery.h"
#include "endurance/Seed.h"
#include "game/SmallLevel.h"
#include "game/SystemGroups.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/components/EnemyComp.h"
#include "game/components/EntityOfCollider.h"
#include "game/constants/PhysicsLayers.h"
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

    static bool IsPaused() {
        const Ref<LevelController> controller = FindComponent<LevelController>();
        return !Physics::AutoSimulation() || std::ranges::all_of(controller->Manager().Systems(), [](auto& system) {
            return system->groupFlags != GameSystemGroup || !system->active;
        });
    }

    Random random = SeededFor(GetParam());
};

std::string InPlane(Vec3 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

/// The first piece of solid scenery that the middle of the web's line enters, as it is drawn; "" when there is none.
/// A web whose edge brushes a corner does not go through it.
std::string CrossedBy(const WebRendererMono& web, const std::vector<Ref<Collider>>& scenery) {
    const std::vector<Vec3>& points = web.lineRenderer->positions;
    for (std::size_t i = 1; i < points.size(); ++i)
        for (const Ref<Collider> solid : scenery)
            if (Depth(points[i - 1], points[i], 0, *solid) > 0)
                return solid->GetSceneObject().Name() + " at " + InPlane(solid->GetTransform().Position());
    return "";
}

/// How long something has lasted without a break, in the game's time.
struct Spell {
    double since = -1;

    double Of(bool holds) {
        if (!holds)
            since = -1;
        else if (since < 0)
            since = Time::Now();
        return holds ? Time::Now() - since : 0;
    }
};

/// What the player's webs press him against, and which webs; "" when they press him against nothing.
std::string Pin(const std::vector<Ref<Collider>>& scenery) {
    PlayerComp& player = GameRun::Player();
    const Collider& body = *player.connectedJoint->GetSceneObject().GetComponent<Collider>();
    // The springs have no rest length and one strength, so together they pull toward the middle of their platforms.
    Vec3 pull(0);
    std::string webs;
    for (const bool isLeft : {true, false})
        if (player.IsHolding(isLeft)) {
            const Transform& platform = *player.LastWeb(isLeft)->connectedPlatform;
            pull += platform.Position() - body.GetTransform().Position();
            webs += " " + platform.GetSceneObject().Name();
        }
    for (const Ref<Collider> solid : scenery)
        if (!webs.empty() && IsPressedInto(body, *solid, pull))
            return "against " + solid->GetSceneObject().Name() + " at " + InPlane(solid->GetTransform().Position()) +
                   " by the webs to" + webs;
    return "";
}

/// The bars of the gates that are closed, also of those that no lever opens.
std::vector<Ref<Collider>> ClosedGates() {
    std::vector<Ref<Collider>> gates = SolidScenery();
    std::erase_if(gates, [](const Ref<Collider> bar) { return !EntityOf(bar).IsAlive(); });
    return gates;
}

/// Where the aim may have hit the target: the middle and the corners, in the play plane, of its colliders that the aim
/// looks for.
std::vector<Vec3> AimPoints(const SceneObject& target) {
    const LayerMask aimed = LayerMask::Of({PhysicsLayers::Platform, PhysicsLayers::WebButton, PhysicsLayers::Enemy});
    std::optional<Bounds> all;
    for (const Ref<Collider> collider : target.GetComponentsInChildren<Collider>())
        if (aimed.Contains(collider->GetSceneObject().Layer())) {
            const Bounds bounds = collider->WorldBounds();
            all = all ? Bounds::FromCorners(glm::min(all->Min(), bounds.Min()), glm::max(all->Max(), bounds.Max()))
                      : bounds;
        }
    const Vec3 middle(all->center.x, all->center.y, 0), reach(all->extents.x, all->extents.y, 0);
    return {middle, middle + reach, middle - reach, middle + Vec3(reach.x, -reach.y, 0),
            middle + Vec3(-reach.x, reach.y, 0)};
}

/// Whether a shot from `from` at a target went through the bar. The aim runs to the point where it hit the target, so
/// a line to its middle that cuts the end of a bar may pass beside it: only a shot whose every line to the target
/// enters the bar surely went through.
bool WentThrough(Vec3 from, const std::vector<Vec3>& target, const Collider& bar) {
    return std::ranges::all_of(target, [&](Vec3 point) { return Depth(from, point, 0, bar) > 0; });
}

/// The targets of the shots that began since the last call: the platforms of new webs, the levers pulled and the
/// guards hit.
class Shots {
public:
    std::vector<Ref<SceneObject>> New() {
        std::vector<Ref<SceneObject>> shot;
        for (const Ref<WebRendererMono> web : FindComponents<WebRendererMono>())
            if (web->connectedPlatform && std::ranges::count(webs, web) == 0) {
                webs.push_back(web);
                shot.emplace_back(web->connectedPlatform->GetSceneObject());
            }
        for (const auto lever : FindComponents<SerializedComponents::WebButtonSerialized>())
            if (EntityAt(*lever).GetComponent<WebButtonComp>().activated && Struck(*lever))
                shot.emplace_back(lever->GetSceneObject());
        for (const auto guard : FindComponents<SerializedComponents::EnemySerialized>())
            if (EntityAt(*guard).GetComponent<EnemyComp>().isHit && Struck(*guard))
                shot.emplace_back(guard->GetSceneObject());
        return shot;
    }

private:
    static Entity EntityAt(const Component& target) {
        return target.GetSceneObject().GetComponent<Bridge::SceneObjectEntity>()->entity;
    }

    /// True the first time only.
    bool Struck(Component& target) {
        if (std::ranges::count(struck, Ref<Component>(target)) != 0)
            return false;
        struck.emplace_back(target);
        return true;
    }

    std::vector<Ref<WebRendererMono>> webs;
    std::vector<Ref<Component>> struck;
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

TEST_P(Storms, NoWebIsShotThroughAClosedGateNorHoldsThePlayerAgainstSteel) {
    // A web passes a girder, and a swing may carry a held one across steel: that is counted, not refused.
    int stormsCrossing = 0;
    double longestCrossing = 0, allCrossing = 0;
    for (int round = 0; round < StormsPerLevel; ++round) {
        OpenAndClimb();
        Storm storm(*engine, random);
        Shots shots;
        // Those of the climb are the script's.
        shots.New();
        Spell pinned, crossing;
        bool crossed = false;
        for (int frame = 0; frame < FramesPerStorm; ++frame) {
            // Gates open later in the frame than they are aimed through.
            const std::vector<Ref<Collider>> gates = ClosedGates();
            const Ref<LevelController> level = FindComponent<LevelController>();
            const double before = Time::Now();
            storm.Step();
            const auto where = [&] {
                return "storm " + std::to_string(round) + ", frame " + std::to_string(frame) + ", at " +
                       std::to_string(Time::Now()) + " s";
            };
            const Ref<LevelController> controller = FindComponent<LevelController>();
            const bool isPlaying = controller && !controller->State().IsLevelOver();
            // A level that has just opened has only its starting webs.
            const auto shot = shots.New();
            for (const Ref<SceneObject> target : controller == level ? shot : decltype(shot){}) {
                const Vec3 from = PositionOf("Player");
                for (const Ref<Collider> gate : gates)
                    ASSERT_FALSE(WentThrough(from, AimPoints(*target), *gate))
                        << "a web to " << target->Name() << " from " << InPlane(from) << " through "
                        << gate->GetSceneObject().Name() << " at " << InPlane(gate->GetTransform().Position()) << " in "
                        << where();
            }
            const std::vector<Ref<Collider>> scenery = isPlaying ? SolidScenery() : std::vector<Ref<Collider>>{};
            bool across = false;
            for (const bool isLeft : {true, false})
                across = across || (isPlaying && Player().IsHolding(isLeft) &&
                                    !CrossedBy(*Player().LastWeb(isLeft), scenery).empty());
            if (across)
                allCrossing += Time::Now() - before;
            crossed = crossed || across;
            longestCrossing = std::max(longestCrossing, crossing.Of(across));
            const std::string pin = isPlaying ? Pin(SteelInThePlayersWay()) : "";
            ASSERT_LE(pinned.Of(!pin.empty()), 1)
                << "pinned at " << InPlane(PositionOf("Player")) << " " << pin << " in " << where();
        }
        stormsCrossing += crossed;
    }
    std::cout << Levels::Name(GetParam()) << ": " << stormsCrossing << " of " << StormsPerLevel
              << " storms held a web across steel, for " << allCrossing << " s in all, " << longestCrossing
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
