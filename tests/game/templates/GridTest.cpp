/*
 * Places pieces on a turned grid of 4 by 3 cells and checks the conversion between positions and
 * cells, the searches and the neighbours. The fixture loads the objects first and then wakes the
 * loading and grid systems, which fill the cells. The tests work on the fixture's own copy of the
 * grid component, which shares its cells with other copies.
 */
#include "bridge/systems/LevelLoadingSystem.h"
#include "game/GameRun.h"
#include "game/templates/grid/GridSerialized.h"
#include "game/templates/grid/GridSystem.h"
#include "support/Near.h"

using namespace KorvanGame;
using namespace KorvanGame::Templates::Grid;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Cell (x, z) is at the world's (8 + 2z, 1, 1.5 - x).
struct GridTest : testing::Test, GameRun {
    GridTest() {
        folder.Write("piece.json",
                     R"({"name": "Piece", "components": {"SceneObjectEntity": {}, "GridPositionSerialized": {}}})");
        // By the formula above, A is at x = 1.5 - 0.4 = 1.1 and z = 0.3 / 2 = 0.15, so in cell (1,
        // 0). Covered and B both come to (1, 2), which makes them compete for one cell.
        LoadObjects(Piece("A", "8.3, 5, 0.4") + Piece("Covered", "12, 0, 0.5") + Piece("B", "11.8, 0, 0.6") +
                    Piece("Outside", "-50, 0, 0") +
                    R"({"name": "Grid", "position": [10, 1, 0], "rotation": [0, 90, 0], "components": {
                        "SceneObjectEntity": {}, "GridSerialized": {"grid": {"sizeX": 4, "sizeZ": 3, "cellSize": [1, 2]}}}})");
        // Farther than content may place anything, and than an int can count cells.
        Find("Outside").GetTransform().SetPosition({-50, 0, -1e20f});
        manager.AddSystem<Bridge::LevelLoadingSystem>(0);
        manager.AddSystem<GridSystem>(0);
        manager.Awake();
        grid = EntityNamed("Grid").GetComponent<GridComp>();
    }

    // The text ends in a comma, so pieces can be joined in front of another object but cannot come
    // last.
    std::string Piece(const std::string& name, const std::string& position) const {
        return R"({"template": ")" + folder.Path() + R"(/piece.json", "name": ")" + name + R"(", "position": [)" +
               position + R"(], "components": {"GridPositionSerialized": {"owner": "Grid"}}},)";
    }

    // Declared before the manager, which holds its address, so the world is also destroyed after
    // it.
    Ecs::World world;
    Ecs::SystemManager manager{&world};
    GridComp grid;
};

} // namespace

TEST_F(GridTest, ElementsStartInTheNearestCellAndTheLaterOneHoldsIt) {
    EXPECT_EQ(Find("A").Parent(), &Find("Grid"));
    EXPECT_THAT(PositionOf("A"), Near(Vec3(8, 1, 0.5f)));
    EXPECT_EQ(grid.GetCell(1, 0), EntityNamed("A"));
    EXPECT_EQ(grid.GetCell(1, 2), EntityNamed("B"));
    // Covered keeps its position although the cell now holds B, so two elements can name the same
    // cell.
    EXPECT_EQ(EntityNamed("Covered").GetComponent<GridPositionComp>().gridPos, Vector2i(1, 2));
    // Clamped to the last index, sizeX - 1 = 3, although the distance is beyond the range of an
    // int.
    EXPECT_EQ(EntityNamed("Outside").GetComponent<GridPositionComp>().gridPos.x, 3);
}

TEST_F(GridTest, BordersBelongToEvenCellsAndOnlySnappingStaysInside) {
    EXPECT_EQ(grid.LocalPosToGridPos({0, 9, 1}), Vector2i(2, 2));
    EXPECT_EQ(grid.LocalPosToGridPos({-1, 0, -1}), Vector2i(0, 0));
    EXPECT_EQ(grid.LocalPosToGridPos({-2.5f, 0, 4}), Vector2i(-1, 3));
    EXPECT_EQ(grid.SnapLocalPos({-2.5f, 7, 4}), Vec3(-1.5f, 0, 2));
    EXPECT_THAT(grid.SnapWorldPos({10.9f, 7, -9}), Near(Vec3(10, 1, -1.5f)));
    // Reading outside the grid counts as empty, while writing there throws.
    EXPECT_TRUE(grid.IsEmpty(-1, 0) && grid.IsEmpty(0, 3));
    EXPECT_THROW(grid.SetEmpty(0, 3), Ecs::IndexOutOfRangeError);
}

TEST_F(GridTest, ASearchFindsTheFirstOccupiedCellAndAlwaysEnds) {
    GridComp::HitInfo hit;
    EXPECT_TRUE(grid.RayCast({1, 0}, Vector2i::Up, hit, false) && hit.entity == EntityNamed("A"));
    // The last argument leaves out the starting cell, so the search passes A and finds B two cells
    // on.
    EXPECT_TRUE(grid.RayCast({1, 0}, Vector2i::Up, hit, true) && hit.pos == Vector2i(1, 2));
    EXPECT_FALSE(grid.RayCast({1, 2}, Vector2i::Left, hit, true));
    // A search that finds nothing also clears the result of the one before.
    EXPECT_TRUE(hit.entity.IsNull() && hit.pos == Vector2i::Zero);
    EXPECT_FALSE(grid.RayCast({1, 1}, Vector2i::Zero, hit, false));
    // The starting cell is left out only at the first look. With no direction the next look falls
    // on the same cell and finds A.
    EXPECT_TRUE(grid.RayCast({1, 0}, Vector2i::Zero, hit, true));
}

TEST_F(GridTest, NeighboursComeClockwiseAndAreReadLate) {
    std::string order;
    for (const Vector2i pos : grid.GetNeighborPositionsAll({0, 0}))
        order += pos.ToString();
    // The positions are not cut to the grid, so a corner cell also lists cells outside it.
    EXPECT_EQ(order, "(-1,0)(-1,1)(0,1)(1,1)(1,0)(1,-1)(0,-1)(-1,-1)");
    EXPECT_TRUE(grid.IsNeighborAll({0, 0}, {1, 1}) && !grid.IsNeighbor({0, 0}, {1, 1}));

    // The copy of the grid is gone after this line, but the range goes on working and shows later
    // changes to the cells, as the second walk proves.
    const auto neighbours = GridComp(grid).GetNeighborEntities({1, 1});
    const auto walk = [&] { return std::vector<Entity>(neighbours.begin(), neighbours.end()); };
    EXPECT_THAT(walk(), ElementsAre(Entity::Null, EntityNamed("B"), Entity::Null, EntityNamed("A")));
    grid.SetEmpty(1, 2);
    EXPECT_THAT(walk(), ElementsAre(Entity::Null, Entity::Null, Entity::Null, EntityNamed("A")));
}

TEST_F(GridTest, ImpossibleSizesAreRefused) {
    for (const std::string field : {R"("sizeX": -1)", R"("sizeZ": 2000000000)", R"("cellSize": [1, 0])"}) {
        LoadObjects(R"({"name": "Bad", "components": {"GridSerialized": {"grid": {)" + field + "}}}}");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must"))) << field;
    }
}

TEST_F(GridTest, AnElementWithoutAGridIsNamedInTheError) {
    LoadObjects(R"({"name": "Stray", "components": {"GridPositionSerialized": {}}})");
    // Called directly because the systems were already woken in the constructor, before this
    // object was loaded.
    EXPECT_THAT([&] { Host::FindComponent<GridPositionSerialized>()->AddComponent(world.NewEntity(), world); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Stray")));
}
