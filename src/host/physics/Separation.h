#pragma once

#include "host/physics/Colliders.h"

#include <optional>

namespace Host {

/// Where two shapes come nearest to each other.
struct Separation {
    /// Negative when they overlap.
    float distance = 0;
    /// On the second shape, pointing at the first.
    Vec3 point;
    Vec3 normal;
};

Separation Separate(const ColliderShape& first, const ColliderShape& second);

struct SweepHit {
    float travelled = 0;
    Separation touch;
};

/// Slides `moving` along the unit vector `direction` until it touches `still`. Shapes that overlap touch at once.
std::optional<SweepHit> Sweep(ColliderShape moving, Vec3 direction, float maxDistance, const ColliderShape& still);

} // namespace Host
