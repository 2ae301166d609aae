/*
 * Seats each authored element on its grid and enters it in the grid's table, once, on waking.
 */
#include "game/templates/grid/GridSystem.h"

namespace KorvanGame::Templates::Grid {

void GridSystem::Awake() {
    for (int i : *gridElementsFilter) {
        GridPositionComp& element = gridElementsFilter->Get1(i);
        Transform& transform = *gridElementsFilter->Get2(i).transform;
        GridComp& grid = element.grid.GetComponent<GridComp>();
        transform.SetParent(grid.transform);
        // Counts from the grid's origin only because the parent is set first.
        transform.SetLocalPosition(grid.GridPosToLocalPos(element.gridPos));
        grid.SetCell(gridElementsFilter->GetEntity(i), element, grid.WorldPosToGridPos(transform.Position()));
    }
}

} // namespace KorvanGame::Templates::Grid
