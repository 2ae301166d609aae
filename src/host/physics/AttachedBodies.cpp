/*
 * Works out the body for each object that holds colliders, then answers for single colliders from
 * that list. `Find` must run first, as it fills and sorts `objects`; `Ask` climbs the parents and
 * reuses answers already found; `Of` only looks them up.
 */
#include "host/physics/AttachedBodies.h"

#include "host/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Host {

void AttachedBodies::Find(const std::vector<ColliderSet::Entry>& entries) {
    objects.clear();
    for (const ColliderSet::Entry& entry : entries) {
        const SceneObject* own = &entry.collider->GetSceneObject();
        // The colliders of one object are usually side by side.
        if (objects.empty() || objects.back().object != own)
            objects.push_back({own});
    }
    const auto byObject = [](const Object& a, const Object& b) { return a.object < b.object; };
    // `Known` searches by halves, so the list must be sorted before the first `Ask`. It must not
    // grow afterwards either, since `Ask` and `last` point into it.
    std::sort(objects.begin(), objects.end(), byObject);
    objects.erase(std::unique(objects.begin(), objects.end(),
                              [](const Object& a, const Object& b) { return a.object == b.object; }),
                  objects.end());
    for (Object& each : objects)
        Ask(each);
    last = nullptr;
}

RigidBody* AttachedBodies::Of(const Collider& collider) {
    // Neighbouring colliders often share an object, which saves the search. `Known` gives null for
    // an object that `Find` was not given, so such a collider must not be passed.
    if (!last || last->object != &collider.GetSceneObject())
        last = Known(collider.GetSceneObject());
    return last->body;
}

AttachedBodies::Object* AttachedBodies::Known(const SceneObject& object) {
    const auto found = std::ranges::lower_bound(objects, &object, {}, &Object::object);
    return found != objects.end() && found->object == &object ? &*found : nullptr;
}

// The first body on the object itself, or else the nearest above.
AttachedBodies::Object& AttachedBodies::Ask(Object& each) {
    if (std::exchange(each.asked, true))
        return each;
    each.body = each.object->GetComponent<RigidBody>().Get();
    for (const SceneObject* above = each.object->Parent(); above && !each.body; above = above->Parent()) {
        // A listed object's answer already covers everything above it, so the climb ends there,
        // even when that answer is no body.
        if (Object* known = Known(*above)) {
            each.body = Ask(*known).body;
            break;
        }
        each.body = above->GetComponent<RigidBody>().Get();
    }
    return each;
}

} // namespace Host
