/*
 * Runs the hierarchy, pose, camera and canvas helpers on one small tree, which the fixture loads
 * anew for each test. The root is moved and scaled so that local and world values differ, and one
 * child starts inactive to show which helpers reach such objects.
 */
#include "host/core/Errors.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "lib/utils/TransformExtensions.h"
#include "lib/utils/ViewExtensions.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using namespace KorvanLib;
using namespace KorvanLib::SceneObjectExtensions;
using namespace KorvanLib::TransformExtensions;
using testing::ElementsAre;

namespace {

struct ExtensionsTest : testing::Test, TestRun {
    ExtensionsTest() {
        LoadObjects(R"({"name": "Top", "position": [10, 20, 30], "scale": 2, "components": {"Button": {}}, "children": [
            {"name": "A", "children": [{"name": "A1", "components": {"Button": {}}}]},
            {"name": "B", "active": false, "components": {"Button": {}}},
            {"name": "C"}]})");
    }

    static SceneObject& Top() { return Find("Top"); }
};

} // namespace

TEST_F(ExtensionsTest, HierarchyWalksKeepTheirOrdersAndTakeInInactiveObjects) {
    KorSetLayerApplyToChildren(Top(), 7);
    std::string depthFirst;
    // A "?" would mark an object that the layer change missed, so one string checks both the order
    // and the layers. Top itself is not visited.
    KorIterateHierarchyDepthFirst(
        Top().GetTransform(), [&](SceneObject& each) { depthFirst += each.Name() + (each.Layer() == 7 ? " " : "?"); });
    EXPECT_EQ(depthFirst, "A A1 B C ");

    KorDisableChildButtons(Top());
    std::vector<std::pair<std::string, bool>> buttons;
    for (const Ref<Button> button : KorGetComponentsInChildOnly<Button>(Top()))
        buttons.emplace_back(button->GetSceneObject().Name(), button->Enabled());
    // B comes before A1, so this walk goes level by level. It lists the inactive B, whose button
    // was not disabled, and leaves out Top's own.
    EXPECT_THAT(buttons, ElementsAre(std::pair("B", true), std::pair("A1", false)));
}

TEST_F(ExtensionsTest, ChildrenAreSwitchedAndDestroyedAndComponentsAddedOnce) {
    const SceneObject& grandchild = Find("A1");
    KorDeactivateChildren(Top().GetTransform());
    // Only the direct children are switched: A1 keeps its own flag.
    EXPECT_TRUE(grandchild.ActiveSelf() && !FindObject("C"));
    KorActivateChildren(Top().GetTransform());
    EXPECT_TRUE(FindObject("B"));
    KorDestroyChildrenImmediate(Top().GetTransform());
    EXPECT_TRUE(Top().Children().empty());

    const Ref<Button> first = Top().GetComponent<Button>();
    EXPECT_EQ(&KorAddComponentOnce<Button>(Top()), first.Get());
    RemoveComponent<Button>(Top());
    Step();
    EXPECT_FALSE(first);
    KorAddComponentOnce<Button>(Top());
    EXPECT_EQ(Top().Components().size(), 1u);
}

TEST_F(ExtensionsTest, PosesAreWrittenInTheRightSpace) {
    Transform& a = Find("A").GetTransform();
    // Under Top's offset and scale, world x 12 becomes (12 - 10) / 2 = 1 locally, and z 36 becomes
    // (36 - 30) / 2 = 3.
    KorSetXZ(a, 12, 36);
    KorSetLocalY(a, 2);
    EXPECT_THAT(a.LocalPosition(), Near(Vec3(1, 2, 3)));
    // The first move takes world z from 36 to 34, the second local x from 1 to 3, which is 10 + 2
    // * 3 = 16 in the world.
    KorMoveTowards(a, {12, 24, 0}, 2);
    KorMoveTowardsLocal(a, {9, 2, 2}, 2);
    EXPECT_THAT(a.Position(), Near(Vec3(16, 24, 34)));
    KorSetLocalScaleYZ(a, 3, 4);
    EXPECT_EQ(a.LocalScale(), Vec3(1, 3, 4));
    KorRotateTowards(a, Euler({0, 90, 0}), 30);
    EXPECT_THAT(a.Rotation(), Near(Euler({0, 30, 0})));

    KorReset(a);
    // The reset is in world space: a zero local position would give Top's (10, 20, 30).
    EXPECT_THAT(a.Position(), Near(Vec3(0)));
    EXPECT_EQ(a.LossyScale(), Vec3(2));
}

TEST_F(ExtensionsTest, CamerasAndCanvasesTellTheirExtent) {
    Camera& camera = CreateObject("Eye").AddComponent<Camera>();
    camera.fieldOfView = 90;
    camera.GetTransform().SetPosition({1, 2, -10});
    EXPECT_THAT(CameraExtensions::KorBottomLeft(camera), Near(Vec2(1, 2)));
    EXPECT_NEAR(CameraExtensions::KorSize(camera).y, 1, 0.01f);
    // At 90 degrees and 10 units from z = 0, half the visible height is 10, so the upper edge is
    // at y = 2 + 10 = 12.
    EXPECT_TRUE(CameraExtensions::KorContainsPoint(camera, {1, 11.5f}));
    EXPECT_FALSE(CameraExtensions::KorContainsPoint(camera, {1, 12.5f}));

    EXPECT_THROW(KorUiTransform(Top()), InvalidCastError);
    const Canvas& canvas = Top().AddComponent<Canvas>();
    EXPECT_EQ(CanvasExtensions::KorSizeDelta(canvas), canvas.Size());
}
