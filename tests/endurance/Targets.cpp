/*
 * Works out what the player could shoot at this moment. Platforms, levers and guards are gathered
 * from the scene, reduced to a few points each, and every point on the screen is put to the game's
 * own aim from where the player is. Nothing is kept between calls, so an answer holds only until
 * the scene changes.
 */
#include "endurance/Targets.h"

#include "bridge/EntityExtensions.h"
#include "endurance/Scenery.h"
#include "game/GameRun.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/components/EnemyComp.h"
#include "game/components/EntityOfCollider.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/PhysicsLayers.h"
#include "game/web/Aim.h"
#include "host/input/Screen.h"
#include "host/render/Camera.h"

using namespace Host;
using namespace KorvanGame;

std::vector<Ref<Collider>> ClosedGates() {
    std::vector<Ref<Collider>> gates = SolidScenery();
    // Open gates are already gone from the solid scenery. Of what remains, only the bars of gates
    // lead to a living entity.
    std::erase_if(gates, [](const Ref<Collider> bar) { return !EntityOf(bar).IsAlive(); });
    return gates;
}

std::vector<Vec3> AimPoints(const SceneObject& target) {
    const LayerMask aimed = LayerMask::Of({PhysicsLayers::Platform, PhysicsLayers::WebButton, PhysicsLayers::Enemy});
    std::optional<Bounds> all;
    for (const Ref<Collider> collider : target.GetComponentsInChildren<Collider>())
        if (aimed.Contains(collider->GetSceneObject().Layer()) && collider->IsActiveAndEnabled()) {
            const Bounds bounds = collider->WorldBounds();
            // One box grows around all the colliders: spans of 1 to 2 and 3 to 5 in x give 1 to 5,
            // so middle 3 and reach 2. A corner may therefore lie beside the real shape, and the
            // aim has to decide whether it hits.
            all = all ? Bounds::FromCorners(glm::min(all->Min(), bounds.Min()), glm::max(all->Max(), bounds.Max()))
                      : bounds;
        }
    if (!all)
        return {};
    const Vec3 middle(all->center.x, all->center.y, 0), reach(all->extents.x, all->extents.y, 0);
    return {middle, middle + reach, middle - reach, middle + Vec3(reach.x, -reach.y, 0),
            middle + Vec3(-reach.x, reach.y, 0)};
}

namespace {

/// Whether a tap on the entity would begin a shot, rather than do nothing.
bool TakesAShot(Entity target) {
    // The aim may find nothing, and the components below may be asked for only on a living entity.
    if (!target.IsAlive())
        return false;
    // A platform that already carries one of the player's webs takes no second one.
    if (target.HasComponent<PlatformComp>())
        return std::ranges::count(GameRun::Player().jointTransforms, Ref<Transform>(Bridge::GetTransform(target))) == 0;
    if (target.HasComponent<WebButtonComp>())
        return !target.GetComponent<WebButtonComp>().activated;
    return target.HasComponent<EnemyComp>() && !target.GetComponent<EnemyComp>().isHit;
}

} // namespace

bool CanShootSomethingInView() {
    const Vec3 from = GameRun::PositionOf("Player");
    std::vector<Ref<SceneObject>> targets;
    for (const auto platform : FindComponents<SerializedComponents::PlatformSerialized>())
        targets.emplace_back(platform->GetSceneObject());
    for (const auto lever : FindComponents<SerializedComponents::WebButtonSerialized>())
        targets.emplace_back(lever->GetSceneObject());
    for (const auto guard : FindComponents<SerializedComponents::EnemySerialized>())
        targets.emplace_back(guard->GetSceneObject());
    return std::ranges::any_of(targets, [&](const Ref<SceneObject> target) {
        return std::ranges::any_of(AimPoints(*target), [&](Vec3 point) {
            const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(point));
            // What counts is the entity that the aim finds, not the target that gave the point. A
            // point on a held platform still passes if the aim meets a free lever there.
            return Screen::Current().Contains(onScreen) && TakesAShot(FindTarget(point, from));
        });
    });
}
