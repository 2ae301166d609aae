#pragma once

#include "game/templates/path/Path.h"

namespace KorvanGame::Templates::Path {

/// Shows a path at work, in gizmos: red at its start, green after a walk, magenta after a walk back from there, and a
/// white wire sphere nearest to where the pointer meets the plane y = 0.
class PathTest final : public Host::Behaviour {
public:
    void Fields(Host::FieldVisitor& visit) override;
    void OnDrawGizmos() override;

    Host::Ref<Path> path;
    float movementDistance = 0;
    float moveBackDistance = 0;
};

} // namespace KorvanGame::Templates::Path
