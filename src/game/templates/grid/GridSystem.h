#pragma once

#include "bridge/components/TransformComp.h"
#include "game/templates/grid/GridComp.h"

namespace KorvanGame::Templates::Grid {

/// On waking, puts each element under its grid, on its cell's centre and in its table. Of two in one cell, the table
/// keeps the later. Add it after `LevelLoadingSystem`.
class GridSystem final : public Ecs::System {
public:
    void Fields(Ecs::FieldVisitor& visit) override { visit(gridElementsFilter); }
    void Awake() override;

private:
    Filter<GridPositionComp, Bridge::TransformComp>* gridElementsFilter = nullptr;
};

} // namespace KorvanGame::Templates::Grid
