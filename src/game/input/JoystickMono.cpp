/*
 * Loads a joystick's settings and refuses those that JoystickInputSystem could not work with.
 */
#include "game/input/JoystickMono.h"

#include "game/authoring/Required.h"
#include "host/content/Fields.h"

#include <stdexcept>

namespace KorvanGame::inline Mono {

void JoystickMono::Fields(Host::FieldVisitor& visit) {
    visit("knobContainerContainer", knobContainerContainer);
    visit.Required("knobContainer", knobContainer);
    visit.Required("knob", knob);
    visit("joystickType", joystickType);
}

void JoystickMono::OnValidate() {
    // A dynamic joystick is placed in its parent's space on each press, so it needs that parent.
    if (joystickType != JoystickType::Static)
        Require("knobContainerContainer", knobContainerContainer);
    // Half this width is the radius that the knob's offset is divided by.
    if (knobContainer->SizeDelta().x <= 0)
        throw std::invalid_argument("the knobContainer must have a positive width");
}

} // namespace KorvanGame::Mono
