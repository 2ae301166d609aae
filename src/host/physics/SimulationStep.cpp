#include "host/physics/Simulation.h"

#include <algorithm>
#include <stdexcept>

namespace Host {
namespace {

/// The solver is most of a step's cost. A ragdoll that is swung about by its pin needs many rounds to keep its pose.
constexpr int SolverIterations = 12;
constexpr int PinnedIterations = 30;

bool IsDynamic(const Body* body) {
    return body && !body->owner.IsKinematic();
}

bool IsSpring(const Joint& joint) {
    return typeid(joint) == typeid(SpringJoint);
}

bool IsFixed(const Joint& joint) {
    return typeid(joint) == typeid(FixedJoint);
}

/// Two bodies by their places, the lower first.
std::pair<std::size_t, std::size_t> PlacesOf(const Body& one, const Body& other) {
    return std::minmax(one.place, other.place);
}

} // namespace

void Simulation::Step(float seconds) {
    if (stepping)
        throw std::logic_error("the simulation cannot be stepped from one of its own callbacks");
    step = {step.number + 1, seconds, CatchUp()};
    inTime = owedSteps > 0;
    owedSteps -= inTime;
    AttachColliders();
    TakeWrites();

    enlisted.clear();
    for (Body* body : Bodies())
        if (body->IsSimulated())
            Enlist(body);
    AddJoints();
    BalanceSprings();
    FindPins();
    AddContacts();
    Solve();
    for (Body* body : enlisted)
        body->EndStep(step);
    for (const Link& link : links)
        Project(link);

    for (const Contact& contact : contacts)
        contact.Report(touches);
    for (const ColliderSet::Pair& pair : colliders.FindTriggerPairs())
        ReportOverlap(pair, touches);
    // Not between the steps of one frame: a pin under a dynamic body would be sent after a pose that nobody sees.
    if (owedSteps == 0)
        Show();
    stepping = true;
    touches.Deliver();
    stepping = false;
}

btRigidBody& Simulation::Enlist(Body* body) {
    if (!body)
        return world;
    if (body->lastStep != step.number) {
        body->BeginStep(step);
        body->pin = nullptr;
        body->firstPinLink = Body::NoLink;
        body->isLimb = false;
        enlisted.push_back(body);
    }
    return body->solverBody;
}

JointRows::Frame Simulation::Link::CurrentFrame() const {
    const Pose otherPose = other ? other->pose : Pose();
    const Pose rest = otherPose * joint.rest;
    const Vec3 anchor = joint.anchor * joint.GetTransform().LossyScale();
    const Vec3 otherScale = other ? other->owner.GetTransform().LossyScale() : Vec3(1);
    const Vec3 axis = Normalized(joint.axis);
    return {
        .anchor = own.pose * anchor,
        .otherAnchor =
            joint.autoConfigureConnectedAnchor ? rest * anchor : otherPose * (joint.connectedAnchor * otherScale),
        .rotation = own.pose.rotation,
        .rest = rest.rotation,
        .axis = axis == Vec3() ? Axis::Right : axis,
    };
}

void Simulation::AddJoints() {
    links.clear();
    jointRows.clear();
    for (Joint* joint : Joints()) {
        if (joint->connectedBody != joint->restBody)
            joint->CaptureRest();
        Body* own = joint->ownBody->body.get();
        Body* other = joint->connectedBody ? joint->connectedBody->body.get() : nullptr;
        if ((!IsDynamic(own) && !IsDynamic(other)) || own == other || !joint->IsActiveAndEnabled() ||
            !own->owner.IsActiveAndEnabled() || (other && !other->owner.IsActiveAndEnabled()))
            continue;
        btRigidBody& ownSolverBody = Enlist(own);
        btRigidBody& otherSolverBody = Enlist(other);
        if (other && dynamic_cast<const LimbJoint*>(joint))
            own->isLimb = other->isLimb = true;
        const Link& link = links.emplace_back(Link{*joint, *own, other});
        joint->Constrain(jointRows.emplace_back(ownSolverBody, otherSolverBody, link.CurrentFrame(), step.seconds));
    }
}

// The first of two springs has damped a speed that the second took away again, which would shift the point of rest.
void Simulation::BalanceSprings() {
    for (std::size_t i = 0; i < links.size(); ++i)
        if (IsSpring(links[i].joint))
            links[i].joint.Constrain(jointRows[i]);
}

// A dynamic body takes its pin from the other end of a joint that is not a spring: the kinematic body itself through a
// fixed joint, or else that body's own pin. A walk outward from the fixed joints, nearest first, sees each link once.
void Simulation::FindPins() {
    // Each body's links that pass its pin on, in their order: a list through `nextPinLinks`. Backward, so that the
    // first fixed joint of a body has the last word.
    pinned.clear();
    nextPinLinks.resize(links.size());
    for (std::size_t i = links.size(); i-- > 0;) {
        const Link& link = links[i];
        if (!link.other || !IsDynamic(&link.own) || IsSpring(link.joint))
            continue;
        nextPinLinks[i] = std::exchange(link.other->firstPinLink, i);
        if (IsFixed(link.joint) && !IsDynamic(link.other)) {
            link.own.pin = link.other;
            link.other->holdsPins = true;
            pinned.push_back(&link.own);
        }
    }
    for (std::size_t next = 0; next < pinned.size(); ++next)
        for (std::size_t i = pinned[next]->firstPinLink; i != Body::NoLink; i = nextPinLinks[i])
            if (Body& own = links[i].own; !own.pin) {
                own.pin = pinned[next]->pin;
                pinned.push_back(&own);
            }
}

void Simulation::AddContacts() {
    contacts.clear();
    // The pairs of bodies that a joint keeps apart, sorted, so that each touch is looked up in the time of a search:
    // made when a touch between two bodies first asks for them, since most steps have none.
    bool indexed = false;
    for (const ColliderSet::Pair& pair : colliders.FindSolidPairs(step.seconds)) {
        Body* first = pair.seeker.body;
        Body* second = pair.other.body;
        if (second && !std::exchange(indexed, true))
            IndexJointedPairs();
        if (second && std::ranges::binary_search(jointedPairs, PlacesOf(*first, *second)))
            continue;
        // Also before it touches, so that a kinematic body's speed is known by then.
        const btRigidBody& secondSolverBody = Enlist(second);
        if (const std::optional<Contact> contact = Contact::Find(pair))
            contacts.emplace_back(*contact).manifold.setBodies(&first->solverBody, &secondSolverBody);
    }
}

void Simulation::IndexJointedPairs() {
    jointedPairs.clear();
    for (const Link& link : links)
        if (link.other && !link.joint.enableCollision)
            jointedPairs.push_back(PlacesOf(link.own, *link.other));
    std::ranges::sort(jointedPairs);
}

void Simulation::Solve() {
    solverBodies.clear();
    solverJoints.clear();
    solverContacts.clear();
    for (Body* body : enlisted)
        solverBodies.push_back(&body->solverBody);
    for (std::size_t i = 0; i < links.size(); ++i) {
        jointRows[i].setOverrideNumSolverIterations(links[i].own.pin ? PinnedIterations : SolverIterations);
        solverJoints.push_back(&jointRows[i]);
    }
    for (Contact& contact : contacts)
        solverContacts.push_back(&contact.manifold);

    btContactSolverInfo settings;
    settings.m_timeStep = step.seconds;
    settings.m_numIterations = SolverIterations;
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_leastSquaresResidualThreshold = 1e-8f;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    solver.solveGroup(solverBodies.data(), count(solverBodies), solverContacts.data(), count(solverContacts),
                      solverJoints.data(), count(solverJoints), settings, nullptr, nullptr);
}

void Simulation::Project(const Link& link) {
    if (!link.joint.Projects() || !IsDynamic(&link.own))
        return;
    if (IsFixed(link.joint)) {
        // Between two free bodies neither is the one that is out of place.
        if (IsDynamic(link.other))
            return;
        link.own.pose.rotation = link.CurrentFrame().rest;
    }
    const JointRows::Frame frame = link.CurrentFrame();
    link.own.pose.position += frame.otherAnchor - frame.anchor;
}

} // namespace Host
