/*
 * Turns authored navigation settings into a NavAgentComp and stops the agent from moving its own
 * object.
 */
#include "game/navigation/NavAgentSerialized.h"

#include "host/content/Fields.h"

namespace KorvanGame::SerializedComponents {

void NavAgentSerialized::AddComponent(Entity entity, Ecs::World&) {
    entity.AddComponent<NavAgentComp>() = {agent, turningSpeed, stoppingDistance, active, {}};
    // With these left on, the agent would write the transform that NavAgentSystem drives through
    // the rigid body.
    agent->updatePosition = false;
    agent->updateRotation = false;
    agent->updateUpAxis = false;
}

void NavAgentSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit.Required("agent", agent);
    visit("turningSpeed", turningSpeed);
    visit("stoppingDistance", stoppingDistance);
    visit("active", active);
}

} // namespace KorvanGame::SerializedComponents
