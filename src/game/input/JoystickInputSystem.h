#pragma once

#include "bridge/components/RawInputComp.h"
#include "ecs/Ecs.h"
#include "game/input/InputComps.h"

namespace KorvanGame::Systems {

/// Gives each `JoystickMono` of the scene an entity, and works it from the pointer. It follows `RawInputSystem`.
class JoystickInputSystem final : public Korvan::Ecs::System {
public:
    void Fields(Korvan::Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

    static void UpdateKnob(Components::JoystickInputComp& joystick, const Korvan::Components::RawInputComp& rawInput);
    static Host::Vec2 ScreenToLocalInRectangle(const Host::RectTransform& rectangle, Host::Vec3 screenPos);

private:
    static void Press(Components::JoystickInputComp& joystick, const Korvan::Components::RawInputComp& rawInput);
    static void Release(Components::JoystickInputComp& joystick);
    static void Drag(Components::JoystickInputComp& joystick, Host::Vec3 screenPos);

    Korvan::Ecs::Filter<Korvan::Components::RawInputComp>* rawInputFilter = nullptr;
    Korvan::Ecs::Filter<Components::JoystickInputComp>* joystickInputFilter = nullptr;
    std::vector<Host::Ref<Mono::JoystickMono>> joystickMonos;
};

} // namespace KorvanGame::Systems
