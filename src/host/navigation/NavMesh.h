#pragma once

#include "host/navigation/NavMeshBuilder.h"

#include <optional>
#include <vector>

class dtNavMeshQuery;

namespace Host {

/// Where agents of one size can walk in the open scene, and how they get from one place to another.
class NavMesh {
public:
    /// The mesh over the scene's static colliders: those that are enabled, no triggers, and part of no body or agent.
    /// It is built when first asked for, from where they stand then, and again when one of them has been destroyed,
    /// as by loading another scene. The reference lasts until the next call.
    static NavMesh& For(AgentSize agent);

    explicit NavMesh(AgentSize agent);

    /// The nearest walkable point, if there is one within about the agent's height.
    std::optional<Vec3> Nearest(Vec3 point) const;

    /// Replaces `corners` with the shortest way from `from` to `to`, both ends included. When `to` cannot be reached,
    /// the way ends as near to it as it can. There is none when `from` is not near the mesh.
    void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

private:
    bool IsStale() const;

    AgentSize agent;
    std::vector<Ref<Collider>> sources;
    DetourMesh mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

} // namespace Host
