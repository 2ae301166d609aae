#pragma once

#include "bridge/components/TransformComp.h"
#include "game/SharedData.h"
#include "game/camera/CameraShakeComp.h"
#include "game/camera/FollowerCamera.h"

namespace KorvanGame::CameraSystems {

/// Keeps the first follower camera where it stood, at the start, to the first target, and adds the running shakes.
/// Once the level is completed it leaves the camera to the finish.
class FollowerCameraSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override {
        visit(followerCameraFilter, shakeFilter, targetFilter, levelState);
    }
    void Awake() override;
    void LateUpdate() override;

private:
    bool HasCameraAndTarget() const { return !followerCameraFilter->IsEmpty() && !targetFilter->IsEmpty(); }
    void Follow(Transform& camera, const Transform& target);
    void Shake(Transform& camera);

    Filter<FollowerCamComp, Bridge::TransformComp>* followerCameraFilter = nullptr;
    Filter<CameraShakeComp>* shakeFilter = nullptr;
    Filter<FollowerCamTargetComp, Bridge::TransformComp>* targetFilter = nullptr;
    LevelState* levelState = nullptr;
};

} // namespace KorvanGame::CameraSystems
