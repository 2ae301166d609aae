/*
 * Carries the camera's search settings, and the boxes it should keep in view, from content into
 * components that CameraPositionAdjustmentSystem reads when it wakes.
 */
#include "game/camera/CameraFraming.h"

#include "host/content/Fields.h"
#include "host/render/Camera.h"
#include "host/render/Gizmos.h"

#include <stdexcept>

namespace KorvanGame::CameraSystems {

void CamPosAdjustSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("nSteps", nSteps);
    visit("maxOffset", maxOffset);
}

void CamPosAdjustSerialized::OnValidate() {
    constexpr int MaxSteps = 10000;
    // Bounds the work of the search, which may test the view once per step.
    if (nSteps > MaxSteps)
        throw std::invalid_argument("nSteps must not be above " + std::to_string(MaxSteps));
    // CameraPositionAdjustmentSystem::Awake dereferences this Camera without a test of its own.
    if (!GetSceneObject().GetComponent<Host::Camera>())
        throw std::invalid_argument("there is no Camera on this object");
}

void CamPosAdjustSerialized::AddComponent(Entity entity, Ecs::World&) {
    entity.AddComponent<CamPosAdjustComp>() = {nSteps, maxOffset};
}

void CamPosAdjustTargetSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("boxSize", boxSize);
}

void CamPosAdjustTargetSerialized::OnDrawGizmos() {
    Host::Gizmos::SetColor(Host::Colors::Green);
    Host::Gizmos::DrawWireCube(GetTransform().Position(), boxSize);
}

void CamPosAdjustTargetSerialized::AddComponent(Entity entity, Ecs::World&) {
    // World-aligned like the gizmo: the object's rotation is not applied. The default size around
    // the origin spans -5 to 5 in x and z, and -1.5 to 1.5 in y.
    entity.AddComponent<CamPosAdjustTargetComp>().bounds = Host::Bounds::FromSize(GetTransform().Position(), boxSize);
}

} // namespace KorvanGame::CameraSystems
