#include "endurance/Scenery.h"

#include "game/components/EntityOfCollider.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/PhysicsLayers.h"
#include "host/physics/Separation.h"
#include "host/scene/Layers.h"
#include "host/scene/Scene.h"

using namespace Host;

namespace {

bool IsOpenGate(Collider& collider) {
    const KorvanGame::Entity gate = KorvanGame::EntityOf(collider);
    return gate.IsAlive() && gate.GetComponent<KorvanGame::Components::JointPlatformComp>().isOpen;
}

} // namespace

std::vector<Ref<Collider>> SolidScenery() {
    const LayerMask solid = LayerMask::Of({PhysicsLayers::Scaffolding, PhysicsLayers::JointPlatform});
    std::vector<Ref<Collider>> found;
    Scene::Current().ForEachComponent<Collider>([&](Collider& collider) {
        const bool isGate = collider.GetSceneObject().Layer() == PhysicsLayers::JointPlatformLayer();
        if (collider.IsActiveAndEnabled() && !collider.IsTrigger() &&
            solid.Contains(collider.GetSceneObject().Layer()) && !(isGate && IsOpenGate(collider)))
            found.emplace_back(collider);
    });
    return found;
}

std::vector<Ref<Collider>> SteelInThePlayersWay() {
    const LayerMask met = Layers::Meets(PhysicsLayers::PlayerLayer());
    std::vector<Ref<Collider>> found = SolidScenery();
    std::erase_if(found, [&](const Ref<Collider> solid) { return !met.Contains(solid->GetSceneObject().Layer()); });
    return found;
}

float Depth(Vec3 start, Vec3 end, float width, const Collider& collider) {
    const Vec3 along = end - start;
    const ColliderShape ribbon{.center = (start + end) * 0.5f,
                               .rotation = FromToRotation(Axis::Right, along),
                               .extents = {Length(along) / 2, 0, 0},
                               .radius = width / 2};
    return -Separate(ribbon, collider.Shape()).distance;
}

namespace {

/// A body at rest against steel keeps a gap of about a hundredth.
constexpr float Touching = 0.03f;

} // namespace

bool IsPressedInto(const Collider& body, const Collider& steel, Vec3 pull) {
    // A pull within 75 degrees of straight in presses; one nearer to the surface only slides the body along it.
    constexpr float Inward = 0.26f;
    const Separation gap = Separate(body.Shape(), steel.Shape());
    return gap.distance < Touching && Dot(gap.normal, Normalized(pull)) < -Inward;
}

bool RestsAgainst(const ColliderShape& body, const ColliderShape& steel) {
    // On top of steel, the webs pull him up and away from it.
    constexpr float Upward = 0.9f;
    const Separation gap = Separate(body, steel);
    return gap.distance < Touching && gap.normal.y < Upward;
}
