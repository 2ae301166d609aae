/*
 * Checks the lines that the debug shapes draw and the text that the log helpers join. Each drawing
 * test issues its calls, then takes the collected lines and compares end points or totals. The
 * last test follows the helper object through a scene load and its destruction.
 */
#include "lib/debug/KorDebug.h"

#include "host/render/DebugDraw.h"
#include "lib/debug/KorvanDebugHelper.h"
#include "lib/structures/Vector2i.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using namespace KorvanLib::DebugUtils;
using testing::ElementsAre;

namespace {

struct KorDebugTest : testing::Test, TestRun {
    std::vector<DebugLine> TakeLines() {
        // Copied before the step, which clears the lines so that the next drawing starts from
        // none.
        const std::vector<DebugLine> lines = DebugDraw::Lines();
        Step();
        return lines;
    }

    static auto Line(Vec3 from, Vec3 to) { return testing::FieldsAre(Near(from), Near(to), Colors::Red, 0); }
};

} // namespace

TEST_F(KorDebugTest, FansSweepAboutTheUpAxis) {
    KorDebug::DrawFieldOfView({}, Axis::Forward, 90, 1, 2, Colors::Red, 0, 2);
    // Two steps give three rays, at -90, 0 and 90 degrees from forward, each 2 long.
    EXPECT_THAT(TakeLines(),
                ElementsAre(Line({-1, 0, -1}, {-3, 0, -1}), Line({}, {0, 0, 2}), Line({1, 0, -1}, {3, 0, -1})));
    KorDebug::DrawArch({}, Axis::Forward, 30, 90, 2, Colors::Red, 0, 0);
    KorDebug::DrawArch({}, Axis::Forward, 30, 90, 2, Colors::Red, 0, -1);
    // The two calls together leave one line, at the end angle: 90 degrees from forward is right.
    EXPECT_THAT(TakeLines(), ElementsAre(Line({}, {2, 0, 0})));
}

TEST_F(KorDebugTest, ShapesHaveTheirEdges) {
    KorDebug::DrawCircleOnPlane({0, 0, 5}, Axis::Back, 2, Colors::Red, 0, 2);
    // With two segments the circle collapses into one line there and one back.
    EXPECT_THAT(TakeLines(), ElementsAre(Line({0, 2, 5}, {0, -2, 5}), Line({0, -2, 5}, {0, 2, 5})));
    KorDebug::DrawSphere({}, 1, Colors::Red);
    KorDebug::DrawCross({}, 1, Colors::Red);
    EXPECT_EQ(TakeLines().size(), 45 + 3u);

    KorDebug::DrawCube({9, 0, 0}, {1, 2, 3}, Euler({0, 90, 0}), Colors::Red);
    Vec3 extent;
    for (const DebugLine& line : TakeLines())
        extent += glm::abs(line.to - line.from);
    // Each direction has four edges, and the quarter turn about y swaps the sizes of x and z.
    // Differences cancel the centre.
    EXPECT_THAT(extent, Near(4.0f * Vec3(3, 2, 1)));
}

TEST_F(KorDebugTest, LogsJoinTheirPieces) {
    KorDebug::Log("a", 1, nullptr, 0.1f, true, Vec2(1, 2), KorvanLib::DataStructures::Vector2i(3, 4));
    KorDebug::Log(nullptr, "lost");
    KorDebug::Log();
    KorDebug::LogLayerMask({0x80000001});
    // A null among the pieces becomes empty text, but a null in front empties the message. The
    // mask has bits 0 and 31, and the unnamed layer still gets its separator.
    EXPECT_THAT(infos, ElementsAre("a, 1, , 0.1, true, (1, 2), (3,4)", "", "", "Default, , "));
}

TEST_F(KorDebugTest, TheHelperOutlivesScenesAndIsMadeAgainWhenDestroyed) {
    const Ref<Component> helper = KorDebug::Helper();
    LoadObjects("");
    EXPECT_EQ(&KorDebug::Helper(), helper.Get());
    DestroyImmediate(Find("Korvan Debug Helper"));
    EXPECT_TRUE(KorDebug::Helper().IsActiveAndEnabled());
}
