/*
 * Turns the touches added during a step into begin and end calls by comparing them with those of
 * the step before. Beside each of the two lists of touches stands a sorted list of keys, so a
 * lookup is a binary search, and the lists trade places when a step is delivered. Forgetting a
 * collider edits the remembered step, so no end call follows for it.
 */
#include "host/physics/Touches.h"

#include "host/physics/RigidBody.h"
#include "host/scene/SceneObject.h"

#include <algorithm>

namespace Host {

Touches::Touches() {
    last.reserve(64);
    current.reserve(64);
    lastKeys.reserve(64);
    currentKeys.reserve(64);
    changes.reserve(64);
    listeners.reserve(32);
}

// Ordering the two addresses gives one key either way round: colliders at 32 and 16 make low 16
// and high 32, as do 16 and 32. The flag keeps an overlap apart from a solid touch of the same
// pair.
Touches::Key Touches::KeyOf(const Touch& touch) {
    // A collider that is gone counts as null, as its reference does.
    const auto first = reinterpret_cast<std::uintptr_t>(touch.first.Get());
    const auto second = reinterpret_cast<std::uintptr_t>(touch.second.Get());
    return {std::min(first, second), std::max(first, second), touch.isTrigger};
}

void Touches::SortKeys(const std::vector<Touch>& touches, std::vector<Key>& keys) {
    keys.clear();
    for (const Touch& touch : touches)
        keys.push_back(KeyOf(touch));
    std::ranges::sort(keys);
}

bool Touches::Holds(const std::vector<Key>& keys, const Touch& touch) {
    return std::ranges::binary_search(keys, KeyOf(touch));
}

bool Touches::Overlapped(Collider& first, Collider& second) const {
    return Holds(lastKeys, {first, second, true});
}

void Touches::Deliver() {
    SortKeys(current, currentKeys);
    changes.clear();
    for (const Touch& touch : last)
        if (!Holds(currentKeys, touch))
            changes.push_back({touch, false});
    for (const Touch& touch : current)
        if (!Holds(lastKeys, touch))
            changes.push_back({touch, true});
    // Swapped before a listener is called, so that `Overlapped` answers for the step just made.
    // The calls walk `changes`, which `Forget` leaves alone if a listener removes a collider.
    last.swap(current);
    lastKeys.swap(currentKeys);
    current.clear();

    for (const Change& change : changes) {
        Tell(change, change.touch.first, change.touch.second, change.touch.normal);
        // The stored normal points at the first collider, so the second gets it reversed.
        Tell(change, change.touch.second, change.touch.first, -change.touch.normal);
    }
}

void Touches::Forget(Collider& collider) {
    std::erase_if(
        last, [&](const Touch& touch) { return touch.first.Get() == &collider || touch.second.Get() == &collider; });
    const auto address = reinterpret_cast<std::uintptr_t>(&collider);
    // Erasing keeps the order, so the keys stay fit for binary search.
    std::erase_if(lastKeys, [&](const Key& key) { return key.low == address || key.high == address; });
}

void Touches::Tell(const Change& change, Ref<Collider> own, Ref<Collider> other, Vec3 normal) {
    if (!own)
        return;
    // Listed before the first call, which may destroy the rest.
    listeners.clear();
    const auto list = [&](Behaviour& behaviour) { listeners.push_back(behaviour); };
    own->GetSceneObject().ForEachComponent<Behaviour>(list);
    // When the body sits on the collider's own object, its behaviours are already listed and would
    // be called twice.
    if (const Ref<RigidBody> body = own->AttachedBody(); body && &body->GetSceneObject() != &own->GetSceneObject())
        body->GetSceneObject().ForEachComponent<Behaviour>(list);

    for (const Ref<Behaviour> behaviour : listeners) {
        // Checked before each call, since an earlier listener may have disabled this one or
        // destroyed either side.
        if (!behaviour || !behaviour->IsActiveAndEnabled() || !other)
            continue;
        behaviour->Guarded([&] {
            if (change.touch.isTrigger) {
                if (auto* listener = dynamic_cast<TriggerListener*>(behaviour.Get()))
                    change.began ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other);
            } else if (auto* listener = dynamic_cast<CollisionListener*>(behaviour.Get())) {
                const Collision collision{other, change.touch.point, normal};
                change.began ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
            }
        });
    }
}

} // namespace Host
