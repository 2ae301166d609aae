/*
 * Copies the player's authored references into PlayerComp, turning the optional starting platforms
 * into entities and recording how the web tips rest in the hands.
 */
#include "game/authoring/PlayerSerialized.h"

#include "host/content/Fields.h"

namespace KorvanGame::SerializedComponents {
namespace {

// Gives Entity::Null for an unset binding as well as for one whose entity is not alive. Testing
// the binding first keeps an unset one from being dereferenced.
Entity LiveEntityOf(Ref<Bridge::SceneObjectEntity> binding) {
    return binding && binding->entity.IsAlive() ? binding->entity : Entity::Null;
}

} // namespace

void PlayerSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit.Required("spineRb", spineRb);
    visit.Required("leftHand", leftHand);
    visit.Required("rightHand", rightHand);
    visit("leftHandPlatformObject", leftHandPlatformObject);
    visit("rightHandPlatformObject", rightHandPlatformObject);
    visit.Required("leftHandPlumber", leftHandPlumber);
    visit.Required("rightHandPlumber", rightHandPlumber);
    visit("headTransform", headTransform);
}

void PlayerSerialized::AddComponent(Entity entity, Ecs::World&) {
    PlayerComp& player = entity.AddComponent<PlayerComp>();
    player.connectedJoint = spineRb;
    player.leftHand = leftHand;
    player.rightHand = rightHand;
    player.leftHandPlatformEntity = LiveEntityOf(leftHandPlatformObject);
    player.rightHandPlatformEntity = LiveEntityOf(rightHandPlatformObject);
    player.leftHandPlumber = leftHandPlumber;
    player.rightHandPlumber = rightHandPlumber;
    // The pose is taken relative to the tip's parent, so it still holds after the hand has moved.
    // An unset tip leaves the pose fields at their defaults.
    if (leftHandPlumber) {
        player.leftPlumberLocalPos = leftHandPlumber->LocalPosition();
        player.leftPlumberLocalRot = leftHandPlumber->LocalRotation();
    }
    if (rightHandPlumber) {
        player.rightPlumberLocalPos = rightHandPlumber->LocalPosition();
        player.rightPlumberLocalRot = rightHandPlumber->LocalRotation();
    }
    player.headTransform = headTransform;
}

} // namespace KorvanGame::SerializedComponents
