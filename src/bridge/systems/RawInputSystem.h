#pragma once

#include "bridge/components/RawInputComp.h"
#include "ecs/Ecs.h"

namespace Korvan::Systems {

/// Creates the world's `RawInputComp`, and refreshes it each frame for the systems that follow.
class RawInputSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override;
    void Awake() override;
    void Update() override;

    /// Whether the first finger, or off a phone the mouse, is over a UI element.
    static bool CheckOnUI();
    /// -1 is the mouse. False in a scene without a UI event system.
    static bool IsOnUI(int fingerId);

private:
    Ecs::Filter<Components::RawInputComp>* rawInputFilter = nullptr;
};

} // namespace Korvan::Systems
