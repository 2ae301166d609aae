#pragma once

#include "host/math/Vector.h"

namespace Host {
class Camera;
class Canvas;
} // namespace Host

/// All in world x and y.
namespace KorvanLib::CameraExtensions {

/// The view's top right corner, one unit ahead of the camera.
Host::Vec2 KorTopRight(const Host::Camera& camera);
/// The view's bottom left corner at depth 0, which for a perspective camera is its own position.
Host::Vec2 KorBottomLeft(const Host::Camera& camera);
/// From the one to the other.
Host::Vec2 KorSize(const Host::Camera& camera);
/// For a point of the plane z = 0. The view's edge is outside.
bool KorContainsPoint(const Host::Camera& camera, Host::Vec2 worldPos);

} // namespace KorvanLib::CameraExtensions

namespace KorvanLib::CanvasExtensions {

Host::Vec2 KorSizeDelta(const Host::Canvas& canvas);

} // namespace KorvanLib::CanvasExtensions
