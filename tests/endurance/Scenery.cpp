#include "endurance/Scenery.h"

#include "game/components/EntityOfCollider.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/PhysicsLayers.h"
#include "host/physics/Separation.h"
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

float Depth(Vec3 start, Vec3 end, float width, const Collider& collider) {
    const Vec3 along = end - start;
    const ColliderShape ribbon{.center = (start + end) * 0.5f,
                               .rotation = FromToRotation(Axis::Right, along),
                               .extents = {Length(along) / 2, 0, 0},
                               .radius = width / 2};
    return -Separate(ribbon, collider.Shape()).distance;
}

float Depth(const Collider& collider, const Collider& other) {
    return -Separate(collider.Shape(), other.Shape()).distance;
}
