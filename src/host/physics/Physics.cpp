/*
 * Answers casts by trying a moving sphere against the colliders one by one, and passes everything
 * else on to the current simulation, which holds the state. A ray is a sphere of radius 0, so both
 * casts follow the same rules.
 */
#include "host/physics/Physics.h"

#include "host/physics/Simulation.h"
#include "host/scene/SceneObject.h"

#include <stdexcept>

namespace Host::Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers) {
    const ColliderShape sphere{.center = origin, .radius = radius};
    direction = Normalized(direction);
    std::optional<RaycastHit> nearest;
    for (const ColliderSet::Entry& entry : Simulation::Current().Colliders()) {
        if (!layers.Contains(entry.collider->GetSceneObject().Layer()))
            continue;
        const std::optional<SweepHit> hit = Sweep(sphere, direction, maxDistance, entry.collider->Shape());
        // A hit at 0 was touching from the start and is passed over. Of two hits at the same
        // distance, the first one found stays.
        if (hit && hit->travelled > 0 && (!nearest || hit->travelled < nearest->distance))
            nearest = RaycastHit{entry.collider, hit->touch.point, hit->touch.normal, hit->travelled};
    }
    return nearest;
}

int BodyCount() {
    return Simulation::Current().BodyCount();
}

bool AutoSimulation() {
    return Simulation::Current().automatic;
}

void SetAutoSimulation(bool value) {
    Simulation::Current().automatic = value;
}

void Simulate(float seconds) {
    // Put this way round, the test also refuses NaN, which `seconds <= 0` would let through.
    if (!(seconds > 0))
        throw std::invalid_argument("a physics step must last some time");
    Simulation::Current().Step(seconds);
}

void BeginFrame(int dueSteps) {
    Simulation::Current().BeginFrame(dueSteps);
}

void EndFrame() {
    Simulation::Current().EndFrame();
}

} // namespace Host::Physics
