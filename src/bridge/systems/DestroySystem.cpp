/*
 * Destroys entities outside the main camera's view, then those whose lifetime has run out.
 */
#include "bridge/systems/DestroySystem.h"

#include "host/render/Camera.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

using namespace Host;

void DestroySystem::Fields(Ecs::FieldVisitor& visit) {
    visit(destroyLaterFilter, destroyOutOfScreenFilter);
}

void DestroySystem::Update() {
    DestroyOutOfScreen();
    DestroyExpired();
}

void DestroySystem::DestroyOutOfScreen() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera nothing counts as off screen, so these entities stay.
    if (!camera || destroyOutOfScreenFilter->IsEmpty())
        return;
    const Frustum view = camera->FrustumPlanes();
    for (int i : *destroyOutOfScreenFilter) {
        const Ref<Transform> transform = destroyOutOfScreenFilter->Get1(i).transform;
        const Vec3 size = destroyOutOfScreenFilter->Get2(i).boundSize;
        // An entity whose box is still partly in view is kept, as is one without a transform.
        if (transform && !view.Touches(Bounds::FromSize(transform->Position(), size)))
            destroyOutOfScreenFilter->GetEntity(i).Destroy();
    }
}

void DestroySystem::DestroyExpired() {
    for (int i : *destroyLaterFilter) {
        float& lifeTime = destroyLaterFilter->Get1(i).lifeTime;
        // The test comes before the countdown: with steps of 0.02, a lifetime of 0.05 falls to
        // 0.03, 0.01 and -0.01, and the fourth update destroys the entity.
        if (lifeTime <= 0)
            destroyLaterFilter->GetEntity(i).Destroy();
        else
            lifeTime -= Ecs::DTime::deltaTime;
    }
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
