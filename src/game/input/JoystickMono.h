#pragma once

#include "game/Namespace.h"
#include "host/scene/Behaviour.h"
#include "host/ui/RectTransform.h"

#include <array>

namespace KorvanGame::inline Mono {

/// An on-screen joystick, for `JoystickInputSystem` to find.
class JoystickMono final : public Host::Behaviour {
public:
    enum class JoystickType {
        Static,             ///< Stays where it is, and takes only presses on its knob area.
        Dynamic,            ///< Hidden until a press, and then centred under it.
        DynamicAndFloating, ///< The same, and it follows a finger that goes past its rim.
    };

    friend constexpr auto EnumNames(JoystickType) { return std::array{"Static", "Dynamic", "DynamicAndFloating"}; }

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

    /// The parent of the knob area; only a dynamic joystick needs it.
    Ref<Host::RectTransform> knobContainerContainer;
    /// The knob area. Its width is the joystick's diameter.
    Ref<Host::RectTransform> knobContainer;
    Ref<Host::RectTransform> knob;
    JoystickType joystickType = JoystickType::Static;
};

} // namespace KorvanGame::Mono
