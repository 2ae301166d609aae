/*
 * Draws integers, fractions and directions from one 64-bit counter, so each draw moves the
 * sequence on for all later ones.
 */
#include "host/core/Random.h"

#include "host/core/RunLocal.h"

namespace Host {

Random& Random::Shared() {
    return RunLocal<Random>();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: a draw of 2^31 with a span of 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Value() {
    // Keeps 24 bits, as many as a float holds exactly; the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

Vec3 Random::UnitVector() {
    // Equal slices of height cut equal areas from a sphere, so an even z gives even directions.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// SplitMix64: a counter, scrambled.
std::uint32_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace Host
