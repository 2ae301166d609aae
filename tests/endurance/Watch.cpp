#include "endurance/Watch.h"

#include "endurance/Scenery.h"
#include "endurance/Targets.h"
#include "game/GameRun.h"
#include "game/SystemGroups.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/components/EnemyComp.h"
#include "game/components/LevelObjectComps.h"
#include "host/core/Time.h"
#include "host/physics/Physics.h"

using namespace Host;
using namespace KorvanGame;

double Spell::Of(bool holds, double now) {
    if (!holds)
        since = -1;
    else if (since < 0)
        since = now;
    return holds ? now - since : 0;
}

namespace {

Entity EntityAt(const Component& target) {
    return target.GetSceneObject().GetComponent<Bridge::SceneObjectEntity>()->entity;
}

} // namespace

std::vector<Ref<SceneObject>> Shots::New() {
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

bool Shots::Struck(Component& target) {
    if (std::ranges::count(struck, Ref<Component>(target)) != 0)
        return false;
    struck.emplace_back(target);
    return true;
}

bool IsPaused() {
    const Ref<LevelController> controller = FindComponent<LevelController>();
    return !Physics::AutoSimulation() || std::ranges::all_of(controller->Manager().Systems(), [](auto& system) {
        return system->groupFlags != GameSystemGroup || !system->active;
    });
}

std::string InPlane(Vec3 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

namespace {

std::string NameAndPlace(const Collider& collider) {
    return collider.GetSceneObject().Name() + " at " + InPlane(collider.GetTransform().Position());
}

/// The first piece of solid scenery that the middle of the web's line enters, as it is drawn; "" when there is none.
/// A web whose edge brushes a corner does not go through it.
std::string CrossedBy(const WebRendererMono& web, const std::vector<Ref<Collider>>& scenery) {
    const std::vector<Vec3>& points = web.lineRenderer->positions;
    for (std::size_t i = 1; i < points.size(); ++i)
        for (const Ref<Collider> solid : scenery)
            if (Depth(points[i - 1], points[i], 0, *solid) > 0)
                return NameAndPlace(*solid);
    return "";
}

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
            return "against " + NameAndPlace(*solid) + " by the webs to" + webs;
    return "";
}

/// Whether a shot from `from` at a target went through the bar. The aim runs to the point where it hit the target, so
/// a line to its middle that cuts the end of a bar may pass beside it: only a shot whose every line to the target
/// enters the bar surely went through.
bool WentThrough(Vec3 from, const std::vector<Vec3>& target, const Collider& bar) {
    return std::ranges::all_of(target, [&](Vec3 point) { return Depth(from, point, 0, bar) > 0; });
}

/// A shot's turn and its web's flight, before it pulls, or opens the gates of a lever.
constexpr double ShotTakes = 0.7;
/// How long the player may be pinned, or have nothing to shoot, once his last shot has landed: a pin must last that
/// long to hold him, rather than stop a swing, and a swing may take him behind steel for a moment.
constexpr double Moment = 1;

std::string HeldWebs() {
    std::string webs;
    for (const Ref<Transform> platform : GameRun::Player().jointTransforms)
        webs += " " + platform->GetSceneObject().Name();
    return webs;
}

} // namespace

Watch::Watch() {
    shots.New();
}

void Watch::Before() {
    gates = ClosedGates();
    level = FindComponent<LevelController>();
    before = Time::Now();
}

std::string Watch::After() {
    const Ref<LevelController> controller = FindComponent<LevelController>();
    const bool isPlaying = controller && !controller->State().IsLevelOver();
    // A level that has just opened has only its starting webs.
    std::vector<Ref<SceneObject>> shot = shots.New();
    if (controller != level) {
        shot.clear();
        shotsFromPins = 0;
    }
    const Vec3 from = GameRun::PositionOf("Player");
    for (const Ref<SceneObject> target : shot)
        for (const Ref<Collider> gate : gates)
            if (WentThrough(from, AimPoints(*target), *gate))
                return "a web to " + target->Name() + " from " + InPlane(from) + " through " + NameAndPlace(*gate);
    if (!isPlaying) {
        pin.clear();
        for (Spell* spell : {&pinned, &crossing, &nothingToShoot})
            spell->Of(false, now);
        return "";
    }
    // The game stands still, and so does the watch's clock.
    const bool isPaused = IsPaused();
    if (!isPaused)
        now += Time::Now() - before;
    // A shot is made from where the last frame left him.
    if (!shot.empty()) {
        shotsFromPins = pin.empty() ? 0 : shotsFromPins + static_cast<int>(shot.size());
        lastShotAt = now;
    }
    if (isPaused)
        return "";
    CountCrossings();

    pin = Pin(SteelInThePlayersWay());
    const double held = pinned.Of(!pin.empty(), now);
    longestPin = std::max(longestPin, held);
    // Each of two shots made from pins let a web go, and he is pinned still, or again, once the second has landed.
    if (shotsFromPins >= 2 && SinceLastShotLanded(held) > Moment)
        return "pinned at " + InPlane(from) + " " + pin + " after two shots made from pins";

    const double idle = nothingToShoot.Of(!CanShootSomethingInView(), now);
    longestWithNothingToShoot = std::max(longestWithNothingToShoot, idle);
    if (SinceLastShotLanded(idle) > Moment)
        return "nothing in view can be shot from " + InPlane(from) + ", with webs to" + HeldWebs();
    return "";
}

void Watch::CountCrossings() {
    const std::vector<Ref<Collider>> scenery = SolidScenery();
    bool across = false;
    for (const bool isLeft : {true, false})
        across = across || (GameRun::Player().IsHolding(isLeft) &&
                            !CrossedBy(*GameRun::Player().LastWeb(isLeft), scenery).empty());
    if (across)
        allCrossing += Time::Now() - before;
    crossed = crossed || across;
    longestCrossing = std::max(longestCrossing, crossing.Of(across, now));
}

double Watch::SinceLastShotLanded(double spell) const {
    return spell > 0 ? now - std::max(now - spell, lastShotAt + ShotTakes) : 0;
}
