/*
 * Turns authored gates and levers into components. Fields reads the references, OnValidate rejects
 * a lever whose handle or gates could not work, and AddComponent stores the gates by entity rather
 * than by scene object.
 */
#include "game/authoring/LevelObjectsSerialized.h"

#include "bridge/authoring/AnimatorSerialized.h"
#include "host/animation/Animator.h"
#include "host/content/Fields.h"

namespace KorvanGame::SerializedComponents {

void JointPlatformSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("pivotLocalPos", pivotLocalPos);
    visit.Required("gateObject", gateObject);
}

void JointPlatformSerialized::AddComponent(Entity entity, Ecs::World&) {
    entity.AddComponent<JointPlatformComp>() = {.pivotLocalPos = pivotLocalPos, .gateObject = gateObject};
}

void WebButtonSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("actionSceneObjectEntities", actionSceneObjectEntities);
}

namespace {

/// Whether the object wakes with the level, and so is bound to an entity.
bool StartsActive(const SceneObject& object) {
    // The walk starts at the object itself and climbs to the root, so an active gate under an
    // inactive parent gives false.
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (!above->ActiveSelf())
            return false;
    return true;
}

} // namespace

// What a shot at the lever would otherwise find missing, and fail on, in the middle of the level.
void WebButtonSerialized::OnValidate() {
    const Ref<Bridge::AnimatorSerialized> handle = GetSceneObject().GetComponent<Bridge::AnimatorSerialized>();
    // The animator may be named in the AnimatorSerialized or be found among the children; either
    // is enough, but the add flag must be set in both cases.
    if (!handle || !handle->add || !(handle->animator || GetSceneObject().GetComponentInChildren<Host::Animator>()))
        throw std::invalid_argument("a lever needs an AnimatorSerialized with an animator, for its handle");
    // Empty entries are passed over here and in AddComponent, so a list with gaps, or with no
    // gates, is valid.
    for (const Ref<Bridge::SceneObjectEntity> gate : actionSceneObjectEntities) {
        if (gate && !gate->GetSceneObject().GetComponent<JointPlatformSerialized>())
            throw std::invalid_argument("\"" + gate->GetSceneObject().Name() + "\" is not a gate");
        if (gate && !StartsActive(gate->GetSceneObject()))
            throw std::invalid_argument("\"" + gate->GetSceneObject().Name() + "\" is inactive, and never opens");
    }
}

void WebButtonSerialized::AddComponent(Entity entity, Ecs::World&) {
    WebButtonComp& lever = entity.AddComponent<WebButtonComp>();
    // The entities are read from the bindings now. A gate listed twice is stored twice.
    for (const Ref<Bridge::SceneObjectEntity> gate : actionSceneObjectEntities)
        if (gate)
            lever.jointPlatformEntities.push_back(gate->entity);
}

} // namespace KorvanGame::SerializedComponents
