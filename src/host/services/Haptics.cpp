/*
 * Turns a kind of haptic into a strength and a duration, and passes them to the run's device if
 * there is one and the switch is on.
 */
#include "host/services/Haptics.h"

#include "host/core/RunLocal.h"

namespace Host::Haptics {
namespace {

struct HapticsState {
    std::function<void(Pulse)> device;
    bool active = true;
};

/// In the order of `Type`.
constexpr Pulse Pulses[] = {{0.3f, 15},  {0.6f, 90}, {0.7f, 160}, {1, 260},  {0.35f, 25},
                            {0.65f, 45}, {1, 80},    {1, 20},     {0.3f, 80}};
// Stops the build when a kind and its pulse are not added together, as long as `SoftImpact` stays
// last.
static_assert(std::size(Pulses) == static_cast<std::size_t>(Type::SoftImpact) + 1);

} // namespace

bool Supported() {
    return RunLocal<HapticsState>().device != nullptr;
}

bool Active() {
    return RunLocal<HapticsState>().active;
}

void SetActive(bool active) {
    RunLocal<HapticsState>().active = active;
}

void Play(Type type) {
    // An empty `std::function` throws when called, so the device is checked first.
    if (Supported() && Active())
        RunLocal<HapticsState>().device(Pulses[static_cast<std::size_t>(type)]);
}

void SetDevice(std::function<void(Pulse)> device) {
    RunLocal<HapticsState>().device = std::move(device);
}

} // namespace Host::Haptics
