#pragma once

#include "game/Namespace.h"
#include "lib/structures/Vector2i.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace KorvanGame::Templates::Grid {

using KorvanLib::DataStructures::Vector2i;

template <std::size_t N>
class CellEntities;

/// What stands on a grid.
struct GridPositionComp {
    Entity grid;
    Vector2i gridPos;
};

/// A table of cells in the local x-z plane of an object, centred on its origin. A `Vector2i` holds a cell's x and z,
/// counted from the corner where both are least. Copies of the record share one table.
/// An entity that is destroyed stays in its cell until that is overwritten.
struct GridComp {
    struct HitInfo {
        Entity entity = Entity::Null;
        Vector2i pos;
    };

    /// The most cells along a side.
    static constexpr int MaxSize = 1024;

    int sizeX = 0;
    int sizeZ = 0;
    Host::Vec2 cellSize;
    /// Cell (x, z) is element x * sizeZ + z.
    std::shared_ptr<std::vector<Entity>> cells;
    Ref<Transform> transform;

    /// The centre of a cell, which may lie outside the grid.
    Vec3 GridPosToLocalPos(Vector2i gridPos) const;
    Vec3 GridPosToLocalPos(int x, int z) const { return GridPosToLocalPos({x, z}); }
    Vec3 GridPosToWorldPos(Vector2i gridPos) const { return transform->TransformPoint(GridPosToLocalPos(gridPos)); }
    Vec3 GridPosToWorldPos(int x, int z) const { return GridPosToWorldPos({x, z}); }

    /// The cell under a point, which may lie outside the grid. A border belongs to the even cell.
    Vector2i LocalPosToGridPos(Vec3 localPos) const;
    Vector2i WorldPosToGridPos(Vec3 worldPos) const;

    /// The nearest cell inside the grid, and the centre of that cell.
    Vector2i NearestCell(Vector2i pos) const;
    Vec3 SnapLocalPos(Vec3 localPos) const { return GridPosToLocalPos(NearestCell(LocalPosToGridPos(localPos))); }
    Vec3 SnapWorldPos(Vec3 pos) const { return GridPosToWorldPos(NearestCell(WorldPosToGridPos(pos))); }

    bool IsOutOfBounds(Vector2i pos) const { return pos.x < 0 || pos.y < 0 || pos.x >= sizeX || pos.y >= sizeZ; }
    bool IsOutOfBounds(int x, int z) const { return IsOutOfBounds({x, z}); }

    /// Cells outside the grid are empty.
    Entity GetCell(Vector2i pos) const { return IsOutOfBounds(pos) ? Entity::Null : Cell(pos); }
    Entity GetCell(int x, int z) const { return GetCell({x, z}); }
    bool IsEmpty(Vector2i pos) const { return GetCell(pos).IsNull(); }
    bool IsEmpty(int x, int z) const { return IsEmpty({x, z}); }

    /// These write the one cell, and do not vacate another. Outside the grid they raise an `IndexOutOfRangeError`.
    void SetCell(Entity entity, GridPositionComp& gridPositionComp, Vector2i pos);
    void SetCell(Entity entity, GridPositionComp& gridPositionComp, int x, int z) {
        SetCell(entity, gridPositionComp, {x, z});
    }
    void SetEmpty(Vector2i pos) { Cell(pos) = Entity::Null; }
    void SetEmpty(int x, int z) { SetEmpty({x, z}); }

    /// Finds the first occupied cell, in steps of `dir`, up to the grid's edge. A zero `dir` examines the start alone.
    bool RayCast(Vector2i startPos, Vector2i dir, HitInfo& hitInfo, bool ignoreStartPos) const;

    /// Clockwise from the left one, inside the grid or not. "All" takes in the diagonal neighbours.
    static std::array<Vector2i, 4> GetNeighborPositions(Vector2i pos);
    static std::array<Vector2i, 8> GetNeighborPositionsAll(Vector2i pos);
    static bool IsNeighbor(Vector2i pos, Vector2i neighbor);
    static bool IsNeighborAll(Vector2i pos, Vector2i neighbor);

private:
    Entity& Cell(Vector2i pos) const;
    Host::Vec2 FirstCenter() const;

public:
    /// What is in those cells, each read only when a walk comes to it. The range may outlive this record.
    CellEntities<4> GetNeighborEntities(Vector2i pos) const;
    CellEntities<8> GetNeighborEntitiesAll(Vector2i pos) const;

    void Fields(Host::FieldVisitor& visit);
    void OnValidate() const;
};

/// Some cells of a grid, walked in order. It holds a copy of the record, which shares the table.
template <std::size_t N>
class CellEntities {
public:
    CellEntities(const GridComp& grid, const std::array<Vector2i, N>& positions) : grid(grid), positions(positions) {}

    struct Iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = Entity;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Entity;

        Entity operator*() const { return cells->grid.GetCell(cells->positions[index]); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++index;
            return old;
        }
        bool operator==(const Iterator&) const = default;

        const CellEntities* cells = nullptr;
        std::size_t index = 0;
    };

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, N}; }

private:
    GridComp grid;
    std::array<Vector2i, N> positions;
};

inline CellEntities<4> GridComp::GetNeighborEntities(Vector2i pos) const {
    return {*this, GetNeighborPositions(pos)};
}

inline CellEntities<8> GridComp::GetNeighborEntitiesAll(Vector2i pos) const {
    return {*this, GetNeighborPositionsAll(pos)};
}

} // namespace KorvanGame::Templates::Grid
