#pragma once

#include "game/Namespace.h"
#include "host/render/ParticleSystem.h"
#include "lib/utils/Timer.h"

namespace KorvanGame::inline Components {

struct FinishComp {
    /// The closing view is taken from a fixed offset to this.
    Ref<Transform> cameraLookAtTransform;
    Ref<Transform> landingTransform;
    /// Played at the landing.
    std::vector<Ref<Host::ParticleSystem>> particles;
};

/// On the player, during the flight to the landing spot.
struct FinishLandComp {
    Vec3 startPos;
    Vec3 destPos;
    KorvanLib::Utils::Timer timer;
};

/// On the camera, until it has reached the closing view.
struct FinishCameraMovementComp {
    bool isActive = false;
    /// These two are authored, but the move goes by `Constants`.
    Vec3 positionOffset;
    Quat destRotation;
    KorvanLib::Utils::Timer timer;
    Vec3 startPos;
    Vec3 destPos;
};

} // namespace KorvanGame::Components
