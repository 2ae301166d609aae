#pragma once

#include <functional>

/// Short vibrations, on a device that can give them.
namespace Host::Haptics {

enum class Type {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

bool Supported();

/// The switch for the whole run; it starts on.
bool Active();
void SetActive(bool active);

/// Does nothing while switched off or unsupported.
void Play(Type type);

/// One vibration, as a device is asked for it.
struct Pulse {
    float strength; ///< 0..1
    int milliseconds;
};

/// For the window and for tests. Without a device haptics are unsupported.
void SetDevice(std::function<void(Pulse)> device);

} // namespace Host::Haptics
