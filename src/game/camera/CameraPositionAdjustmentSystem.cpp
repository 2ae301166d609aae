/*
 * Merges the target boxes into one, then steps the camera straight back until all eight corners of
 * that box lie inside its frustum. Awake does nothing without both a camera and a target.
 */
#include "game/camera/CameraPositionAdjustmentSystem.h"

namespace KorvanGame::CameraSystems {

using namespace Host;

namespace {

std::array<Vec3, 8> CornersOf(const Bounds& box) {
    std::array<Vec3, 8> corners;
    // Bits 2, 1 and 0 of i pick the sides in x, y and z: i = 5 gives (1, -1, 1).
    for (int i = 0; i < 8; ++i)
        corners[i] = box.center + box.extents * Vec3(i & 4 ? 1 : -1, i & 2 ? 1 : -1, i & 1 ? 1 : -1);
    return corners;
}

// The frustum and the box are both convex, so once the corners are inside, the whole box is. A
// point exactly on a plane counts as outside.
bool SeesAll(const Camera& cam, std::span<const Vec3> points) {
    for (const Plane& plane : cam.FrustumPlanes().planes)
        for (const Vec3& point : points)
            if (plane.SignedDistance(point) <= 0)
                return false;
    return true;
}

} // namespace

void CameraPositionAdjustmentSystem::Awake() {
    if (cameraPosAdjustFilter->IsEmpty() || cameraPosAdjusterTargets->IsEmpty())
        return;
    Bounds box = cameraPosAdjusterTargets->Get1(0).bounds;
    for (int i = 1; i < cameraPosAdjusterTargets->NumberOfEntities(); ++i)
        box.Encapsulate(cameraPosAdjusterTargets->Get1(i).bounds);

    const CamPosAdjustComp& adjust = cameraPosAdjustFilter->Get1(0);
    Transform& transform = *cameraPosAdjustFilter->Get2(0).transform;
    const Camera& cam = *transform.GetSceneObject().GetComponent<Camera>();
    // Needed although the search moves the camera: when no step succeeds, the last probe stands
    // one step short of the result.
    transform.SetPosition(CalculateSafePositions(cam, CornersOf(box), adjust.maxOffset, adjust.nSteps));
}

Vec3 CameraPositionAdjustmentSystem::CalculateSafePositions(const Camera& cam, std::span<const Vec3> controlPoints,
                                                            float maxOffset, int nSteps) {
    Transform& transform = cam.GetTransform();
    const Vec3 initCameraPos = transform.Position();
    const Vec3 movementDir = -transform.Forward();
    const auto testDistance = [&](float distance) {
        transform.SetPosition(initCameraPos + movementDir * distance);
        return SeesAll(cam, controlPoints);
    };

    // With maxOffset 10 and nSteps 50 the probes stand at 0, 0.2 and so on to about 9.8; if all
    // fail, about 10 is returned without a test. With nSteps at zero the camera keeps its
    // position.
    float distance = 0;
    for (int step = 0; step < nSteps && !testDistance(distance); ++step)
        distance += maxOffset / nSteps;
    return initCameraPos + movementDir * distance;
}

} // namespace KorvanGame::CameraSystems
