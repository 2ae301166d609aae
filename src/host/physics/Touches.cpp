#include "host/physics/Touches.h"

#include "host/physics/RigidBody.h"
#include "host/scene/SceneObject.h"

namespace Host {
namespace {

bool Holds(const std::vector<Touches::Touch>& touches, const Touches::Touch& wanted) {
    return std::ranges::any_of(touches, [&](const Touches::Touch& touch) {
        return touch.isTrigger == wanted.isTrigger && ((touch.first == wanted.first && touch.second == wanted.second) ||
                                                       (touch.first == wanted.second && touch.second == wanted.first));
    });
}

} // namespace

Touches::Touches() {
    last.reserve(64);
    current.reserve(64);
    changes.reserve(64);
    listeners.reserve(32);
}

bool Touches::Overlapped(Collider& first, Collider& second) const {
    return Holds(last, {first, second, true});
}

void Touches::Deliver() {
    changes.clear();
    for (const Touch& touch : last)
        if (!Holds(current, touch))
            changes.push_back({touch, false});
    for (const Touch& touch : current)
        if (!Holds(last, touch))
            changes.push_back({touch, true});
    last.swap(current);
    current.clear();

    for (const Change& change : changes) {
        Tell(change, change.touch.first, change.touch.second, change.touch.normal);
        Tell(change, change.touch.second, change.touch.first, -change.touch.normal);
    }
}

void Touches::Forget(Collider& collider) {
    std::erase_if(
        last, [&](const Touch& touch) { return touch.first.Get() == &collider || touch.second.Get() == &collider; });
}

void Touches::Tell(const Change& change, Ref<Collider> own, Ref<Collider> other, Vec3 normal) {
    if (!own)
        return;
    // Listed before the first call, which may destroy the rest.
    listeners.clear();
    const auto list = [&](Behaviour& behaviour) { listeners.push_back(behaviour); };
    own->GetSceneObject().ForEachComponent<Behaviour>(list);
    if (const Ref<RigidBody> body = own->AttachedBody(); body && &body->GetSceneObject() != &own->GetSceneObject())
        body->GetSceneObject().ForEachComponent<Behaviour>(list);

    for (const Ref<Behaviour> behaviour : listeners) {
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
