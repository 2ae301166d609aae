/*
 * Checks the spline component and the curve mathematics under it, mostly on curves whose lengths
 * and points can be worked out by hand. Points come in the pattern joint, handle, handle, joint,
 * so n curves have 3n + 1 points and neighbours share a joint. Walkers and distance queries rely
 * on the stored curve lengths, which have to follow each edit. The later tests edit one spline
 * step by step, so the order of their calls matters.
 */
#include "ecs/storage/Errors.h"
#include "game/templates/GizmoRun.h"
#include "game/templates/spline/BezierMath.h"
#include "game/templates/spline/BezierSpline.h"
#include "host/content/Instantiate.h"
#include "support/Near.h"

using namespace Host;
using namespace KorvanGame::Templates::Spline;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using Mode = BezierSpline::BezierControlPointMode;

namespace {

/// A quarter circle of radius 10, then a straight 6 whose handles lie on its joints.
const std::string Hook = R"("points": [[10, 0, 0], [10, 5.523, 0], [5.523, 10, 0], [0, 10, 0],
                                       [0, 10, 0], [-6, 10, 0], [-6, 10, 0]])";
constexpr float Quarter = 15.71f;

struct SplineTest : testing::Test, GizmoRun {
    // Gives false when the content is refused. A pose must end with a comma, since the components
    // follow it.
    bool Load(const std::string& fields, const std::string& pose = "") {
        return LoadObjects(R"({"name": "Spline", )" + pose + R"("components": {"BezierSpline": {)" + fields + "}}}");
    }

    BezierSpline& Make(const std::string& fields = "", const std::string& pose = "") {
        // The result of the load is dropped and the component found is dereferenced, so this is
        // for content that loads.
        Load(fields, pose);
        return *FindComponent<BezierSpline>();
    }

    static std::vector<float> Xs(const BezierSpline& spline) {
        std::vector<float> xs;
        for (const Vec3& point : spline.points)
            xs.push_back(point.x);
        return xs;
    }
};

} // namespace

TEST_F(SplineTest, WalkersKeepAnEvenPaceAndStopAtTheEnds) {
    const BezierSpline& spline = Make(Hook);
    EXPECT_THAT(spline.lengths, ElementsAre(FloatNear(Quarter, 0.01f), FloatNear(6, 0.001f)));
    SplineWalker walker = spline.GetStartWalker();
    // On the arc a distance i is an angle of i / 10 radians. From 16 on the walker is on the
    // straight, where x is 15.71 - i: -5.29 at 21, just short of the end at 21.71. The straight
    // starts and ends with no speed, so even steps of the curve parameter would not give even
    // distances.
    for (int i = 1; i <= 21; ++i) {
        spline.Walk(walker, 1);
        const Vec3 expected =
            i < Quarter ? 10.0f * Vec3(std::cos(i * 0.1f), std::sin(i * 0.1f), 0) : Vec3(Quarter - i, 10, 0);
        EXPECT_THAT(walker.currentPos, Near(expected, 0.02f)) << i;
        EXPECT_THAT(spline.GetPointAtDistance(i), Near(expected, 0.02f));
        // The sign is that of the way from the first walker to the second, and the start lies
        // behind. The first walker is rebuilt from its parameter alone.
        EXPECT_NEAR(spline.GetSignedDistance(spline.GetWalker(walker.t), spline.GetStartWalker()), -i, 0.02f);
    }
    const SplineWalker far = walker;
    spline.WalkBack(walker, 8);
    EXPECT_THAT(walker.currentPos, Near(spline.GetPointAtDistance(13)));
    EXPECT_NEAR(spline.Distance(far, walker), 8, 0.001f);
    spline.Walk(walker, 99);
    // The second field is the distance within the current curve, here 6, and not the 21.71 from
    // the start of the spline.
    EXPECT_THAT(walker, testing::FieldsAre(1, spline.lengths[1], Vec3(-6, 10, 0), 1));
    spline.WalkBack(walker, 99);
    EXPECT_THAT(walker, testing::FieldsAre(0, 0, Vec3(10, 0, 0), 0));
}

TEST_F(SplineTest, DistancesAreLocalAndResultsAreInTheWorldAlsoOnACopy) {
    const BezierSpline& original = Make("", R"("position": [0, 0, 9], "rotation": [0, 0, 90], "scale": 2, )");
    const BezierSpline& spline = *Instantiate(original.GetSceneObject()).GetComponent<BezierSpline>();
    // The default curve runs straight from x = 1 to x = 4. A local distance of 1.5 is x = 2.5,
    // which the scale makes 5 and the rotation turns onto y. The velocity is 3 * 2 = 6 in the same
    // way, and a parameter of 7 is held to the end, 4 * 2 = 8.
    EXPECT_THAT(spline.GetPointAtDistance(1.5f), Near(Vec3(0, 5, 9)));
    EXPECT_THAT(spline.GetVelocity(0.3f), Near(Vec3(0, 6, 0)));
    EXPECT_THAT(spline.GetPointWorld(7), Near(Vec3(0, 8, 9)));
    // Between two samples, which lie 0.1 apart in the world.
    EXPECT_THAT(spline.GetClosestPoint({3, 4.44f, 0}).currentPos, Near(Vec3(0, 4.44f, 9), 0.001f));
}

