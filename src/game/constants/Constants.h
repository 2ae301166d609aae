#pragma once

#include "host/math/Vector.h"

namespace KorvanGame::Constants {

/// Seconds that a web flies to its target.
inline constexpr float ThrowWebTime = 0.5f;
/// The longest that a classic web on its way to a lever is drawn.
inline constexpr float WebLength = 1.5f;
/// Seconds of the finish flight and of the camera's move.
inline constexpr float FinishAnimTime = 1.5f;
/// The closing view: where it is taken from, relative to the finish's look-at point, and its Euler angles.
inline constexpr Host::Vec3 CameraPositionOffset{-3.02f, 2.940002f, -7.51f};
inline constexpr Host::Vec3 CameraDestinationAngle{13.74f, 14.7f, 0};
/// Seconds that a web tip flies back to its hand.
inline constexpr float BackToTheHandTime = 0.25f;

} // namespace KorvanGame::Constants
