#include "host/physics/Simulation.h"

#include "host/core/RunLocal.h"
#include "host/core/Time.h"
#include "host/scene/Scene.h"

namespace Host {

Simulation& Simulation::Current() {
    return RunLocal<Simulation>();
}

Simulation::Simulation() {
    // Room for a few ragdolls, so that play does not make these grow.
    constexpr std::size_t Room = 64;
    const auto reserve = [](auto&... lists) { (lists.reserve(Room), ...); };
    reserve(joints, enlisted, links, jointRows, contacts, solverBodies, solverJoints, solverContacts);
}

void Simulation::Add(Body& body) {
    bodies.push_back(&body);
    attached = false;
}

void Simulation::Remove(Body& body) {
    std::erase(bodies, &body);
    body.colliders.clear();
    ReleasePinnedTo(body);
    attached = false;
}

void Simulation::Add(Collider& collider) {
    colliders.entries.push_back({&collider});
    attached = false;
}

void Simulation::Remove(Collider& collider) {
    std::erase_if(colliders.entries, [&](const auto& entry) { return entry.collider == &collider; });
    touches.Forget(collider);
    attached = false;
}

void Simulation::DestroyJointsOf(RigidBody& body) {
    for (std::size_t i = joints.size(); i-- > 0;)
        if (joints[i]->ownBody.Get() == &body || joints[i]->connectedBody.Get() == &body)
            DestroyImmediate(joints[i]);
}

void Simulation::ReleasePinnedTo(const Body& pin) {
    for (Body* body : bodies)
        if (body->pin == &pin)
            body->pin = nullptr;
}

void Simulation::AttachColliders() {
    const std::uint32_t version = Scene::Current().HierarchyVersion();
    if (attached && attachedAtVersion == version)
        return;
    attached = true;
    attachedAtVersion = version;
    for (Body* body : bodies)
        body->colliders.clear();
    for (ColliderSet::Entry& entry : colliders.entries) {
        const Ref<RigidBody> owner = entry.collider->AttachedBody();
        entry.body = owner && owner->IsActiveAndEnabled() ? owner->body.get() : nullptr;
        if (entry.body)
            entry.body->colliders.push_back(entry.collider);
    }
}

void Simulation::BeginFrame(int dueSteps) {
    owedSteps = dueSteps;
    if (dueSteps == 0) {
        TakeWrites();
        Show();
    }
}

void Simulation::EndFrame() {
    // Steps that were left out are lost: the bodies stand at their last pose until the next one is made.
    inTime = inTime && owedSteps == 0;
    owedSteps = 0;
    TakeWrites();
    Show();
}

void Simulation::TakeWrites() {
    for (Body* body : bodies)
        if (body->IsSimulated())
            body->TakeWrites();
}

void Simulation::Show() {
    display.Show(bodies, inTime ? Time::StepFraction() : 1);
}

// Transforms are written once a frame, and steps fall unevenly between frames. Going all the way in each step would
// make steady motion jerk, and shake a ragdoll apart. So a kinematic body trails its transform by a fixed time, which
// covers a frame, and each step goes its share of what is left.
float Simulation::CatchUp() const {
    constexpr float Trail = 1.0f / 30;
    if (owedSteps == 0)
        return 1;
    const float spare = std::max(0.0f, Trail - Time::DeltaTime()) / Time::FixedDeltaTime;
    return 1 / (static_cast<float>(owedSteps) + Time::StepFraction() + spare);
}

} // namespace Host
