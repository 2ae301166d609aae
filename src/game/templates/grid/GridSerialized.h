#pragma once

#include "bridge/authoring/SerializedComponent.h"
#include "game/templates/grid/GridComp.h"

namespace KorvanGame::Templates::Grid {

/// Makes its object a grid, with an empty table of its own.
class GridSerialized final : public Bridge::SerializedComponent {
public:
    void AddComponent(Entity entity, Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;

    /// An aid for placing objects. It needs `grid.transform`, which nothing else reads.
    Vec3 SnapPosition(Vec3 pos) const { return grid.SnapWorldPos(pos); }
    /// The cell of this object's grid that is nearest to a point of the world. It works before binding.
    Vector2i NearestCell(Vec3 pos) const;

    GridComp grid{.sizeX = 5, .sizeZ = 5, .cellSize{1, 1}, .cells{}, .transform{}};
};

} // namespace KorvanGame::Templates::Grid

/// Puts its object on a grid, in the cell nearest to where it is authored. `GridSystem` does the placing.
class GridPositionSerialized final : public Bridge::SerializedComponent {
public:
    void AddComponent(Korvan::Ecs::Entity entity, Korvan::Ecs::World& world) override;
    void Fields(Host::FieldVisitor& visit) override;

    /// A template may leave it to its instances. Its object needs a `SceneObjectEntity`.
    Host::Ref<KorvanGame::Templates::Grid::GridSerialized> owner;
};
