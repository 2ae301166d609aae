/*
 * Loads small scenes from JSON text, runs the engine frame by frame and checks what reaches the
 * DrawList: meshes, bones, flat triangles and debug lines. Load puts a camera and a sun in front
 * of the objects under test, and Draw then steps the engine with the fixture's one list. The
 * expected numbers follow from that camera, 10 units away from the plane z = 0.
 */
#include "host/content/ComponentTypes.h"
#include "host/content/Instantiate.h"
#include "host/core/Random.h"
#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/Gizmos.h"
#include "host/render/Graphics.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;

namespace {

struct Marker : Component {
    void OnDrawGizmos() override {
        Gizmos::SetColor(Colors::Green);
        Gizmos::DrawWireCube(Vec3(0), Vec3(2));
        Gizmos::DrawSphere(Vec3(0), 1);
    }
};

struct DrawingTest : testing::Test, TestRun {
    DrawingTest() : TestRun([](ComponentTypes& types) { types.Add<Marker>(); }) {}

    /// At z = 0 the camera sees from y = -10 to 10. The sun shines straight down.
    void Load(const std::string& objects) {
        // Half of the 90 degree view spans tan(45) * 10 = 10 units at z = 0. The text ends in a
        // comma, so `objects` goes on with the same list.
        ASSERT_TRUE(LoadObjects(R"({"name": "Camera", "position": [0, 0, -10], "components": {
            "Camera": {"fieldOfView": 90}, "Lighting": {"sunDirection": [0, -1, 0], "shadowRange": [9, 11]}}},)" +
                                objects));
    }

    static std::string Cube(const std::string& position, const std::string& renderer = "") {
        return R"({"name": "Cube", "position": )" + position +
               R"(, "components": {"MeshFilter": {"mesh": {"parts": [{}]}}, "MeshRenderer": {)" + renderer + "}}}";
    }

    void Draw() { engine->Step(frameTime, &list); }

    DrawList list;
};

} // namespace

TEST_F(DrawingTest, TheCamerasMappingsAgreeAndANarrowScreenKeepsItsWidth) {
    Load(R"({"name": "Empty"})");
    const Camera& camera = *Camera::Main();
    // The right edge is at 10 * 540 / 960 = 5.625. The taller screen keeps that half width, so the
    // half height grows to 5.625 * 1200 / 540 = 12.5.
    EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 10}), Near(Vec3(5.625f, 10, 0)));
    Screen::Current().height = 1200;
    EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 10}), Near(Vec3(5.625f, 12.5f, 0)));

    camera.GetTransform().SetRotation(Euler({20, 130, 10}));
    const Ray ray = camera.ScreenPointToRay({135, 900});
    const Vec3 point = ray.origin + ray.direction * 7.0f;
    EXPECT_THAT(Vec2(camera.WorldToViewportPoint(point)), Near(Vec2(0.25f, 0.75f)));
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
    EXPECT_THAT(Vec2(clip) / clip.w, Near(Vec2(-0.5f, 0.5f)));
    const auto sees = [&](Vec3 at) { return camera.FrustumPlanes().Touches({camera.ViewportToWorldPoint(at), {}}); };
    EXPECT_TRUE(sees({0.01f, 0.99f, 5}));
    EXPECT_FALSE(sees({-0.01f, 0.5f, 5}) || sees({0.5f, 1.01f, 5}) || sees({0.5f, 0.5f, 0.2f}));
}