TEST_F(SplineTest, CurvesOfNoLengthArePassedOver) {
    const BezierSpline& spline = Make(R"("points": [0, 0, 0, 0, [1, 0, 0], [2, 0, 0], [3, 0, 0],
                                                    [3, 0, 0], [3, 0, 0], [3, 0, 0]])");
    // The first and the last of the three curves have no length. The walker starts on the last one
    // and must cross it to step back from 3 to 2, and a division by such a length would give no
    // number.
    SplineWalker walker = spline.GetEndWalker();
    spline.WalkBack(walker, 0);
    EXPECT_THAT(walker.currentPos, Near(Vec3(3, 0, 0)));
    spline.WalkBack(walker, 1);
    EXPECT_THAT(walker.currentPos, Near(Vec3(2, 0, 0)));
    EXPECT_THAT(spline.GetClosestPoint({0.02f, 1, 0}).currentPos, Near(Vec3(0), 0.05f));
    EXPECT_EQ(Make(R"("points": [1, 1, 1, 1])").GetClosestPoint({}).currentPos, Vec3(1));
}

TEST_F(SplineTest, TheSearchForADistanceStaysOnTheCurveInATightTurn) {
    const Vec3 points[] = {{0, 0, 0}, {3, 0, 0}, {-5, 0, 0}, {4, 0, 0}};
    const float length = BezierMath::GetLengthSimpsons(points, 0, 0, 1);
    // The curve runs along x and turns back twice, at about t = 0.18 and t = 0.61, where its speed
    // is zero. A search that divides by the speed can be thrown far off there. The length reached
    // is compared, and not t.
    for (float distance = 0; distance < length; distance += 0.002f) {
        const float t = BezierMath::GetTValueAtDistance(points, 0, distance, length);
        ASSERT_NEAR(BezierMath::GetLengthSimpsons(points, 0, 0, Clamp01(t)), distance, 0.05f);
    }
}

TEST_F(SplineTest, TheHalvesOfASplitCurveRetraceIt) {
    const Vec3 curve[] = {{0, 0, 0}, {1, 4, 0}, {5, -2, 3}, {6, 1, 1}};
    Vec3 left[4], right[4];
    BezierMath::Split(curve, left, right);
    for (const float t : {0.0f, 0.3f, 0.8f, 1.0f}) {
        // Each half has its own parameter from 0 to 1: 0.3 on the left is 0.15 on the whole curve,
        // and 0.3 on the right is 0.65.
        EXPECT_THAT(BezierMath::GetPoint(left, 0, t), Near(BezierMath::GetPoint(curve, 0, t / 2)));
        EXPECT_THAT(BezierMath::GetPoint(right, 0, t), Near(BezierMath::GetPoint(curve, 0, 0.5f + t / 2)));
    }
    EXPECT_THROW(BezierMath::GetPoint(curve, 1, 0), Korvan::Ecs::IndexOutOfRangeError);
}

TEST_F(SplineTest, HandlesFollowTheirJointAndEachOther) {
    for (const auto& [mode, after] :
         {std::pair(Mode::Free, Vec3(0, 2, 0)), {Mode::Aligned, {2, 0, 0}}, {Mode::Mirrored, {1, 0, 0}}}) {
        BezierSpline& spline = Make(R"("points": [-5, -4, [-1, 0, 0], 0, [0, 2, 0], 4, 5])");
        // Points 2, 3 and 4 are a handle, its joint and the other handle, and share one mode.
        // Setting it through point 2 keeps that handle and adjusts point 4: Aligned turns it
        // opposite at its own length of 2, Mirrored also takes over the length of 1.
        spline.SetControlPointMode(2, mode);
        EXPECT_EQ(spline.GetControlPointMode(4), mode);
        spline.SetControlPointLocal(3, {0, 0, 7});
        EXPECT_THAT(spline.points[4], Near(after + Vec3(0, 0, 7)));
        spline.SetControlPointLocal(4, {0, 0, 10});
        // Point 4 is now 3 from the joint at z = 7. Point 2 stays put when Free, keeps its length
        // of 1 when Aligned (7 - 1 = 6) and copies the 3 when Mirrored (7 - 3 = 4).
        EXPECT_EQ(spline.points[2], mode == Mode::Free ? Vec3(-1, 0, 7) : Vec3(0, 0, mode == Mode::Aligned ? 6 : 4));
        EXPECT_THROW(spline.SetControlPointMode(-1, mode), Korvan::Ecs::IndexOutOfRangeError);
    }
}

