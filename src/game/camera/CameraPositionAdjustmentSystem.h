#pragma once

#include "bridge/components/TransformComp.h"
#include "game/camera/CameraFraming.h"
#include "host/render/Camera.h"

#include <span>

namespace KorvanGame::CameraSystems {

/// Once, on waking, backs the first camera away until it sees the one box that holds all the targets.
class CameraPositionAdjustmentSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(cameraPosAdjustFilter, cameraPosAdjusterTargets); }
    void Awake() override;

    /// The nearest of the steps from which all the points are strictly in view, or else `maxOffset` back.
    /// The search moves the camera, and leaves it wherever it last looked from.
    static Vec3 CalculateSafePositions(const Host::Camera& cam, std::span<const Vec3> controlPoints, float maxOffset,
                                       int nSteps);

private:
    Filter<CamPosAdjustComp, Bridge::TransformComp>* cameraPosAdjustFilter = nullptr;
    Filter<CamPosAdjustTargetComp>* cameraPosAdjusterTargets = nullptr;
};

} // namespace KorvanGame::CameraSystems
