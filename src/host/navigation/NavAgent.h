#pragma once

#include "host/navigation/NavMeshBuilder.h"

#include <optional>
#include <vector>

namespace Host {

class NavMesh;

/// Finds its way over the scene's static colliders (see `NavMesh`), planning anew in every frame after `Update`.
/// It walks its object there by itself, or only says how fast and which way to go. Agents do not avoid one another.
class NavAgent final : public Component {
public:
    /// Units a second.
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 120;
    /// It comes to rest with this much of the way still to go.
    float stoppingDistance = 0;
    /// Whether the agent moves its object, turns it to face the way it goes, and keeps it upright.
    bool updatePosition = true;
    bool updateRotation = true;
    bool updateUpAxis = true;

    /// The agent goes as near to it as it can get.
    void SetDestination(Vec3 point) { destination = point; }

    /// Where the agent plans from. While `updatePosition` is off, whoever moves the object keeps this up to date.
    Vec3 NextPosition() const { return nextPosition; }
    void SetNextPosition(Vec3 position);

    /// Along the ground, as last planned. Zero without a destination, at the way's end, and away from any ground.
    Vec3 DesiredVelocity() const { return desiredVelocity; }

    /// For the engine, once a frame.
    static void UpdateAll();

    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds);
    Vec3 PlanVelocity(const NavMesh& mesh);
    void Turn(float seconds);

    AgentSize size;
    std::optional<Vec3> destination;
    Vec3 nextPosition;
    Vec3 desiredVelocity;
    std::vector<Vec3> corners;
};

} // namespace Host
