#include "host/physics/AttachedBodies.h"

#include "host/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Host {

void AttachedBodies::Find(const std::vector<ColliderSet::Entry>& entries) {
    objects.clear();
    const SceneObject* last = nullptr;
    for (const ColliderSet::Entry& entry : entries) {
        const SceneObject* own = &entry.collider->GetSceneObject();
        // The colliders of one object are usually side by side.
        if (own == last)
            continue;
        last = own;
        for (const SceneObject* object = own; object; object = object->Parent())
            objects.push_back({object});
    }
    std::ranges::sort(objects, {}, &Object::object);
    const auto duplicates = std::ranges::unique(objects, {}, &Object::object);
    objects.erase(duplicates.begin(), duplicates.end());
    for (Object& each : objects)
        Ask(each);
}

AttachedBodies::Object& AttachedBodies::Known(const SceneObject& object) {
    return *std::ranges::lower_bound(objects, &object, {}, &Object::object);
}

// The first body on the object itself, or else the parent's.
AttachedBodies::Object& AttachedBodies::Ask(Object& each) {
    if (!std::exchange(each.asked, true)) {
        each.body = each.object->GetComponent<RigidBody>().Get();
        if (!each.body && each.object->Parent())
            each.body = Ask(Known(*each.object->Parent())).body;
    }
    return each;
}

} // namespace Host
