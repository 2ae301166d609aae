/*
 * Checks walking along a line of points, first as plain arithmetic, then as loaded content and as
 * a drawn scene. A walker is an index, a distance from that point and a position, and the walking
 * functions change it in place. The scene test reads the shapes that its gizmos leave in the draw
 * list.
 */
#include "game/templates/path/Path.h"

#include "ecs/storage/Errors.h"
#include "game/templates/GizmoRun.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "support/Near.h"

using namespace Host;
using namespace KorvanGame::Templates::Path;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const Vec3 Corner[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

// Matches the walker's fields in their declared order, with some tolerance for the distance and
// the position.
auto IsAt(int idx, float distance, Vec3 position) {
    return testing::FieldsAre(idx, testing::FloatEq(distance), Near(position));
}

} // namespace

TEST(PathMathTest, AWalkerCrossesCornersAndStopsAtBothEnds) {
    struct Move {
        bool (*walk)(PathMath::Points, PathWalker&, float);
        float movement;
        bool result;
        PathWalker after;
    };
    // The rows build on each other, since one walker goes through them all: 5, then 5 + 12 = 17,
    // which is 7 past the corner, then back 8 to 9. Landing exactly on the corner counts as the
    // start of the next segment. Walk gives true here on reaching the end, while WalkBack gives
    // false only when the walker already stands at the start.
    const Move moves[] = {
        {PathMath::Walk, 5, false, {0, 5, {5, 0, 0}}},     {PathMath::Walk, 12, false, {1, 7, {10, 0, 7}}},
        {PathMath::WalkBack, 8, true, {0, 9, {9, 0, 0}}},  {PathMath::Walk, 1, false, {1, 0, {10, 0, 0}}},
        {PathMath::Walk, 10, true, {2, 0, {10, 0, 10}}},   {PathMath::WalkBack, 0, true, {2, 0, {10, 0, 10}}},
        {PathMath::WalkBack, 20, true, {0, 0, {0, 0, 0}}}, {PathMath::WalkBack, 1, false, {0, 0, {0, 0, 0}}},
    };
    PathWalker walker = PathMath::GetStartWalker(Corner);
    for (const auto& [walk, movement, result, after] : moves) {
        EXPECT_EQ(walk(std::span(Corner), walker, movement), result) << movement;
        EXPECT_THAT(walker, IsAt(after.currentIdx, after.currentDistanceToIdx, after.currentPosition)) << movement;
    }
    EXPECT_EQ(PathMath::GetLength(Corner), 20);
    // The end is given as 10 along the last segment, where Walk leaves index 2 and distance 0. The
    // position is the same, so compare positions and not indices.
    EXPECT_THAT(PathMath::GetEndWalker(Corner), IsAt(1, 10, Corner[2]));
    // The corner belongs to both segments, and the first one is reported.
    EXPECT_THAT(PathMath::GetClosestPointOnPath(Corner, {12, 0, -2}), IsAt(0, 10, Corner[1]));
}

TEST(PathMathTest, RepeatedPointsArePassedOverAndTooFewAreAnError) {
    const Vec3 stutter[] = {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    PathWalker walker;
    PathMath::Walk(stutter, walker, 0);
    // Even a walk of 0 moves on from a segment without length.
    EXPECT_THAT(walker, IsAt(1, 0, Vec3(0)));
    EXPECT_THROW(PathMath::GetEndWalker({Corner, 1}), Korvan::Ecs::IndexOutOfRangeError);
    EXPECT_THROW(PathMath::GetClosestPointOnPath({Corner, 1}, {}), Korvan::Ecs::IndexOutOfRangeError);
}

TEST(PathContentTest, ANewPathStartsBesideItsObjectAndAShortOneIsRefused) {
    GameRun run;
    run.LoadObjects(R"({"name": "Parent", "position": [0, 5, 0],
                        "children": [{"name": "Path", "components": {"Path": {}}, "scale": 2}]})");
    // The default points are 1 and 2 along x in the object's own space, doubled by its scale and
    // raised by the parent's 5.
    EXPECT_THAT(FindComponent<Path>()->worldPositions, ElementsAre(Vec3(2, 5, 0), Vec3(4, 5, 0)));
    run.LoadObjects(R"({"name": "Path", "components": {"Path": {"worldPositions": [[0, 0, 0]]}}})");
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("at least two points")));
}

TEST(PathSceneTest, ItShowsTheWalksAndFollowsThePointer) {
    GizmoRun run;
    ASSERT_TRUE(run.engine->LoadScene("scenes/test-path.json"));
    // Queued before Draw, because the frame that Draw steps is the one that takes in the pointer.
    Input::QueueMove(Camera::Main()->WorldToScreenPoint({1, 0, -2}));
    run.Draw();
    EXPECT_THAT(run.Solids(Colors::Red), ElementsAre(Near(Vec3(-3, 0, -5))));
    EXPECT_THAT(run.Solids(Colors::Green), ElementsAre(Near(Vec3(-2, 0, -1))));
    EXPECT_THAT(run.Solids({1, 0, 1, 1}), ElementsAre(Near(Vec3(3, 0, -2))));
    // Without this check the loop below would pass on an empty list. The lines form a ring of
    // radius 0.5 around (1, 0, -1), one unit from the pointer's place.
    ASSERT_FALSE(run.list.debugLines.empty());
    for (const DebugLine& line : run.list.debugLines)
        EXPECT_NEAR(Distance(line.from, Vec3(1, 0, -1)), 0.5f, 0.01f);
}
