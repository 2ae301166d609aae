/*
 * Steers rigid bodies along the paths their navigation agents plan. FixedUpdate gives the agent
 * its target and applies the velocity it wants to the body, and Update reports the body's real
 * position back, so the plan keeps up with the physics.
 */
#include "game/navigation/NavAgentSystem.h"

namespace KorvanGame::Systems {

using namespace Host;

namespace {

void TurnTowards(RigidBody& body, Vec3 target) {
    const Vec3 toTarget = target - body.Position();
    // So close to the target the direction means little, so the body keeps its facing.
    if (Length(toTarget) <= 0.01f)
        return;
    const Quat facing = Euler({0, SignedAngle(Axis::Forward, toTarget, Axis::Up), 0});
    body.MoveRotation(RotateTowards(body.Rotation(), facing, DTime::fixedDeltaTime * NavAgentSystem::TurnRate));
}

void Move(RigidBody& body, Vec3 velocity) {
    if (body.IsKinematic())
        body.MovePosition(body.Position() + velocity * DTime::fixedDeltaTime);
    else
        body.SetVelocity(velocity);
    // Clears any spin left by collisions, so that only TurnTowards turns the body.
    body.SetAngularVelocity({});
}

} // namespace

void NavAgentSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(agentFilter);
}

void NavAgentSystem::FixedUpdate() {
    for (int i : *agentFilter) {
        const NavAgentComp& nav = agentFilter->Get1(i);
        if (!nav.active)
            continue;
        nav.agent->SetDestination(nav.targetPos);
        nav.agent->stoppingDistance = nav.stoppingDistance;

        RigidBody& body = *agentFilter->Get2(i).sceneRigidbody;
        TurnTowards(body, nav.targetPos);
        Move(body, nav.agent->DesiredVelocity());
    }
}

// Inactive agents are included, so they plan from the right place when they are switched on.
void NavAgentSystem::Update() {
    for (int i : *agentFilter)
        agentFilter->Get1(i).agent->SetNextPosition(agentFilter->Get2(i).sceneRigidbody->Position());
}

} // namespace KorvanGame::Systems
