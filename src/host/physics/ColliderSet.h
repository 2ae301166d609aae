#pragma once

#include "host/physics/Body.h"
#include "host/physics/BoundsTree.h"
#include "host/scene/Layers.h"

namespace Host {

/// The enabled colliders, and the search for those that are near each other. Everything keeps the order in which the
/// colliders were enabled, however the search goes. A level has a few moving bodies among a hundred colliders that are
/// mostly on layers which they never meet, so a collider that nothing can meet is not even placed, and a plain walk
/// over the rest beats any tree. A pile of crates has hundreds that move, and each looks in a tree of their bounds.
class ColliderSet {
public:
    struct Entry {
        Collider* collider;
        /// Null for a static collider.
        Body* body = nullptr;

        /// Whether it is one that looks for others; the rest are only found.
        bool seeks = false;
        int layer = 0;
        ColliderShape shape{};
        /// The way to where it will be after the step or, for triggers, to where it was before it.
        Vec3 motion{};
        Bounds reach{};
        /// In the tree of each search, while it takes part in it.
        BoundsTree::Leaf leaves[2] = {};

        bool IsDynamic() const { return body && !body->owner.IsKinematic(); }
    };
    struct Pair {
        const Entry& seeker;
        const Entry& other;
    };

    /// Solids this near each other are given to the solver, however they move.
    static constexpr float ContactReach = 0.08f;

    ColliderSet();

    /// Before the bodies move: the solids that may come to touch. Good until the next search.
    const std::vector<Pair>& FindSolidPairs(float seconds);
    /// After they have moved: the pairs with a trigger that may have touched on the way.
    const std::vector<Pair>& FindTriggerPairs();
    /// Before an entry is taken out.
    void Forget(Entry& entry);

    std::vector<Entry> entries;

private:
    /// Up to as many pairs of a seeker and a candidate, the walk is the quicker.
    static constexpr std::size_t WalkLimit = 64 * 64;

    template <class Seeks, class Motion>
    const std::vector<Pair>& FindPairs(bool triggers, Seeks seeks, Motion motion);
    /// Each of them finds the pairs among the candidates, in the same order.
    void Walk(bool triggers);
    void Search(bool triggers);
    /// Takes the pair of the seeker and `other` if they may meet; `meets` is what the seeker's layer meets.
    void TakeIfMeeting(const Entry& seeker, LayerMask meets, const Entry& other, bool triggers);

    /// Those that take part in a search.
    std::vector<Entry*> candidates;
    /// One for the solids, one for the triggers.
    BoundsTree trees[2];
    std::vector<int> near;
    std::vector<Pair> pairs;
};

} // namespace Host
