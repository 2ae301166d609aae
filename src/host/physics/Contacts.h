#pragma once

#include "host/physics/ColliderSet.h"
#include "host/physics/Separation.h"
#include "host/physics/Touches.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace Host {

/// Where two solids touch in one step, or would before its end. The solver lets them close the gap and no more, so
/// nothing is too fast for a floor.
class Contact {
public:
    /// Nothing when they stay apart.
    static std::optional<Contact> Find(const ColliderSet::Pair& pair);

    /// After the solver: records the touch, if it came to one.
    void Report(Touches& touches) const;

    btPersistentManifold manifold;

private:
    void AddPoint(const Separation& gap);
    void AddCorners(const ColliderShape& shape, const ColliderShape& other, const Separation& nearest, bool isSeeker);

    Touches::Touch touch;
    Body* seeker = nullptr;
    float distance = 0;
    float friction = 0;
};

/// Records a trigger's touch: the two overlap now, or one went right through the other in this step.
void ReportOverlap(const ColliderSet::Pair& pair, Touches& touches);

} // namespace Host
