#pragma once

#include "bridge/components/RawInputComp.h"
#include "game/input/InputComps.h"

namespace KorvanGame::Systems {

/// Gives each `JoystickMono` of the scene an entity, and works it from the pointer. It follows `RawInputSystem`.
class JoystickInputSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

    static void UpdateKnob(JoystickInputComp& joystick, const Korvan::Components::RawInputComp& rawInput);
    static Host::Vec2 ScreenToLocalInRectangle(const Host::RectTransform& rectangle, Vec3 screenPos);

private:
    static void Press(JoystickInputComp& joystick, const Korvan::Components::RawInputComp& rawInput);
    static void Release(JoystickInputComp& joystick);
    static void Drag(JoystickInputComp& joystick, Vec3 screenPos);

    Filter<Korvan::Components::RawInputComp>* rawInputFilter = nullptr;
    Filter<JoystickInputComp>* joystickInputFilter = nullptr;
    std::vector<Ref<JoystickMono>> joystickMonos;
};

} // namespace KorvanGame::Systems
