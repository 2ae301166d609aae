/*
 * Copies an authored time or box size into the matching component at binding. Counting down the
 * component's copy leaves the authored value alone, so an object that is bound again starts with
 * its full time.
 */
#include "bridge/authoring/LifetimeSerialized.h"

#include "ecs/world/World.h"
#include "host/content/Fields.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

void DestroyLaterSerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    entity.AddComponent<DestroyLaterComp>().lifeTime = lifeTime;
}

void DestroyLaterSerialized::Fields(Host::FieldVisitor& visit) {
    // Without this call `add` would not be visited, and its value would not be loaded.
    SerializedComponent::Fields(visit);
    visit("lifeTime", lifeTime);
}

void DestroyOutOfScreenSerialized::AddComponent(Ecs::Entity entity, Ecs::World&) {
    entity.AddComponent<DestroyOutOfScreenComp>().boundSize = boundSize;
}

void DestroyOutOfScreenSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("boundSize", boundSize);
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
