/*
 * Makes the authored grid, and the objects that stand on it, into components of entities. An
 * object on a grid asks its owner's authored data for the nearest cell, not the GridComp, and is
 * not entered in the table here.
 */
#include "game/templates/grid/GridSerialized.h"

#include "bridge/SceneObjectEntity.h"
#include "host/content/Fields.h"

using namespace KorvanGame;

namespace KorvanGame::Templates::Grid {

void GridSerialized::AddComponent(Entity entity, Ecs::World&) {
    // A negative size would wrap to a huge count in the table below.
    grid.OnValidate();
    GridComp& comp = entity.AddComponent<GridComp>() = grid;
    // The copied record shares the authored one's table pointer until this gives it a table of its
    // own.
    comp.cells = std::make_shared<std::vector<Entity>>(grid.sizeX * grid.sizeZ, Entity::Null);
    comp.transform = GetTransform();
}

void GridSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("grid", grid);
}

Vector2i GridSerialized::NearestCell(Vec3 pos) const {
    // Goes by the object's own transform, as grid.transform may be unset.
    return grid.NearestCell(grid.LocalPosToGridPos(GetTransform().InverseTransformPoint(pos)));
}

} // namespace KorvanGame::Templates::Grid

void GridPositionSerialized::AddComponent(Entity entity, Ecs::World&) {
    const auto binding = owner ? owner->GetSceneObject().GetComponent<Bridge::SceneObjectEntity>() : nullptr;
    if (!binding)
        throw std::invalid_argument("the owner of \"" + GetSceneObject().Name() +
                                    "\" must be a grid with a SceneObjectEntity");
    entity.AddComponent<Templates::Grid::GridPositionComp>() = {binding->entity,
                                                                owner->NearestCell(GetTransform().Position())};
}

void GridPositionSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("owner", owner);
}
