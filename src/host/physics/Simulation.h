#pragma once

#include "host/physics/AttachedBodies.h"
#include "host/physics/BodyDisplay.h"
#include "host/physics/Contacts.h"
#include "host/physics/JointRows.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Host {

/// The run's bodies, colliders and joints, and the step that moves them. Bullet's solver is handed each step's
/// contacts and joints afresh, so a change between steps leaves nothing behind that could be out of date.
class Simulation {
public:
    static Simulation& Current();

    Simulation();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// For a joint that was given another body at its other end.
    void NoteConnection(Joint& joint);
    void DestroyJointsOf(RigidBody& body);
    void ReleasePinnedTo(Body& pin);
    int BodyCount() const { return static_cast<int>(bodies.size()) - bodyGaps; }

    /// Finds each collider's body again, if that may have changed.
    void AttachColliders();
    const std::vector<ColliderSet::Entry>& Colliders();

    void BeginFrame(int dueSteps);
    void Step(float seconds);
    void EndFrame();

    bool automatic = true;

private:
    /// A joint that acts in this step.
    struct Link {
        const Joint& joint;
        Body& own;
        /// Null for the world.
        Body* other;

        JointRows::Frame CurrentFrame() const;
    };

    /// The lists without the gaps that removals leave. Removing is then as quick however long a list is, and a
    /// scene that goes all at once costs one pass.
    const std::vector<Body*>& Bodies();
    const std::vector<Joint*>& Joints();
    bool IsListed(const Joint& joint) const { return joint.place < joints.size() && joints[joint.place] == &joint; }

    void TakeWrites();
    void Show();
    float CatchUp() const;
    btRigidBody& Enlist(Body* body);
    void AddJoints();
    void BalanceSprings();
    void FindPins();
    void AddContacts();
    void IndexJointedPairs();
    void Solve();
    void Project(const Link& link);

    std::vector<Body*> bodies;
    std::vector<Joint*> joints;
    ColliderSet colliders;
    AttachedBodies attachedBodies;
    /// How many null entries each list has.
    int bodyGaps = 0, jointGaps = 0, colliderGaps = 0;
    bool attached = true;
    std::uint32_t attachedAtVersion = 0;

    StepInfo step;
    bool stepping = false;
    /// The steps that are due in this frame and not yet made.
    int owedSteps = 0;
    /// Whether the last step is the one that the clock's step fraction counts from.
    bool inTime = false;

    std::vector<Body*> enlisted;
    std::vector<Link> links;
    /// One for each link.
    std::vector<JointRows> jointRows;
    std::vector<Contact> contacts;
    /// For `FindPins`: after each link, the next of the links whose other end is the same body; the pinned bodies in
    /// the order that the walk found them.
    std::vector<std::size_t> nextPinLinks;
    std::vector<Body*> pinned;
    std::vector<std::pair<std::size_t, std::size_t>> jointedPairs;
    std::vector<btCollisionObject*> solverBodies;
    std::vector<btTypedConstraint*> solverJoints;
    std::vector<btPersistentManifold*> solverContacts;
    btRigidBody world{0, nullptr, nullptr};
    btSequentialImpulseConstraintSolver solver;

    Touches touches;
    BodyDisplay display;
};

} // namespace Host
