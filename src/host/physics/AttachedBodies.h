#pragma once

#include "host/physics/ColliderSet.h"

#include <vector>

namespace Host {

/// Finds the bodies of many colliders at once, as `Collider::AttachedBody` finds one, but asks each object that holds
/// colliders only once. An object may hold thousands of them, and each would search all of its components again.
class AttachedBodies {
public:
    AttachedBodies() { objects.reserve(256); }

    /// Asks the objects of these colliders, and those above them. Nothing may change its parent or its bodies before
    /// the last `Of`.
    void Find(const std::vector<ColliderSet::Entry>& entries);
    /// The body of one of those colliders, if it has one.
    RigidBody* Of(const Collider& collider);

private:
    struct Object {
        const SceneObject* object;
        RigidBody* body = nullptr;
        bool asked = false;
    };

    /// Null for an object that holds none of the colliders.
    Object* Known(const SceneObject& object);
    Object& Ask(Object& each);

    /// By address, which decides no order that anyone sees: it only makes the search quick.
    std::vector<Object> objects;
    /// The last that `Of` found.
    const Object* last = nullptr;
};

} // namespace Host
