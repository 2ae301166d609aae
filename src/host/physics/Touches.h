#pragma once

#include "host/physics/PhysicsListener.h"
#include "host/scene/Behaviour.h"

#include <cstdint>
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

    /// Names the pair of colliders whichever comes first. Sorted, these make the search for a touch quick however many
    /// there are, and the addresses never decide an order.
    struct Key {
        std::uintptr_t low, high;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    static Key KeyOf(const Touch& touch);
    /// Fills `keys` with those of `touches`, sorted.
    static void SortKeys(const std::vector<Touch>& touches, std::vector<Key>& keys);
    static bool Holds(const std::vector<Key>& keys, const Touch& touch);
    void Tell(const Change& change, Ref<Collider> own, Ref<Collider> other, Vec3 normal);

    std::vector<Touch> last, current;
    /// Those of `last`, and of `current` while it is delivered.
    std::vector<Key> lastKeys, currentKeys;
    std::vector<Change> changes;
    std::vector<Ref<Behaviour>> listeners;
};

} // namespace Host
