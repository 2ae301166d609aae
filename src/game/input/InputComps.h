#pragma once

#include "game/input/JoystickMono.h"
#include "lib/structures/Vector2i.h"

namespace KorvanGame::inline Components {

struct JoystickInputComp {
    Ref<JoystickMono> joystickMono;
    JoystickMono::JoystickType joystickType = JoystickMono::JoystickType::Static;
    bool inputStarted = false;
    bool inputStartedThisFrame = false;
    /// Set by any release, even of a press that the joystick did not take.
    bool inputEndedThisFrame = false;
    /// Degrees clockwise from up, -180..180.
    float inputAngle = 0;
    /// Of length 1 at the rim.
    Host::Vec2 inputDirection;
};

struct SlideInputComp {
    /// Inches since the last frame. It keeps its last value after the release.
    Host::Vec2 deltaMovement;
    bool isInputStarted = false;
    bool isInputStartedThisFrame = false;
    bool isInputEndedThisFrame = false;
};

/// Each swipe gets an entity of its own, which stays until whoever reads it destroys it.
struct SwipeEventComp {
    /// Left, right, up or down.
    KorvanLib::DataStructures::Vector2i direction;
};

} // namespace KorvanGame::Components
