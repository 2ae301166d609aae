#pragma once

#include "host/math/Quaternion.h"
#include "tween/curves/Easing.h"

#include <span>

namespace Korvan::Tween::Interpolations {

/// Nothing is clamped: a curve that overshoots carries the result past `end`.
float Interpolate(float start, float end, float nTime, Easing::EasingFunction f);
Host::Vec2 Interpolate(Host::Vec2 start, Host::Vec2 end, float nTime, Easing::EasingFunction f);
Host::Vec3 Interpolate(Host::Vec3 start, Host::Vec3 end, float nTime, Easing::EasingFunction f);

/// Walks the values at an even pace, from the first at 0 to the last at 1. Raises `std::out_of_range` when there are
/// none, or when `nTime` leads outside them.
Host::Vec3 Sample(std::span<const Host::Vec3> values, float nTime);
Host::Vec3 Sample(std::span<const Host::Vec2> values, float nTime);
Host::Quat Sample(std::span<const Host::Quat> values, float nTime);

/// The time at which `Sample` gives element `i` of at least two.
float NormalizedIdx(int i, int length);

/// From 0 up to 1 at half time, and back.
float PingPong(float normalizedTime);
/// In each of `nSwingNumber` periods: from 0.5 down to 0, up to 1, and back to 0.5.
float Swing(float normalizedTime, int nSwingNumber);
/// From 0 up to 1, `nRepeat` times over; 0 at the end of each.
float Repeat(float normalizedTime, int nRepeat);
float PingPongRepeat(float normalizedTime, int nRepeat);

} // namespace Korvan::Tween::Interpolations
