#pragma once

#include "game/templates/path/PathMath.h"
#include "host/scene/Behaviour.h"

#include <vector>

namespace KorvanGame::Templates::Path {

/// An authored path. Its operations are those of `PathMath` on `worldPositions`, so it does not move with its object.
class Path final : public Host::Behaviour {
public:
    PathWalker GetStartWalker() const { return PathMath::GetStartWalker(worldPositions); }
    PathWalker GetEndWalker() const { return PathMath::GetEndWalker(worldPositions); }
    void Walk(PathWalker& walker, float movement) const { PathMath::Walk(worldPositions, walker, movement); }
    void WalkBack(PathWalker& walker, float movement) const { PathMath::WalkBack(worldPositions, walker, movement); }
    PathWalker GetClosestPointOnPath(Host::Vec3 pos) const {
        return PathMath::GetClosestPointOnPath(worldPositions, pos);
    }

    void Fields(Host::FieldVisitor& visit) override;
    /// One segment, from 1 to 2 along the object's x axis.
    void Reset() override;
    void OnValidate() override;

    /// These two are kept for an editing tool; nothing else reads them.
    bool snap = false;
    std::vector<Host::Vec3> localPositions;
    std::vector<Host::Vec3> worldPositions;
};

} // namespace KorvanGame::Templates::Path
