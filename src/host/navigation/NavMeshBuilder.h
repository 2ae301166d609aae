#pragma once

#include "host/physics/Colliders.h"

#include <memory>
#include <span>

class dtNavMesh;

namespace Host {

/// An agent, as an upright cylinder.
struct AgentSize {
    float radius = 0.5f;
    float height = 2;

    bool operator==(const AgentSize&) const = default;
};

using DetourMesh = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// Where on those solids the middle of such an agent can stand: on slopes of up to 45 degrees, and over steps of up to
/// a fifth of its height. Null when that is nowhere. Raises a `std::runtime_error` when Recast fails.
DetourMesh BuildNavMesh(std::span<const ColliderShape> solids, AgentSize agent);

} // namespace Host
