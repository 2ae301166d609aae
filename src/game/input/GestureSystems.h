#pragma once

#include "bridge/components/RawInputComp.h"
#include "game/input/InputComps.h"

namespace KorvanGame::Systems {

// Both follow `RawInputSystem`, ignore a press that begins over UI, and measure in inches.

/// Keeps one `SlideInputComp` up to date.
class SlideInputSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    void Follow(SlideInputComp& slide, const Korvan::Components::RawInputComp& rawInput);

    Filter<Korvan::Components::RawInputComp>* rawInputFilter = nullptr;
    Filter<SlideInputComp>* slideInputFilter = nullptr;
    Host::Vec2 inputOldPos;
    float dpi = 0;
};

/// Creates a `SwipeEventComp` once a press has moved far enough along an axis: at most one for each press.
class SwipeInputSystem final : public Ecs::System {
public:
    static constexpr float ThresholdInInch = 0.16f;

    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

private:
    void DetectSwipe(Host::Vec2 pointer);

    Filter<Korvan::Components::RawInputComp>* rawInputFilter = nullptr;
    Host::Vec2 inputStartPosScreen;
    bool isInputStarted = false;
    float dpi = 0;
};

} // namespace KorvanGame::Systems
