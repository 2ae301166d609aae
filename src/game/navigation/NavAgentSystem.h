#pragma once

#include "bridge/components/RigidbodyComp.h"
#include "game/navigation/NavAgentComp.h"

namespace KorvanGame::Systems {

/// Moves rigid bodies as their navigation agents plan, and turns them to face the target itself.
class NavAgentSystem final : public Ecs::System {
public:
    /// Degrees a second.
    static constexpr float TurnRate = 100;

    void Fields(Ecs::FieldVisitor& visit) override;
    void FixedUpdate() override;
    /// Tells every agent, active or not, where the physics left its body.
    void Update() override;

private:
    Filter<NavAgentComp, Bridge::RigidbodyComp>* agentFilter = nullptr;
};

} // namespace KorvanGame::Systems
