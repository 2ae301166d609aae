#pragma once

#include "host/math/Geometry.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>
#include <vector>

namespace Host {

/// Boxes that mostly stay where they are or move a little in a step, and the search for those near another box,
/// which costs about the logarithm of their number. Each box has a leaf a little larger than itself, which has to be
/// moved only once the box leaves it.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree() { newcomers.reserve(64); }
    BoundsTree(const BoundsTree&) = delete;
    BoundsTree& operator=(const BoundsTree&) = delete;

    bool Empty() const { return tree.empty() && newcomers.empty(); }
    /// Puts the box in `leaf`, and names it `item`. A null leaf is made by the next `Balance`, so it must stay where it
    /// is until then. A box that is not finite is left out.
    void Place(Leaf& leaf, const Bounds& box, int item);
    /// Takes the leaf out, if there is one, and nulls it.
    void Remove(Leaf& leaf) {
        if (leaf)
            tree.remove(std::exchange(leaf, nullptr));
    }
    /// After the boxes have been placed, before the first search: makes the new leaves, and keeps the tree shallow.
    void Balance();
    /// Adds to `found` the items of all boxes that overlap `box`, and of some that only come near, in no given order.
    void FindNear(const Bounds& box, std::vector<int>& found) const;

private:
    struct Newcomer {
        Leaf* leaf;
        Bounds box;
        int item;
    };

    void Insert(const Newcomer& newcomer);

    btDbvt tree;
    std::vector<Newcomer> newcomers;
    /// Whether a leaf moved since the last `Balance`.
    bool moved = false;
};

} // namespace Host
