#pragma once

#include "host/math/Vector.h"
#include "host/physics/Colliders.h"

namespace Host {

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    /// Where they first touched, and the direction that pushes this side away from the other.
    Vec3 point;
    Vec3 normal;
};

/// For a behaviour to derive from as well. The calls come after a step, once for each pair of colliders: a trigger
/// and a collider of any body, or a dynamic body's trigger and any collider. They go to the enabled behaviours on each
/// collider's object and on its body's, and may destroy anything. A collider that is disabled or destroyed leaves
/// without a call.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// The same for pairs of solid colliders, of which one belongs to a dynamic body.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~CollisionListener() = default;
};

} // namespace Host
