#pragma once

#include "bridge/SceneObjectEntity.h"
#include "bridge/authoring/SerializedComponent.h"
#include "game/components/PlayerComp.h"

namespace KorvanGame::SerializedComponents {

class PlayerSerialized final : public Bridge::SerializedComponent {
public:
    Ref<Host::RigidBody> spineRb;
    Ref<Transform> leftHand, rightHand;
    /// The platforms that the player hangs from at the start; optional.
    Ref<Bridge::SceneObjectEntity> leftHandPlatformObject, rightHandPlatformObject;
    /// The web tips, which a dropped web puts back in the hand in either mode.
    Ref<Transform> leftHandPlumber, rightHandPlumber;
    Ref<Transform> headTransform;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::SerializedComponents
