#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "game/navigation/NavAgentComp.h"

namespace KorvanGame::SerializedComponents {

/// Leaves the agent only the planning: from then on the object is moved through its rigid body.
class NavAgentSerialized final : public Bridge::SerializedComponent {
public:
    void AddComponent(Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;

    Ref<Host::NavAgent> agent;
    float turningSpeed = 10;
    float stoppingDistance = 0;
    bool active = false;
};

} // namespace KorvanGame::SerializedComponents
