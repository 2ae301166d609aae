/*
 * Works on-screen joysticks from the raw pointer. Awake makes one entity for each joystick it
 * finds, and Update passes each of them through UpdateKnob, which handles press, release and drag
 * in that order. The component's inputStarted flag links the steps: Press sets it, Release clears
 * it, and Drag runs only while it is set.
 */
#include "game/input/JoystickInputSystem.h"

#include "host/scene/Scene.h"

namespace KorvanGame::Systems {

using namespace Host;
using Korvan::Components::RawInputComp;
using JoystickType = JoystickMono::JoystickType;

namespace {

void ShowIfDynamic(const JoystickInputComp& joystick, bool shown) {
    if (joystick.joystickType != JoystickType::Static)
        joystick.joystickMono->knobContainer->GetSceneObject().SetActive(shown);
}

} // namespace

void JoystickInputSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(rawInputFilter, joystickInputFilter);
}

// The scene is searched only here, so a joystick added later gets no entity from this system.
// Dynamic ones start hidden.
void JoystickInputSystem::Awake() {
    joystickMonos = FindComponents<JoystickMono>();
    for (const Ref<JoystickMono> mono : joystickMonos) {
        const Entity entity = world->NewEntity();
        JoystickInputComp& joystick = entity.AddComponent<JoystickInputComp>();
        joystick.joystickMono = mono;
        joystick.joystickType = mono->joystickType;
        entity.SetName("Joystick Input");
        ShowIfDynamic(joystick, false);
    }
}

void JoystickInputSystem::Update() {
    for (int i : *rawInputFilter)
        for (int j : *joystickInputFilter)
            if (JoystickInputComp& joystick = joystickInputFilter->Get1(j); joystick.joystickMono)
                UpdateKnob(joystick, rawInputFilter->Get1(i));
}

// The frame flags are cleared first, so each lasts one frame. If a press and its release arrive in
// the same frame, both flags end up set and Drag is skipped, which leaves the knob centred.
void JoystickInputSystem::UpdateKnob(JoystickInputComp& joystick, const RawInputComp& rawInput) {
    joystick.inputStartedThisFrame = joystick.inputEndedThisFrame = false;
    if (rawInput.isFingerDownThisFrame)
        Press(joystick, rawInput);
    if (rawInput.isFingerUpThisFrame)
        Release(joystick);
    if (joystick.inputStarted)
        Drag(joystick, rawInput.mouseScreenPos);
}

Vec2 JoystickInputSystem::ScreenToLocalInRectangle(const RectTransform& rectangle, Vec3 screenPos) {
    return rectangle.ScreenToLocal(Vec2(screenPos));
}

void JoystickInputSystem::Press(JoystickInputComp& joystick, const RawInputComp& rawInput) {
    const JoystickMono& mono = *joystick.joystickMono;
    if (joystick.joystickType == JoystickType::Static) {
        // It is UI itself, so being over UI does not count against the press.
        if (!mono.knobContainer->ContainsScreenPoint(Vec2(rawInput.mouseScreenPos)))
            return;
    } else {
        if (rawInput.isOnUI)
            return;
        // The position is set within the parent, so the pointer is converted to the parent's space
        // and not to that of the knob area.
        mono.knobContainer->SetLocalPosition(
            ScreenToLocalInRectangle(*mono.knobContainerContainer, rawInput.mouseScreenPos));
    }
    joystick.inputStarted = joystick.inputStartedThisFrame = true;
    ShowIfDynamic(joystick, true);
}

void JoystickInputSystem::Release(JoystickInputComp& joystick) {
    joystick.inputEndedThisFrame = true;
    joystick.inputStarted = false;
    ShowIfDynamic(joystick, false);
    joystick.joystickMono->knob->anchoredPosition = joystick.inputDirection = Vec2(0);
    joystick.inputAngle = 0;
}

// With a radius of 50 and the finger 80 to the right of the centre, the knob stops at 50, the
// direction is (1, 0) and the angle is 90. A floating joystick also moves its area 30 to the
// right, which puts its rim under the finger.
void JoystickInputSystem::Drag(JoystickInputComp& joystick, Vec3 screenPos) {
    RectTransform& container = *joystick.joystickMono->knobContainer;
    const float radius = container.SizeDelta().x / 2;
    const Vec2 finger = ScreenToLocalInRectangle(container, screenPos);
    const Vec2 direction = Normalized(finger);
    const float reach = Length(finger);
    if (joystick.joystickType == JoystickType::DynamicAndFloating && reach > radius)
        container.SetLocalPosition(container.LocalPosition() + direction * (reach - radius));

    const Vec2 knobOffset = direction * std::min(radius, reach);
    joystick.joystickMono->knob->anchoredPosition = knobOffset;
    // The radius cannot be zero for a validated joystick, since JoystickMono::OnValidate refuses a
    // width that is not positive.
    joystick.inputDirection = knobOffset / radius;
    joystick.inputAngle = -SignedAngle(Vec2(0, 1), joystick.inputDirection);
}

} // namespace KorvanGame::Systems
