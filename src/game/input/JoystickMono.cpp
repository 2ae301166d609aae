#include "game/input/JoystickMono.h"

#include "host/content/Fields.h"

#include <stdexcept>

namespace KorvanGame::Mono {

void JoystickMono::Fields(Host::FieldVisitor& visit) {
    visit("knobContainerContainer", knobContainerContainer);
    visit("knobContainer", knobContainer);
    visit("knob", knob);
    visit("joystickType", joystickType);
}

void JoystickMono::OnValidate() {
    if (!knobContainer || !knob)
        throw std::invalid_argument("a joystick needs a knobContainer and a knob");
    if (joystickType != JoystickType::Static && !knobContainerContainer)
        throw std::invalid_argument("a dynamic joystick needs a knobContainerContainer");
    if (knobContainer->SizeDelta().x <= 0)
        throw std::invalid_argument("the knobContainer must have a positive width");
}

} // namespace KorvanGame::Mono
