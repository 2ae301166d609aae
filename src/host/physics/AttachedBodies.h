#pragma once

#include "host/physics/ColliderSet.h"

#include <vector>

namespace Host {

/// Finds the bodies of many colliders at once, as `Collider::AttachedBody` finds one, but asks each object on their way
/// up only once. An object may hold thousands of colliders, and each of them would search all of its components again.
class AttachedBodies {
public:
    /// Looks at the objects of these colliders and at all above them. Nothing may change its parent or its bodies
    /// before the last `Of`.
    void Find(const std::vector<ColliderSet::Entry>& entries);
    /// The body of one of those colliders, if it has one.
    RigidBody* Of(const Collider& collider) { return Known(collider.GetSceneObject()).body; }

private:
    struct Object {
        const SceneObject* object;
        RigidBody* body = nullptr;
        bool asked = false;
    };

    Object& Known(const SceneObject& object);
    Object& Ask(Object& each);

    /// By address, which decides no order that anyone sees: it only makes the search quick.
    std::vector<Object> objects;
};

} // namespace Host
