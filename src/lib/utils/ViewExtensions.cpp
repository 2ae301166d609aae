/*
 * Converts between world positions and a camera's viewport, whose visible part runs from 0 to 1 on
 * both axes, and reads a canvas's size.
 */
#include "lib/utils/ViewExtensions.h"

#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "lib/utils/SceneObjectExtensions.h"

using namespace Host;

namespace KorvanLib::CameraExtensions {

Vec2 KorTopRight(const Camera& camera) {
    return camera.ViewportToWorldPoint(Vec3(1));
}

Vec2 KorBottomLeft(const Camera& camera) {
    return camera.ViewportToWorldPoint(Vec3(0));
}

Vec2 KorSize(const Camera& camera) {
    // An orthographic view from (-8, -4.5) to (8, 4.5) gives (16, 9).
    return KorTopRight(camera) - KorBottomLeft(camera);
}

bool KorContainsPoint(const Camera& camera, Vec2 worldPos) {
    const Vec3 viewport = camera.WorldToViewportPoint(Vec3(worldPos, 0));
    return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

} // namespace KorvanLib::CameraExtensions

namespace KorvanLib::CanvasExtensions {

Vec2 KorSizeDelta(const Canvas& canvas) {
    // Raises an `InvalidCastError` if the canvas's object has no `RectTransform`.
    return MonoExtensions::KorUiTransform(canvas).SizeDelta();
}

} // namespace KorvanLib::CanvasExtensions