TEST_F(SplineTest, CurvesAreAddedRemovedReversedAndFlattened) {
    BezierSpline& spline = Make();
    spline.RemoveCurve(0);
    spline.AddCurve(99);
    spline.RemoveCurve(2);
    // The last curve left cannot be removed, an index past the end adds at the end, and removing a
    // curve that does not exist changes nothing.
    EXPECT_THAT(Xs(spline), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    spline.SetControlPointLocal(6, {9, 0, 0});
    spline.SetControlPointMode(0, Mode::Aligned);
    spline.AddCurve(0);
    // Moving the end from 7 to 9 took its handle from 6 to 8. The new curve 5, 6, 7 goes in behind
    // joint 4, and the old second curve now starts at 7 with its own handles 5 and 8.
    EXPECT_THAT(Xs(spline), ElementsAre(1, 2, 3, 4, 5, 6, 7, 5, 8, 9));
    EXPECT_TRUE(spline.GetControlPointMode(3) == Mode::Aligned && spline.GetControlPointMode(6) == Mode::Free);
    spline.RemoveCurve(2);
    spline.Reverse();
    // Removing the last curve took out its starting joint and both handles but kept the end at 9,
    // which the curve before it now reaches.
    EXPECT_THAT(Xs(spline), ElementsAre(9, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(spline.lengths, ElementsAre(FloatNear(5, 0.001f), FloatNear(3, 0.001f)));

    spline.SetControlPointLocal(0, {9, 4, 0});
    spline.SetSnap(true);
    spline.SetControlPointLocal(6, {0, 5, 0});
    // Nine is the plain distance in x from 9 to 0, so the heights of 4 and 5 are gone, both the
    // one set before the snap and the one set after it.
    EXPECT_NEAR(spline.totalLength, 9, 0.001f);
}

TEST_F(SplineTest, ALoopStaysClosedAndSmoothThroughEveryEdit) {
    BezierSpline& spline = Make(Hook + R"(, "modes": ["Mirrored"], "loop": true)");
    const std::function<void()> edits[] = {
        [] {},
        [&] {
            spline.SetControlPointLocal(6, {1, 2, 3});
        },
        [&] {
            spline.SetControlPointLocal(1, {4, 4, 4});
        },
        [&] { spline.AddCurve(1); },
        [&] { spline.SetControlPointMode(3, Mode::Mirrored); },
        [&] { spline.RemoveCurve(0); },
    };
    // The edits pile up on one spline, and the first, empty one checks the state after loading,
    // where the given ends lie apart. Equal velocities, not just equal directions, hold because
    // the closing joint is Mirrored. The number printed is the index of the edit.
    for (const auto& edit : edits) {
        edit();
        EXPECT_EQ(spline.points.front(), spline.points.back()) << &edit - edits;
        EXPECT_THAT(spline.GetVelocity(1), Near(spline.GetVelocity(0))) << &edit - edits;
    }
}

TEST_F(SplineTest, ContentWithBrokenOrEndlessCurvesIsRefused) {
    // In turn: no curve at all, five points where four or seven would fit, a finite but far too
    // long curve, and coordinates whose difference of 6e38 overflows a float.
    for (const char* points : {"[]", "[0, 1, 2, 3, 4]", "[0, 1, 2, 1e9]", "[0, 3e38, -3e38, 0]"}) {
        EXPECT_FALSE(Load(std::string(R"("points": )") + points));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BezierSpline"))) << points;
    }
}

TEST_F(SplineTest, TheSceneShowsEvenStepsAndLogsNoLongOne) {
    ASSERT_TRUE(engine->LoadScene("scenes/test-spline.json"));
    list.showGizmos = false; // The scene asks for them itself.
    Draw();
    ASSERT_EQ(list.debugLines.size(), 44 + 40u);
    EXPECT_THAT(Solids(Colors::Green), ElementsAre(Near(list.debugLines[20].from), Near(list.debugLines[44 + 5].from)));
    const float step = Find("Slalom").GetComponent<BezierSpline>()->totalLength / 44;
    // The first 44 lines are the steps along Slalom. Each is a chord, a little shorter than the
    // curve it spans, hence the tolerance.
    for (const DebugLine& line : std::span(list.debugLines).first(44))
        EXPECT_NEAR(Distance(line.from, line.to), step, 0.04f);
    EXPECT_THAT(infos, testing::IsEmpty());

    Find("Eight").GetTransform().SetLocalScale(Vec3(2));
    Draw();
    EXPECT_THAT(infos, testing::Contains("Error39"));
}
