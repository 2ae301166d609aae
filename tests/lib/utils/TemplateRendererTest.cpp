/*
 * Draws a template's meshes without placing an instance in the scene and inspects the draw list of
 * the next frame. The toy template mixes a skinned mesh, a mesh of three sub-meshes and children
 * that must draw nothing. The tests then swap the renderer's template to see which ways of drawing
 * follow the change.
 */
#include "lib/utils/TemplateRenderer.h"

#include "host/content/Content.h"
#include "host/render/DrawList.h"
#include "host/scene/Behaviour.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using KorvanLib::Utils::TemplateRenderer;

namespace {

// The test must set draw before gizmos are shown, since calling an empty std::function throws.
struct Preview final : Behaviour {
    std::function<void()> draw;

    void OnDrawGizmos() override { draw(); }
};

struct TemplateRendererTest : testing::Test, TestRun {
    TemplateRendererTest() { LoadObjects(R"({"name": "Eye", "position": [0, 0, -50], "components": {"Camera": {}}})"); }

    SceneObject& Template(const std::string& name, std::string_view json) {
        return Content::Current().Template(folder.Write(name, json));
    }

    // Steps the engine once, which fills the list with what was queued before the call. The
    // reference is to the shared list, so the next call changes what it shows.
    const std::vector<MeshDraw>& Frame() {
        engine->Step(frameTime, &list);
        return list.meshes;
    }

    static Vec3 Center(const MeshDraw& draw) { return MultiplyPoint(draw.matrix, draw.mesh->bounds.center); }

    DrawList list;
    SceneObject& toy =
        Template("toy.json", R"({"name": "Toy", "position": [5, 5, 5], "rotation": [0, 0, 90], "scale": 2,
        "components": {"SkinnedMeshRenderer": {"mesh": {"bones": [{"name": "Bone"}],
                                                        "parts": [{"shape": "Box", "bones": ["Bone"]}]}}},
        "children": [
            {"name": "Bone", "position": [0, 1, 0]},
            {"name": "Three", "position": [1, 0, 0], "components": {
                "MeshFilter": {"mesh": {"parts": [{"shape": "Box"}, {"shape": "Box", "subMesh": 1},
                                                  {"shape": "Box", "subMesh": 2}]}},
                "MeshRenderer": {"materials": [{"gloss": 0.25}, {"gloss": 0.5}]}}},
            {"name": "NoMesh", "components": {"MeshFilter": {}, "MeshRenderer": {}}},
            {"name": "NoRenderer", "components": {"MeshFilter": {"mesh": {"parts": [{"shape": "Box"}]}}}},
            {"name": "Hidden", "active": false,
             "components": {"MeshFilter": {"mesh": {"parts": [{"shape": "Box"}]}}, "MeshRenderer": {}}}]})");
};

} // namespace

TEST_F(TemplateRendererTest, PlainPiecesThenSkinnedOnesAreDrawnWhereAnInstanceWouldBe) {
    TemplateRenderer(toy).DrawMesh({0, 0, 3}, NoRotation, Vec3(1), 4);
    const auto& draws = Frame();
    ASSERT_EQ(draws.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(draws[i].subMesh == i && draws[i].layer == 4);
        // There are three sub-meshes but two materials, so the last material serves the third as
        // well.
        EXPECT_EQ(draws[i].material.gloss, i == 0 ? 0.25f : 0.5f);
        // The given pose replaces the root's position and rotation but multiplies its scale: the
        // child at x = 1 lands at 1 * 2 = 2, with z = 3 from the call. Had the root's 90 degrees
        // been kept, it would lie on the y axis.
        EXPECT_THAT(Center(draws[i]), Near(Vec3(2, 0, 3)));
    }
    EXPECT_THAT(Center(draws[3]), Near(Vec3(0, 2, 3)));
}

TEST_F(TemplateRendererTest, OnlyGizmosNoticeAnotherTemplateByThemselves) {
    TemplateRenderer renderer(toy);
    renderer.objectTemplate =
        Template("box.json", R"({"name": "Box", "children": [{"name": "Off", "position": [10, 0, 0],
        "components": {"MeshFilter": {"mesh": {"parts": [{"shape": "Box"}]}}, "MeshRenderer": {}}}]})");
    Material ghost;
    ghost.glow = 1;
    renderer.DrawMeshNow({}, NoRotation, Vec3(1), ghost);
    // Nine draws of the plain mesh and one of the skinned mesh are still the toy's, although
    // objectTemplate already names the box.
    ASSERT_EQ(Frame().size(), 3 * 3 + 1u);
    EXPECT_EQ(list.meshes[0].material.glow, 1);

    list.showGizmos = true;
    CreateObject("Preview").AddComponent<Preview>().draw = [&] {
        renderer.DrawGizmos({0, 1, 0}, NoRotation, Vec3(1), Colors::Red);
    };
    // The earlier draws are not repeated, so the box drawn by the gizmo is alone in the list.
    ASSERT_EQ(Frame().size(), 1u);
    EXPECT_THAT(Center(list.meshes[0]), Near(Vec3(9, 1, 0)));
}
