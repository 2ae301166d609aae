/*
 * Turns authored settings into the components that drive periodic movement, and previews the
 * motion as gizmos. Adding a component stores the object's present pose as the anchor, and both
 * the component's values and the later gizmos are worked out from it. Without that, the preview
 * would travel along with the object it describes. Translation works with points in the object's
 * space, which the anchor's matrix brings into the parent's.
 */
#include "game/templates/periodic/PeriodicSerialized.h"

#include "ecs/world/World.h"
#include "game/templates/periodic/PeriodicComps.h"
#include "host/content/Fields.h"
#include "host/render/Gizmos.h"
#include "host/scene/Transform.h"

using namespace Host;
using namespace Korvan::Tween;
using Korvan::Ecs::Entity;
using Korvan::Ecs::World;
using KorvanLib::Utils::Timer;

namespace KorvanGame::Templates::PeriodicMovement {
namespace {

constexpr float DegreesPerSpoke = 5;
/// Ten full turns. More would only be drawn over each other.
constexpr float MaxSpokes = 720;

} // namespace

void PeriodicSerialized::Fields(FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("duration", duration);
    visit("easingFunction", easingFunction);
}

Easing::EasingFunction PeriodicSerialized::Curve() const {
    const Easing::EasingFunction curve = Easing::GetEasingFunction(easingFunction);
    // The system calls the curve each frame without checking it, so an empty one has to be stopped
    // here, before it gets into a component.
    if (!curve)
        throw std::invalid_argument("easingFunction names no curve");
    return curve;
}

PeriodicSerialized::LocalPose PeriodicSerialized::BeginGizmos() const {
    // Until a component has been added there is no anchor, and the gizmos follow the object as it
    // is edited.
    const LocalPose pose = anchor.value_or(PresentPose());
    const Ref<Transform> parent = GetTransform().Parent();
    Gizmos::SetColor(Colors::Green);
    // The parent's matrix is read anew for each drawing, so the gizmos still follow a parent that
    // moves.
    Gizmos::SetMatrix(parent ? parent->LocalToWorld() * pose.toParent : pose.toParent);
    return pose;
}

PeriodicSerialized::LocalPose PeriodicSerialized::PresentPose() const {
    const Transform& transform = GetTransform();
    return {Trs(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()),
            transform.LocalRotation()};
}

void PeriodicTranslateSerialized::AddComponent(Entity entity, World&) {
    const Mat4& toParent = Anchor().toParent;
    const auto [start, end] = GetPointLocalPoints();
    entity.AddComponent<PeriodicTranslateComp>() = {MultiplyPoint(toParent, start), MultiplyPoint(toParent, end),
                                                    Timer(duration), Curve()};
}

void PeriodicTranslateSerialized::Fields(FieldVisitor& visit) {
    PeriodicSerialized::Fields(visit);
    visit("angle", angle);
    visit("angle2", angle2);
    visit("distance1", distance1);
    visit("distance2", distance2);
}

void PeriodicTranslateSerialized::OnDrawGizmos() {
    BeginGizmos();
    const auto [start, end] = GetPointLocalPoints();
    Gizmos::DrawLine(start, end);
}

std::pair<Vec3, Vec3> PeriodicTranslateSerialized::GetPointLocalPoints() const {
    // The direction has length 1, so the distances alone set the ends. With both angles 0 and
    // distances 2 and 1, the mover goes from z = 2 to z = -1.
    const Vec3 direction = Normalized(Euler({angle2, angle, 0}) * Axis::Forward);
    return {direction * distance1, -direction * distance2};
}

void PeriodicRotationSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PeriodicRotateComp>() = {Anchor().rotation, deltaRotation, Timer(duration), Curve()};
}

void PeriodicRotationSerialized::Fields(FieldVisitor& visit) {
    PeriodicSerialized::Fields(visit);
    visit("deltaRotation", deltaRotation);
}

void PeriodicRotationSerialized::OnDrawGizmos() {
    const Quat start = BeginGizmos().rotation;
    // A swing of 90 degrees gives 18 steps and 19 spokes, as both ends are drawn. The lower bound
    // of 3 keeps the division by steps valid when there is no swing.
    const int steps = static_cast<int>(std::clamp(Length(deltaRotation) / DegreesPerSpoke, 3.0f, MaxSpokes));
    Vec3 previous = Axis::Forward;
    for (int i = 0; i <= steps; ++i) {
        // The swing is about the parent's axes, and the gizmos' space is already turned by the start rotation.
        const Vec3 tip =
            Inverse(start) * Euler(deltaRotation * (static_cast<float>(i) / steps)) * start * Axis::Forward;
        // The gizmos' matrix applies the start rotation once more, which cancels the inverse and
        // leaves swing * start, the order in which the system turns the object.
        Gizmos::DrawLine({}, tip);
        Gizmos::DrawLine(std::exchange(previous, tip), tip);
    }
}

} // namespace KorvanGame::Templates::PeriodicMovement
