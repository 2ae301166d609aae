#pragma once

#include "host/physics/PhysicsListener.h"
#include "host/scene/Behaviour.h"

#include <vector>

namespace Host {

/// Remembers which colliders touch from step to step, and tells the listeners what changed.
class Touches {
public:
    struct Touch {
        Ref<Collider> first, second;
        bool isTrigger = false;
        /// The normal points at `first`.
        Vec3 point{}, normal{};
    };

    Touches();

    /// Whether one of the two was in the other, a trigger, at the last step.
    bool Overlapped(Collider& first, Collider& second) const;
    /// For each pair that touches in this step, once.
    void Add(const Touch& touch) { current.push_back(touch); }
    /// Ends the step: calls for the touches that ended, then for those that began, each in the order they were added.
    void Deliver();
    /// Drops the collider's touches without a call.
    void Forget(Collider& collider);

private:
    struct Change {
        Touch touch;
        bool began;
    };

    void Tell(const Change& change, Ref<Collider> own, Ref<Collider> other, Vec3 normal);

    std::vector<Touch> last, current;
    std::vector<Change> changes;
    std::vector<Ref<Behaviour>> listeners;
};

} // namespace Host
