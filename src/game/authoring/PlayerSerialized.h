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
    /// The web tips. In the grappling mode each shot takes its hand's tip out to the end of its web, and after a lever
    /// or a guard flies it back into the hand; that code follows them without a test. The classic mode leaves them be.
    Ref<Transform> leftHandPlumber, rightHandPlumber;
    Ref<Transform> headTransform;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

} // namespace KorvanGame::SerializedComponents
