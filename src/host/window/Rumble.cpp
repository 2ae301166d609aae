/*
 * Opens the haptic devices in turn until one is ready to rumble, and gives `Haptics` a callback
 * that shares its ownership.
 */
#include "host/window/Rumble.h"

#include "host/services/Haptics.h"

#include <SDL.h>

#include <memory>

namespace Host {

Rumble::Rumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; index < SDL_NumHaptics() && !Haptics::Supported(); ++index) {
        // A device that fails the test below is closed at the end of its turn.
        const std::shared_ptr<SDL_Haptic> device(SDL_HapticOpen(index), &SDL_HapticClose);
        if (device && SDL_HapticRumbleInit(device.get()) == 0)
            Haptics::SetDevice([device](Haptics::Pulse pulse) {
                SDL_HapticRumblePlay(device.get(), pulse.strength, pulse.milliseconds);
            });
    }
}

Rumble::~Rumble() {
    // Replaces the callback, which holds the device open, and so has to come before `SDL_Quit`.
    Haptics::SetDevice(nullptr);
}

} // namespace Host
