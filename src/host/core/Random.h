#pragma once

#include "host/math/Vector.h"

#include <cstdint>

namespace Host {

/// Gives the same numbers from the same seed on every machine, which the standard distributions do not.
/// Saved level numbers depend on that: changing the generator changes which level they name.
class Random {
public:
    /// The generator that game code shares. Effects keep their own, so that they never change a game's course.
    static Random& Shared();

    explicit Random(std::int32_t seed = 0) { Seed(seed); }
    void Seed(std::int32_t seed) { state = static_cast<std::uint32_t>(seed); }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// From 0 to 1, both included.
    float Value();
    /// Uniform over all directions.
    Vec3 UnitVector();

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

} // namespace Host
