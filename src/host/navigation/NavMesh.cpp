/*
 * Keeps one walkable mesh for each agent size and answers where the ground is and which way leads
 * to a point. `For` hands out the mesh for a size, and the constructor builds it from the scene's
 * static colliders. `Nearest` and `FindPath` first snap their points to polygons with `SpotNear`.
 * Where no ground was found the query stays null, and both then find nothing.
 */
#include "host/navigation/NavMesh.h"

#include "host/core/RunLocal.h"
#include "host/navigation/NavAgent.h"
#include "host/scene/Scene.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace Host {
namespace {

/// A longer way is cut short, and goes on when it is planned again from further along.
constexpr int MaxPathLength = 256;
constexpr int MaxSearchNodes = 4096;
/// How far off the mesh a destination may lie.
constexpr float DestinationReach = 1000;

/// A point of the mesh; polygon 0 is none.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

Spot SpotNear(const dtNavMeshQuery* query, Vec3 point, float reach) {
    const dtQueryFilter anyPolygon;
    const Vec3 extents(reach);
    Spot spot;
    // Without a query, or for a point with an infinite or NaN coordinate, the polygon stays 0,
    // which means no ground.
    if (query && std::isfinite(SqrLength(point)))
        query->findNearestPoly(&point.x, &extents.x, &anyPolygon, &spot.polygon, &spot.point.x);
    return spot;
}

bool IsStatic(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && !collider.AttachedBody() &&
           !collider.GetSceneObject().GetComponentInParent<NavAgent>();
}

} // namespace

NavMesh& NavMesh::For(AgentSize agent) {
    auto& meshes = RunLocal<std::vector<NavMesh>>();
    // Erasing and adding can both move the other meshes, so a reference from an earlier call must
    // not be kept.
    std::erase_if(meshes, [](const NavMesh& mesh) { return mesh.IsStale(); });
    const auto found = std::ranges::find(meshes, agent, &NavMesh::agent);
    return found != meshes.end() ? *found : meshes.emplace_back(agent);
}

NavMesh::NavMesh(AgentSize agent) : agent(agent), mesh(nullptr, dtFreeNavMesh), query(nullptr, dtFreeNavMeshQuery) {
    std::vector<ColliderShape> solids;
    Scene::Current().ForEachComponent<Collider>([&](Collider& collider) {
        if (IsStatic(collider)) {
            sources.push_back(collider);
            solids.push_back(collider.Shape());
        }
    });
    mesh = BuildNavMesh(solids, agent);
    if (!mesh)
        return;
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), MaxSearchNodes)))
        throw std::bad_alloc();
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
    const Spot spot = SpotNear(query.get(), point, agent.height + agent.radius);
    return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

void NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    const Spot start = SpotNear(query.get(), from, agent.height + agent.radius);
    const Spot end = SpotNear(query.get(), to, DestinationReach);
    if (!start.polygon || !end.polygon)
        return;

    const dtQueryFilter anyPolygon;
    dtPolyRef polygons[MaxPathLength];
    int count = 0;
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &anyPolygon, polygons, &count,
                    MaxPathLength);
    corners.resize(MaxPathLength);
    // `count` goes in as the number of polygons and comes back as the number of corners. If the
    // path stops short of `end.polygon`, Detour moves the last corner onto the last polygon
    // reached.
    query->findStraightPath(&start.point.x, &end.point.x, polygons, count, &corners[0].x, nullptr, nullptr, &count,
                            MaxPathLength);
    corners.resize(count);
}

bool NavMesh::IsStale() const {
    // A mesh without sources is always stale, so the first collider to appear is noticed at the
    // next call.
    return sources.empty() || std::ranges::any_of(sources, [](Ref<Collider> source) { return !source; });
}

} // namespace Host
