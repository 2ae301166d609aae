#include "host/navigation/NavAgent.h"

#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/navigation/NavMesh.h"
#include "host/scene/ActiveList.h"
#include "host/scene/Transform.h"

namespace Host {
namespace {

/// A corner, or the way's end, counts as reached from this near.
constexpr float ArrivalDistance = 0.005f;
/// The agent never plans to finish sooner than this, so that no frame carries it past the end.
constexpr float BrakingSeconds = 2 * Time::MaxDeltaTime;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

void NavAgent::SetNextPosition(Vec3 position) {
    nextPosition = position;
    if (updatePosition)
        GetTransform().SetPosition(position);
}

void NavAgent::UpdateAll() {
    ActiveList<NavAgent>::ForEach([](NavAgent& agent) { agent.Guarded([&] { agent.Update(Time::DeltaTime()); }); });
}

void NavAgent::Fields(FieldVisitor& visit) {
    visit("radius", size.radius);
    visit("height", size.height);
    visit("speed", speed);
    visit("angularSpeed", angularSpeed);
    visit("stoppingDistance", stoppingDistance);
}

void NavAgent::OnValidate() {
    if (std::min(size.radius, size.height) < 0.01f || std::max(size.radius, size.height) > 100)
        throw std::invalid_argument("radius and height must be from 0.01 to 100");
    if (speed < 0 || angularSpeed < 0 || stoppingDistance < 0)
        throw std::invalid_argument("speed, angularSpeed and stoppingDistance must not be negative");
}

void NavAgent::OnEnable() {
    nextPosition = GetTransform().Position();
    ActiveList<NavAgent>::Add(*this);
}

void NavAgent::OnDisable() {
    desiredVelocity = {};
    ActiveList<NavAgent>::Remove(*this);
}

void NavAgent::Update(float seconds) {
    if (updatePosition)
        nextPosition = GetTransform().Position();
    if (!destination)
        return;
    desiredVelocity = PlanVelocity(NavMesh::For(size));
    if (updatePosition)
        SetNextPosition(nextPosition + desiredVelocity * seconds);
    Turn(seconds);
}

Vec3 NavAgent::PlanVelocity(const NavMesh& mesh) {
    mesh.FindPath(nextPosition, *destination, corners);
    if (corners.empty())
        return {};

    Vec3 heading;
    float wayLeft = 0;
    Vec3 from = nextPosition;
    // The first corner is only the ground under the agent, unless the whole way is that one point.
    for (std::size_t i = std::min<std::size_t>(1, corners.size() - 1); i < corners.size(); ++i) {
        if (Length(heading) < ArrivalDistance)
            heading = Level(corners[i] - nextPosition);
        wayLeft += Length(Level(corners[i] - from));
        from = corners[i];
    }
    wayLeft -= stoppingDistance;
    if (wayLeft < ArrivalDistance)
        return {};

    Vec3 velocity = Normalized(heading) * std::min(speed, wayLeft / BrakingSeconds);
    // Corners say nothing of the slopes between them, so the climb is read off the ground just ahead.
    const Vec3 ground = corners.front();
    const Vec3 ahead = mesh.Nearest(ground + velocity * Time::FixedDeltaTime).value_or(ground);
    velocity.y = (ahead.y - ground.y) / Time::FixedDeltaTime;
    return velocity;
}

void NavAgent::Turn(float seconds) {
    Transform& transform = GetTransform();
    if (updateUpAxis)
        transform.SetRotation(FromToRotation(transform.Up(), Axis::Up) * transform.Rotation());
    if (updateRotation && desiredVelocity != Vec3(0))
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(Level(desiredVelocity)), angularSpeed * seconds));
}

} // namespace Host
