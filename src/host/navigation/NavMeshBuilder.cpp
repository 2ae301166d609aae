/*
 * Turns solid shapes into a Detour mesh for one agent size. `Configure` picks the grid,
 * `FindFloor` draws the solids' triangles into it and keeps the cells where the agent fits, and
 * `BuildNavMesh` traces those into outlines and polygons, which `ToDetour` packs. Each stage reads
 * the result of the one before, so their order is fixed. `Own` frees the stages' data on every way
 * out, also when `Check` throws.
 */
#include "host/navigation/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>
#include <vector>

namespace Host {
namespace {

constexpr float MaxSlopeDegrees = 45;
constexpr float StepPerHeight = 0.2f;
/// A larger world gets coarser cells, rather than take more time and memory.
constexpr float MaxCellsAcross = 1024;

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the navigation mesh cannot be built");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*free)(T*)) {
    // A failed allocation thus raises the same error as a failed build step, and no caller has to
    // test for null.
    Check(made != nullptr);
    return {made, free};
}

/// The solid's surface, three corners to a triangle: a cube's faces, cut into squares and blown up to the shape.
std::vector<Vec3> Triangles(const ColliderShape& solid) {
    // An odd count puts no corner on a middle plane, where it would belong to neither end of the box.
    const int cuts = solid.radius > 0 ? 5 : 1;
    std::vector<Vec3> corners;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const float side = face % 2 == 0 ? 1 : -1;
        for (int square = 0; square < cuts * cuts; ++square)
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
                // Maps the square's corner from the grid to -1..1. With 5 cuts, square 7 is column
                // 2 of row 1, so its corner (0, 0) lands on (-0.2, -0.6).
                const Vec2 onFace = (Vec2(square % cuts, square / cuts) + corner) * (2.0f / cuts) - 1.0f;
                Vec3 onCube;
                onCube[axis] = side;
                // The factor `side` mirrors the three negative faces. Without it their triangles
                // would wind the other way and their normals point inwards, and `FindFloor` tells
                // floor from ceiling by the normal.
                onCube[(axis + 1) % 3] = onFace.x * side;
                onCube[(axis + 2) % 3] = onFace.y;
                // The signs pick an end of the inner box, and the direction adds the rounding
                // around it. With radius 0 only the box's own corners are left.
                const Vec3 local = glm::sign(onCube) * solid.extents + Normalized(onCube) * solid.radius;
                corners.push_back(solid.center + solid.rotation * local);
            }
    }
    return corners;
}

rcConfig Configure(std::span<const ColliderShape> solids, AgentSize agent) {
    Bounds world = solids.front().WorldBounds();
    for (const ColliderShape& solid : solids)
        world.Encapsulate(solid.WorldBounds());
    world.extents += agent.radius;
    const Vec3 finestCell = 2.0f * world.extents / MaxCellsAcross;
    // A solid with an infinite or NaN place or size stops the build here, before it can spoil the
    // grid's size.
    Check(std::isfinite(Length(finestCell)));

    rcConfig config{};
    // For radius 0.5 in a world 100 across, 0.167 beats 100 / 1024 = 0.098. In a world 1000 across
    // the cell grows to 0.98.
    config.cs = std::max({agent.radius / 3, finestCell.x, finestCell.z});
    config.ch = std::max(agent.height / 40, finestCell.y);
    // From here on Recast counts in cells. Height 2 with cells 0.05 high gives a height of 40 and
    // a climb of 8.
    config.walkableHeight = static_cast<int>(std::ceil(agent.height / config.ch));
    config.walkableClimb = static_cast<int>(std::lround(agent.height * StepPerHeight / config.ch));
    // Rounded up, so that the agent keeps at least its radius from walls, but for the 0.001, which
    // stops a rounding error from making 3 cells into 4.
    config.walkableRadius = static_cast<int>(std::ceil(agent.radius / config.cs - 0.001f));
    config.maxSimplificationError = 1;
    config.mergeRegionArea = 400;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    const Vec3 min = world.Min(), max = world.Max();
    rcVcopy(config.bmin, &min.x);
    rcVcopy(config.bmax, &max.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// Fills `floor` with the cells that an agent can stand on.
void FindFloor(rcContext& context, const rcConfig& config, std::span<const ColliderShape> solids,
               rcCompactHeightfield& floor) {
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                              config.ch));
    for (const ColliderShape& solid : solids) {
        const std::vector<Vec3> corners = Triangles(solid);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
            // The normal's y is the cosine of the slope: 30 degrees gives 0.87 and passes, 60
            // gives 0.5 and does not. Walls, undersides and triangles without area fail too. They
            // are still drawn, because they take up headroom.
            const bool walkable = Normalized(Cross(b - a, c - a)).y >= std::cos(MaxSlopeDegrees * DegToRad);
            Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *field,
                                      config.walkableClimb));
        }
    }
    // This filter makes low obstacles walkable again, while the next two take cells away. Run
    // after them, it could bring back what they had removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);
    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, floor));
    // Takes the agent's radius off every edge, so that a path can treat the agent as a point.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, floor));
}

DetourMesh ToDetour(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights, AgentSize agent) {
    // A default `dtQueryFilter`, as the searches use, passes only polygons with some flag set.
    // With flags of 0 none would ever be found.
    const std::vector<unsigned short> allWalkable(polygons.npolys, 1);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = allWalkable.data();
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.detailMeshes = heights.meshes;
    source.detailVerts = heights.verts;
    source.detailVertsCount = heights.nverts;
    source.detailTris = heights.tris;
    source.detailTriCount = heights.ntris;
    // Detour wants these three in world units, not in cells as in `rcConfig`.
    source.walkableHeight = agent.height;
    source.walkableRadius = agent.radius;
    source.walkableClimb = agent.height * StepPerHeight;
    source.cs = polygons.cs;
    source.ch = polygons.ch;
    source.buildBvTree = true;
    rcVcopy(source.bmin, polygons.bmin);
    rcVcopy(source.bmax, polygons.bmax);

    DetourMesh mesh = Own(dtAllocNavMesh(), dtFreeNavMesh);
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&source, &data, &size));
    // With `DT_TILE_FREE_DATA` the mesh takes over `data` and frees it along with itself.
    Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace

DetourMesh BuildNavMesh(std::span<const ColliderShape> solids, AgentSize agent) {
    if (solids.empty())
        return {nullptr, dtFreeNavMesh};
    rcContext context(false);
    const rcConfig config = Configure(solids, agent);

    const auto floor = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    FindFloor(context, config, solids, *floor);
    // The regions are grown from these distances, so they must be there first.
    Check(rcBuildDistanceField(&context, *floor));
    Check(rcBuildRegions(&context, *floor, 0, config.minRegionArea, config.mergeRegionArea));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *floor, config.maxSimplificationError, config.maxEdgeLen, *outlines));
    // Solids without any standing room are no failure. Detour refuses to pack an empty mesh, so
    // going on would raise an error instead.
    if (outlines->nconts == 0)
        return {nullptr, dtFreeNavMesh};

    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    const auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Check(rcBuildPolyMeshDetail(&context, *polygons, *floor, config.detailSampleDist, config.detailSampleMaxError,
                                *heights));
    return ToDetour(*polygons, *heights, agent);
}

} // namespace Host
