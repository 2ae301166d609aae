/*
 * Turns cells into points and back, and reads and writes the table of what stands in them. Both
 * conversions start from FirstCenter, so one undoes the other at a cell's centre. Access to the
 * table ends in Cell, which throws outside the grid, while GetCell answers for outside cells
 * before it gets there.
 */
#include "game/templates/grid/GridComp.h"

#include "host/content/Fields.h"

namespace KorvanGame::Templates::Grid {
namespace {

/// Halves go to the even integer. What is too far for an int, or is no number, is still outside every grid.
int Nearest(float value) {
    // The clamp comes before the cast, since casting a float beyond the int range is undefined.
    // fmax drops a NaN for -1e9. 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(std::fmin(std::fmax(value, -1e9f), 1e9f)));
}

} // namespace

Vec3 GridComp::GridPosToLocalPos(Vector2i gridPos) const {
    const Host::Vec2 center = FirstCenter() + cellSize * gridPos.ToVector2();
    return {center.x, 0, center.y};
}

Vector2i GridComp::LocalPosToGridPos(Vec3 localPos) const {
    const Host::Vec2 cell = (Host::Vec2(localPos.x, localPos.z) - FirstCenter()) / cellSize;
    return {Nearest(cell.x), Nearest(cell.y)};
}

Vector2i GridComp::WorldPosToGridPos(Vec3 worldPos) const {
    return LocalPosToGridPos(transform->InverseTransformPoint(worldPos));
}

Vector2i GridComp::NearestCell(Vector2i pos) const {
    return {std::max(0, std::min(pos.x, sizeX - 1)), std::max(0, std::min(pos.y, sizeZ - 1))};
}

void GridComp::SetCell(Entity entity, GridPositionComp& gridPositionComp, Vector2i pos) {
    // Cell throws outside the grid, so a failed call leaves gridPos as it was.
    Cell(pos) = entity;
    gridPositionComp.gridPos = pos;
}

bool GridComp::RayCast(Vector2i startPos, Vector2i dir, HitInfo& hitInfo, bool ignoreStartPos) const {
    // If the first cell examined is outside the grid, nothing is found, even where dir leads into
    // it.
    for (Vector2i pos = ignoreStartPos ? startPos + dir : startPos; !IsOutOfBounds(pos); pos = pos + dir) {
        if (!IsEmpty(pos)) {
            hitInfo = {GetCell(pos), pos};
            return true;
        }
        // A zero step would never leave the grid.
        if (dir == Vector2i::Zero)
            break;
    }
    hitInfo = {};
    return false;
}

std::array<Vector2i, 4> GridComp::GetNeighborPositions(Vector2i pos) {
    return {pos + Vector2i::Left, pos + Vector2i::Up, pos + Vector2i::Right, pos + Vector2i::Down};
}

std::array<Vector2i, 8> GridComp::GetNeighborPositionsAll(Vector2i pos) {
    const auto [left, up, right, down] = GetNeighborPositions(pos);
    return {left,  left + Vector2i::Up,    up,   right + Vector2i::Up,
            right, right + Vector2i::Down, down, left + Vector2i::Down};
}

bool GridComp::IsNeighbor(Vector2i pos, Vector2i neighbor) {
    return std::ranges::count(GetNeighborPositions(pos), neighbor) > 0;
}

bool GridComp::IsNeighborAll(Vector2i pos, Vector2i neighbor) {
    return std::ranges::count(GetNeighborPositionsAll(pos), neighbor) > 0;
}

void GridComp::Fields(Host::FieldVisitor& visit) {
    visit("sizeX", sizeX);
    visit("sizeZ", sizeZ);
    visit("cellSize", cellSize);
    visit("transform", transform);
}

void GridComp::OnValidate() const {
    if (std::min(sizeX, sizeZ) < 0 || std::max(sizeX, sizeZ) > MaxSize)
        throw std::invalid_argument("sizeX and sizeZ must be from 0 to " + std::to_string(MaxSize));
    if (cellSize.x == 0 || cellSize.y == 0)
        throw std::invalid_argument("cellSize must not be 0");
}

Entity& GridComp::Cell(Vector2i pos) const {
    // Both are checked, because a wrong z could still hit the table: with 5 by 5 cells, (0, 5)
    // would be the element of (1, 0).
    Ecs::CheckIndex(pos.x, sizeX);
    Ecs::CheckIndex(pos.y, sizeZ);
    if (!cells)
        throw Ecs::NullReferenceError("the grid has no table before it is bound");
    return cells->at(pos.x * sizeZ + pos.y);
}

Host::Vec2 GridComp::FirstCenter() const {
    // Half a cell in from the corner, with the origin in the middle: 5 cells of 1 start at 0.5 -
    // 2.5 = -2, and 4 at -1.5.
    return cellSize * 0.5f - cellSize * Host::Vec2(sizeX, sizeZ) * 0.5f;
}

} // namespace KorvanGame::Templates::Grid
