#include "game/authoring/LevelObjectsSerialized.h"

#include "game/authoring/Required.h"
#include "host/content/Fields.h"

namespace KorvanGame::SerializedComponents {

void JointPlatformSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("pivotLocalPos", pivotLocalPos);
    visit("gateObject", gateObject);
}

void JointPlatformSerialized::OnValidate() {
    Require("gateObject", gateObject);
}

void JointPlatformSerialized::AddComponent(Entity entity, Ecs::World&) {
    entity.AddComponent<JointPlatformComp>() = {.pivotLocalPos = pivotLocalPos, .gateObject = gateObject};
}

void WebButtonSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("actionSceneObjectEntities", actionSceneObjectEntities);
}

void WebButtonSerialized::OnValidate() {
    for (const Ref<Bridge::SceneObjectEntity> gate : actionSceneObjectEntities)
        if (gate && !gate->GetSceneObject().GetComponent<JointPlatformSerialized>())
            throw std::invalid_argument("\"" + gate->GetSceneObject().Name() + "\" is not a gate");
}

void WebButtonSerialized::AddComponent(Entity entity, Ecs::World&) {
    WebButtonComp& lever = entity.AddComponent<WebButtonComp>();
    for (const Ref<Bridge::SceneObjectEntity> gate : actionSceneObjectEntities)
        if (gate)
            lever.jointPlatformEntities.push_back(gate->entity);
}

} // namespace KorvanGame::SerializedComponents
