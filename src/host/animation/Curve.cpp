/*
 * Evaluates keyed values between their times. The constructor works out a slope for each key once,
 * and At blends the two keys around a time, bending by their slopes unless there are none.
 */
#include "host/animation/Curve.h"

namespace Host {
namespace {

Vec4 Rate(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is never more than twice the smaller rate, which keeps a cubic between its two keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope;
    // Rates 1 and 3 give 1.5; rates 2 and -1 differ in sign, so the curve lies flat at that key.
    for (int i = 0; i < 4; ++i)
        if (before[i] * after[i] > 0)
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return slope;
}

} // namespace

Curve::Curve(std::vector<Key> givenKeys, Easing easing, bool wraps) : keys(std::move(givenKeys)) {
    if (easing == Easing::Linear || keys.size() < 2)
        return;
    const std::size_t last = keys.size() - 1;
    slopes.resize(keys.size());
    for (std::size_t i = 1; i < last; ++i)
        slopes[i] = SlopeBetween(Rate(keys[i - 1], keys[i]), Rate(keys[i], keys[i + 1]));
    if (wraps)
        slopes[0] = slopes[last] = SlopeBetween(Rate(keys[last - 1], keys[last]), Rate(keys[0], keys[1]));
}

Vec4 Curve::At(float time) const {
    // Finds the first key strictly later, so next - 1 is the last key at or before the time.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0)
        return keys.front().value;
    if (next == keys.size())
        return keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (slopes.empty())
        return LerpUnclamped(from.value, to.value, t);
    // With flat slopes, a quarter of the way in gives 0.0625 * 2.5, about 0.16 of the change.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           (slopes[next - 1] * (1 - t) - slopes[next] * t) * (t * (1 - t) * span);
}

} // namespace Host
