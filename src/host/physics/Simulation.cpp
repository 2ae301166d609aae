#include "host/physics/Simulation.h"

#include "host/core/RunLocal.h"
#include "host/core/Time.h"
#include "host/scene/Scene.h"

namespace Host {
namespace {

/// Closes the gaps in a list, and tells each item its new place.
template <class Item, class Place>
void CloseGaps(std::vector<Item>& items, int& gaps, Place place) {
    if (std::exchange(gaps, 0) == 0)
        return;
    std::erase_if(items, [&](const Item& item) { return place(item) == nullptr; });
    for (std::size_t i = 0; i < items.size(); ++i)
        *place(items[i]) = i;
}

} // namespace

Simulation& Simulation::Current() {
    return RunLocal<Simulation>();
}

Simulation::Simulation() {
    // Room for a few ragdolls, so that play does not make these grow.
    constexpr std::size_t Room = 64;
    const auto reserve = [](auto&... lists) { (lists.reserve(Room), ...); };
    reserve(joints, enlisted, links, jointRows, contacts, nextPinLinks, pinned, jointedPairs, solverBodies,
            solverJoints, solverContacts);
}

void Simulation::Add(Body& body) {
    body.place = bodies.size();
    bodies.push_back(&body);
    attached = false;
}

void Simulation::Remove(Body& body) {
    if (body.place < bodies.size() && bodies[body.place] == &body) {
        bodies[body.place] = nullptr;
        ++bodyGaps;
    }
    body.colliders.clear();
    ReleasePinnedTo(body);
    attached = false;
}

void Simulation::Add(Collider& collider) {
    collider.place = colliders.entries.size();
    colliders.entries.push_back({&collider});
    attached = false;
}

void Simulation::Remove(Collider& collider) {
    std::vector<ColliderSet::Entry>& entries = colliders.entries;
    if (collider.place < entries.size() && entries[collider.place].collider == &collider) {
        colliders.Forget(entries[collider.place]);
        entries[collider.place].collider = nullptr;
        ++colliderGaps;
    }
    touches.Forget(collider);
    attached = false;
}

void Simulation::Add(Joint& joint) {
    joint.place = joints.size();
    joints.push_back(&joint);
    NoteConnection(joint);
}

void Simulation::Remove(Joint& joint) {
    if (IsListed(joint)) {
        joints[joint.place] = nullptr;
        ++jointGaps;
    }
}

void Simulation::NoteConnection(Joint& joint) {
    RigidBody* other = joint.connectedBody.Get();
    if (!other || !IsListed(joint))
        return;
    std::vector<Ref<Joint>>& connected = other->body->connectedJoints;
    // Those that went elsewhere are dropped before the list would grow, and then it is given room for as many again.
    if (connected.size() == connected.capacity()) {
        std::erase_if(connected, [&](Ref<Joint> each) { return !each || each->connectedBody.Get() != other; });
        connected.reserve(2 * connected.size());
    }
    connected.push_back(joint);
}

void Simulation::DestroyJointsOf(RigidBody& body) {
    // A joint's own body is the first on its object.
    std::vector<Ref<Joint>> ending;
    const auto end = [&](Joint& joint) {
        if (IsListed(joint) && (joint.ownBody.Get() == &body || joint.connectedBody.Get() == &body))
            ending.push_back(joint);
    };
    body.GetSceneObject().ForEachComponent<Joint>(end);
    for (const Ref<Joint> joint : body.body->connectedJoints)
        if (joint)
            end(*joint);
    for (const Ref<Joint> joint : ending)
        DestroyImmediate(joint);
}

void Simulation::ReleasePinnedTo(Body& pin) {
    if (!std::exchange(pin.holdsPins, false))
        return;
    for (Body* body : Bodies())
        if (body->pin == &pin)
            body->pin = nullptr;
}

const std::vector<Body*>& Simulation::Bodies() {
    CloseGaps(bodies, bodyGaps, [](Body* body) { return body ? &body->place : nullptr; });
    return bodies;
}

const std::vector<Joint*>& Simulation::Joints() {
    CloseGaps(joints, jointGaps, [](Joint* joint) { return joint ? &joint->place : nullptr; });
    return joints;
}

const std::vector<ColliderSet::Entry>& Simulation::Colliders() {
    CloseGaps(colliders.entries, colliderGaps,
              [](const ColliderSet::Entry& entry) { return entry.collider ? &entry.collider->place : nullptr; });
    return colliders.entries;
}

void Simulation::AttachColliders() {
    const std::uint32_t version = Scene::Current().HierarchyVersion();
    if (attached && attachedAtVersion == version)
        return;
    attached = true;
    attachedAtVersion = version;
    for (Body* body : Bodies())
        body->colliders.clear();
    attachedBodies.Find(Colliders());
    for (ColliderSet::Entry& entry : colliders.entries) {
        const RigidBody* owner = attachedBodies.Of(*entry.collider);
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
    for (Body* body : Bodies())
        if (body->IsSimulated())
            body->TakeWrites();
}

void Simulation::Show() {
    display.Show(Bodies(), inTime ? Time::StepFraction() : 1);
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
