#pragma once

#include "host/math/Geometry.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace Host {

/// Boxes that mostly stay where they are or move a little in a step, and the search for those near another box,
/// which costs about the logarithm of their number. Each box has a leaf a little larger than itself, which has to be
/// moved only once the box leaves it.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree() = default;
    BoundsTree(const BoundsTree&) = delete;
    BoundsTree& operator=(const BoundsTree&) = delete;

    /// Puts the box in `leaf`, and names it `item`; a null leaf is made. A box that is not finite is left out.
    void Place(Leaf& leaf, const Bounds& box, int item);
    /// Takes the leaf out, if there is one, and nulls it.
    void Remove(Leaf& leaf);
    /// Adds to `found` the items of all boxes that overlap `box`, and of some that only come near, in no given order.
    void FindNear(const Bounds& box, std::vector<int>& found) const;

private:
    btDbvt tree;
};

} // namespace Host