TEST_F(DrawingTest, ListsWhatIsSeenAndWhatOnlyThrowsAShadowIntoView) {
    // Three of the seven cubes are listed: one in view, one at 13 that only casts its shadow, and
    // the half transparent one, which casts none.
    Load(Cube("[0, 0, 0]") + "," + Cube("[0, 13, 0]") + "," + Cube("[0, 15, 0]") + "," +
         Cube("[0, 13, 0]", R"("castsShadows": false)") + "," + Cube("[0, 0, 0]", R"("enabled": false)") + "," +
         Cube("[0, 0, 0]", R"("materials": [{"color": "#ffffff80"}])") + "," +
         R"({"name": "Nothing", "scale": 0, "children": [)" + Cube("[0, 0, 0]") + "]}");
    Draw();
    std::vector<std::pair<bool, bool>> passes;
    for (const MeshDraw& draw : list.meshes)
        passes.emplace_back(draw.inView, draw.castsShadow);
    EXPECT_EQ(passes, (decltype(passes){{true, true}, {false, true}, {true, false}}));
    // The flags above hold four trues, each a draw of 12 triangles. One more draw of a single
    // triangle is counted beside them.
    EXPECT_EQ(list.DrawCallCount(), 1 + 4);
    EXPECT_EQ(list.TriangleCount(), 1 + 4 * 12);
}

TEST_F(DrawingTest, QueuedMeshesLastOneFrameAndGizmosShowOnlyWhenAskedFor) {
    Load(
        R"({"name": "Marker", "components": {"Marker": {}, "MeshFilter": {"mesh": {"parts": [{}, {"subMesh": 1}]}}}})");
    const auto mesh = FindComponent<MeshFilter>()->mesh;
    EXPECT_THROW(Graphics::DrawMesh(mesh, Mat4(1), nullptr, 0, 2), std::out_of_range);
    Graphics::DrawMesh(mesh, Mat4(1), nullptr, 0, 1);
    Graphics::DrawMeshNow(mesh, Mat4(1), {});
    DebugDraw::Line(Vec3(0), Vec3(1));
    DebugDraw::Line(Vec3(0), Vec3(1), Colors::Red, 1.5f * frameTime);
    Draw();
    EXPECT_EQ(list.meshes.size(), 3u);
    EXPECT_TRUE(list.debugLines.empty());

    list.showGizmos = true;
    Draw();
    // This is the gizmo's sphere, as the queued meshes are gone. The red line lasts 1.5 frames and
    // so joins the cube's 12 edges; the other line ended with the first frame.
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].material.color.color, Colors::Green);
    EXPECT_EQ(list.debugLines.size(), 1u + 12);
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsOwnBonesWhereverTheRendererIs) {
    Load(R"({"name": "Body", "position": [100, 0, 0], "components": {"SkinnedMeshRenderer": {"mesh": {
        "bones": [{"name": "LeftArm", "position": [-1, 0, 0], "mirror": true},
                  {"name": "LeftHand", "position": [-2, 0, 0], "mirror": true}],
        "parts": [{"shape": "Capsule", "from": [-1, 0, 0], "to": [-3, 0, 0], "radius": 0.1, "mirror": true,
                   "bones": ["LeftArm", "LeftHand"]}]}}},
        "children": [{"name": "LeftArm", "position": [-1, 0, 0]}, {"name": "LeftHand", "position": [-2, 0, 0]},
                     {"name": "RightArm", "position": [1, 0, 0]}, {"name": "RightHand", "position": [2, 0, 0]}]})");
    const Transform& copy = Instantiate(Find("Body")).GetTransform();
    // The mirrored arm ends at x = 3. A quarter turn about the hand at x = 2 swings that end to
    // (2, 1), so with the radius of 0.1 the bounds reach 2.1 and 1.1.
    copy.FindChild("RightHand")->SetRotation(Euler({0, 0, 90}));
    const Bounds baked = copy.GetSceneObject().GetComponent<SkinnedMeshRenderer>()->BakeMesh()->bounds;
    EXPECT_THAT(baked.Min(), Near(Vec3(-3.1f, -0.1f, -0.1f), 0.01f));
    EXPECT_THAT(baked.Max(), Near(Vec3(2.1f, 1.1f, 0.1f), 0.01f));

    // The mesh point (-3, 0, 0) lies 1 left of the hand's rest place at -2, so with the hand at
    // the world's origin it must land at -1.
    copy.FindChild("LeftHand")->SetPosition(Vec3(0));
    Draw();
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_THAT(MultiplyPoint(list.bones.at(list.meshes[0].firstBone + 1), {-3, 0, 0}), Near(Vec3(-1, 0, 0)));

    DestroyImmediate(copy.FindChild("RightArm")->GetSceneObject());
    Draw();
    EXPECT_TRUE(list.meshes.empty());
}

TEST_F(DrawingTest, ALineIsARibbonThatFacesTheCamera) {
    Load(R"({"name": "Line", "position": [5, 5, 5], "components": {
        "LineRenderer": {"positions": [[0, -1, 0], [0, 1, 0]], "startWidth": 1, "endWidth": 0.5}}})");
    Draw();
    ASSERT_EQ(list.flatTriangles.size(), 6u);
    // Half of each width lies on either side: 0.5 at y = -1 and 0.25 at y = 1. The object's own
    // place at (5, 5, 5) does not shift the line.
    for (const FlatVertex& corner : list.flatTriangles)
        EXPECT_THAT(glm::abs(corner.position), Near(Vec3(corner.position.y < 0 ? 0.5f : 0.25f, 1, 0)));
}

TEST_F(DrawingTest, ParticlesAreThrownOverTheirDurationAndLeaveTheGamesNumbersAlone) {
    Load(R"({"name": "Fountain", "components": {"ParticleSystem": {
        "count": 40, "duration": 1, "lifetime": 2, "spread": 30}}})");
    ParticleSystem& fountain = *FindComponent<ParticleSystem>();
    // A copy, which keeps the state of this moment; equal next values at the end show that the
    // particles drew nothing from the shared generator.
    Random untouched = Random::Shared();
    Step();
    EXPECT_FALSE(fountain.IsPlaying());
    fountain.Play();
    // Half of the 40 are out by now. At 1.5 seconds all are, and none has lived its 2 seconds; at
    // 3.1 even the last has ended.
    Wait(0.5f);
    EXPECT_NEAR(fountain.ParticleCount(), 20, 1);
    Wait(1);
    Draw();
    EXPECT_EQ(fountain.ParticleCount(), 40);
    ASSERT_FALSE(list.flatTriangles.empty());
    for (const FlatVertex& corner : list.flatTriangles)
        EXPECT_LT(Angle(corner.position, Axis::Up), 36);
    Wait(1.6f);
    EXPECT_FALSE(fountain.IsPlaying());
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}
