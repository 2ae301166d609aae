#pragma once

#include "game/authoring/MarkerSerialized.h"

namespace KorvanGame::CameraSystems {

struct FollowerCamComp {
    /// False: the camera stays at x = 0, follows along y and z, and never turns. True: it swings round with the target.
    bool lookWhereTargetsLooks = false;
    /// The camera relative to the target when the level began; the offset is along the world's axes.
    Vec3 positionOffset;
    Quat localRotation{0, 0, 0, 0};
};

struct FollowerCamTargetComp {};

/// Optional, on a camera that looks where its target looks.
struct CameraCustomOffset {
    Vec3 positionsOffset;
    Quat rotationOffset;
};

class FollowerCamSerialized final : public Bridge::SerializedComponent {
public:
    bool lookWhereTargetsLooks = false;

    void Fields(Host::FieldVisitor& visit) override;
    void AddComponent(Entity entity, Ecs::World& world) override;
};

class FollowerCamTargetSerialized final : public SerializedComponents::MarkerSerialized<FollowerCamTargetComp> {};

} // namespace KorvanGame::CameraSystems
