/*
 * Turns the raw pointer into two gestures, a continuous slide and a one-off swipe. Both systems
 * read the screen's dpi once, when they wake, and divide pixel distances by it, so a gesture needs
 * the same finger travel on screens of different density. The slide is kept as state in one
 * component, while each swipe becomes a new entity.
 */
#include "game/input/GestureSystems.h"

#include "host/input/Screen.h"

namespace KorvanGame::Systems {

using Host::Vec2;
using Korvan::Components::RawInputComp;
using KorvanLib::DataStructures::Vector2i;

namespace {

// A screen that reports no dpi is taken as 128, which also keeps the later divisions away from
// zero.
float ScreenDpi() {
    constexpr float AssumedDpi = 128;
    const float dpi = Host::Screen::Current().dpi;
    return dpi > 0 ? dpi : AssumedDpi;
}

/// An exact diagonal counts as vertical.
Vector2i MainDirection(Vec2 movement) {
    if (std::abs(movement.x) > std::abs(movement.y))
        return movement.x < 0 ? Vector2i::Left : Vector2i::Right;
    return movement.y < 0 ? Vector2i::Down : Vector2i::Up;
}

} // namespace

void SlideInputSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(rawInputFilter, slideInputFilter);
}

void SlideInputSystem::Awake() {
    const Entity entity = world->NewEntity();
    entity.AddComponent<SlideInputComp>();
    entity.SetName("SlideInput");
    dpi = ScreenDpi();
}

void SlideInputSystem::Update() {
    for (int i : *rawInputFilter)
        for (int j : *slideInputFilter)
            Follow(slideInputFilter->Get1(j), rawInputFilter->Get1(i));
}

void SlideInputSystem::Follow(SlideInputComp& slide, const RawInputComp& rawInput) {
    const Vec2 pointer(rawInput.mouseScreenPos);
    slide.isInputStartedThisFrame = slide.isInputEndedThisFrame = false;
    if (rawInput.IsFingerDownThisFrameNoUI()) {
        // Starting from the pointer itself makes the first frame's movement zero, instead of a
        // jump from where the last press ended.
        inputOldPos = pointer;
        slide.isInputStarted = slide.isInputStartedThisFrame = true;
    }
    if (!slide.isInputStarted)
        return;
    slide.deltaMovement = (pointer - std::exchange(inputOldPos, pointer)) / dpi;
    if (rawInput.isFingerUpThisFrame) {
        slide.isInputEndedThisFrame = true;
        slide.isInputStarted = false;
    }
}

void SwipeInputSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(rawInputFilter);
}

void SwipeInputSystem::Awake() {
    dpi = ScreenDpi();
}

void SwipeInputSystem::Update() {
    for (int i : *rawInputFilter) {
        const RawInputComp& rawInput = rawInputFilter->Get1(i);
        if (rawInput.IsFingerDownThisFrameNoUI()) {
            inputStartPosScreen = Vec2(rawInput.mouseScreenPos);
            isInputStarted = true;
        }
        // Detection comes before the release is handled, so a swipe that crosses the threshold in
        // its last frame still counts.
        if (isInputStarted)
            DetectSwipe(Vec2(rawInput.mouseScreenPos));
        if (rawInput.isFingerUpThisFrame)
            isInputStarted = false;
    }
}

// At 128 dpi the threshold is 20.48 pixels: a move of 20 along one axis is ignored, and one of 21
// is a swipe.
void SwipeInputSystem::DetectSwipe(Vec2 pointer) {
    const Vec2 inches = (pointer - inputStartPosScreen) / dpi;
    if (std::abs(inches.x) <= ThresholdInInch && std::abs(inches.y) <= ThresholdInInch)
        return;
    isInputStarted = false;
    world->NewEntity().AddComponent<SwipeEventComp>().direction = MainDirection(inches);
}

} // namespace KorvanGame::Systems
