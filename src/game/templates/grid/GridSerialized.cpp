#include "game/templates/grid/GridSerialized.h"

#include "bridge/SceneObjectEntity.h"
#include "host/content/Fields.h"

using namespace KorvanGame;

namespace KorvanGame::Templates::Grid {

void GridSerialized::AddComponent(Entity entity, Ecs::World&) {
    grid.OnValidate();
    GridComp& comp = entity.AddComponent<GridComp>() = grid;
    comp.cells = std::make_shared<std::vector<Entity>>(grid.sizeX * grid.sizeZ, Entity::Null);
    comp.transform = GetTransform();
}

void GridSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("grid", grid);
}

Vector2i GridSerialized::NearestCell(Vec3 pos) const {
    return grid.NearestCell(grid.LocalPosToGridPos(GetTransform().InverseTransformPoint(pos)));
}

} // namespace KorvanGame::Templates::Grid

void GridPositionSerialized::AddComponent(Entity entity, Ecs::World&) {
    const Entity grid = owner->GetSceneObject().GetComponent<Bridge::SceneObjectEntity>()->entity;
    entity.AddComponent<Templates::Grid::GridPositionComp>() = {grid, owner->NearestCell(GetTransform().Position())};
}

void GridPositionSerialized::Fields(Host::FieldVisitor& visit) {
    SerializedComponent::Fields(visit);
    visit("owner", owner);
}
