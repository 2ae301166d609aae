/*
 * Records in Awake how the camera stands to the target, then in LateUpdate places it anew from
 * that record and adds the shakes. Both steps use only the first camera and the first target in
 * the filters.
 */
#include "game/camera/FollowerCameraSystem.h"

namespace KorvanGame::CameraSystems {

void FollowerCameraSystem::Awake() {
    if (!HasCameraAndTarget())
        return;
    const Transform& camera = *followerCameraFilter->Get2(0).transform;
    const Transform& target = *targetFilter->Get2(0).transform;
    FollowerCamComp& follower = followerCameraFilter->Get1(0);
    follower.positionOffset = camera.Position() - target.Position();
    // The target's rotation times this gives back the camera's rotation.
    follower.localRotation = Host::Inverse(target.Rotation()) * camera.Rotation();
}

void FollowerCameraSystem::LateUpdate() {
    // Returning here also halts the shake timers, which advance only in Shake.
    if (!HasCameraAndTarget() || levelState->levelCompleted)
        return;
    Transform& camera = *followerCameraFilter->Get2(0).transform;
    // Follow sets an absolute position, which wipes out the last frame's shake. In the other order
    // this frame's shake would be lost.
    Follow(camera, *targetFilter->Get2(0).transform);
    Shake(camera);
}

void FollowerCameraSystem::Follow(Transform& camera, const Transform& target) {
    const FollowerCamComp& follower = followerCameraFilter->Get1(0);
    if (!follower.lookWhereTargetsLooks) {
        const Vec3 position = target.Position() + follower.positionOffset;
        // A target at (3, 2, 8) with an offset of (1, 5, -10) puts the camera at (0, 7, -2).
        camera.SetPosition({0, position.y, position.z});
        return;
    }
    const Entity entity = followerCameraFilter->GetEntity(0);
    const auto custom =
        entity.HasComponent<CameraCustomOffset>() ? entity.GetComponent<CameraCustomOffset>() : CameraCustomOffset();
    // The custom offset is added before the target's rotation is applied, so it turns with the
    // target.
    camera.SetPosition(target.Position() + target.Rotation() * (custom.positionsOffset + follower.positionOffset));
    camera.SetRotation(target.Rotation() * (custom.rotationOffset * follower.localRotation));
}

void FollowerCameraSystem::Shake(Transform& camera) {
    for (int i : *shakeFilter) {
        CameraShakeComp& shake = shakeFilter->Get1(i);
        shake.timer.Update(DTime::deltaTime);
        // Shakes that run at the same time add up.
        camera.SetPosition(camera.Position() + shake.CurrentOffset());
        // Removal comes last, because shake refers to the component being removed.
        if (shake.timer.Done())
            shakeFilter->GetEntity(i).RemoveComponent<CameraShakeComp>();
    }
}

} // namespace KorvanGame::CameraSystems
