/*
 * Runs the timer, destroy, parent and simple mesh systems on small levels written as JSON, and
 * checks the entities after a counted number of steps. Each test loads a level with just the
 * system or systems it needs, sets up components by hand and then steps the engine. The counts
 * matter, because an effect may be due in one update and not yet in the one before.
 */
#include "bridge/EntityExtensions.h"
#include "bridge/systems/CallLaterSystem.h"
#include "bridge/systems/DestroySystem.h"
#include "bridge/systems/ParentSystem.h"
#include "bridge/systems/SimpleMeshRenderingSystem.h"
#include "host/input/Input.h"
#include "host/render/DrawList.h"
#include "support/TestLevel.h"

using namespace Bridge;
using namespace Host;
using Korvan::Ecs::Entity;
using testing::ElementsAre;

namespace {

const std::string Eye = R"({"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90}}})";

struct UtilitySystemsTest : TestLevel {
    static Entity CallLater(float timer, std::function<void(Entity)> action) {
        const Entity entity = GameWorld().NewEntity();
        entity.AddComponent<CallLaterComp>() = {timer, std::move(action)};
        return entity;
    }
};

} // namespace

TEST_F(UtilitySystemsTest, TimersFireOneUpdateAfterTheyRunOut) {
    LoadLevel<CallLaterSystem, DestroySystem>(
        R"({"name": "Brief", "components": {"SceneObjectEntity": {}, "DestroyLaterSerialized": {"lifeTime": 0.45}}})");
    // With frames of 0.1 the fifth step takes 0.45 down to -0.05, and the sixth finds the timer
    // run out and acts on it. Five steps must therefore leave everything in place.
    frameTime = 0.1f;
    std::vector<Entity> called;
    const Entity caller = CallLater(0.45f, [&](Entity entity) { called.push_back(entity); });
    // A timer without an action has to go away without a call, since calling an empty
    // std::function throws.
    const Entity silent = CallLater(0, nullptr);
    Step(5);
    EXPECT_TRUE(FindObject("Brief") && called.empty());
    Step();
    EXPECT_FALSE(FindObject("Brief") || caller.HasComponent<CallLaterComp>() || silent.HasComponent<CallLaterComp>());
    EXPECT_THAT(called, ElementsAre(caller));
}

TEST_F(UtilitySystemsTest, AnActionMayDestroyEntitiesAndGrowItsOwnPool) {
    LoadLevel<CallLaterSystem>();
    std::vector<std::string> said;
    Entity victim;
    // The victim is captured by reference because it gets its value only after this action is
    // queued. The word lives in the action's own captures, so reading it last shows that the
    // action outlasts both its entity and the growth of the pool.
    CallLater(0, [&, word = std::string(100, 'x')](Entity self) {
        self.Destroy();
        victim.Destroy();
        for (int i = 0; i < 200; ++i)
            CallLater(0, [&](Entity) { said.push_back("later"); });
        said.push_back(word);
    });
    victim = CallLater(0, [&](Entity) { said.push_back("victim"); });
    Step();
    EXPECT_THAT(said, ElementsAre(std::string(100, 'x')));
    // The 200 actions queued during the first step run only now, which makes 1 + 200 entries.
    Step(2);
    EXPECT_EQ(said.size(), 201u);
}

TEST_F(UtilitySystemsTest, OnlyABoxWhollyOutOfViewIsDestroyed) {
    const auto box = [](const std::string& name, const std::string& y) {
        return R"(, {"name": ")" + name + R"(", "position": [0, )" + y + R"(, 0], "components": {
            "SceneObjectEntity": {}, "DestroyOutOfScreenSerialized": {"boundSize": [1, 2, 0]}}})";
    };
    // At 90 degrees a camera 10 units away sees up to y = 10. The boxes are 2 high, so Edge spans
    // 9.9 to 11.9 and still reaches into view, while Beyond starts at 10.1.
    LoadLevel<DestroySystem>(Eye + box("Edge", "10.9") + box("Beyond", "11.1"));
    SceneObject& eye = Find("Eye");
    // Without an active camera nothing counts as out of view, so even Beyond has to stay.
    eye.SetActive(false);
    Step();
    EXPECT_TRUE(FindObject("Beyond"));
    eye.SetActive(true);
    Step();
    EXPECT_TRUE(FindObject("Edge") && !FindObject("Beyond"));
}

TEST_F(UtilitySystemsTest, ChildrenFollowTheirParentsAndGoWithThem) {
    LoadLevel<ParentSystem>(R"({"name": "Parent", "position": [1, 0, 0], "rotation": [0, 0, 90], "scale": 2,
                                "components": {"SceneObjectEntity": {}}})");
    const Quat tilt = Euler({90, 0, 0});
    const Entity children[] = {SceneObjectEntity::CreateEntity(GameWorld()),
                               SceneObjectEntity::CreateEntity(GameWorld())};
    // The offset Axis::Right is scaled to 2, turned to point up and added to the parent's (1, 0,
    // 0), which gives (1, 2, 0). One child names its parent by entity and the other by transform,
    // with the same result.
    children[0].AddComponent<ParentComp>() = {EntityOf("Parent"), Axis::Right, tilt};
    children[1].AddComponent<ParentTransformComp>() = {TransformOf("Parent"), Axis::Right, tilt};
    Step();
    for (const Entity child : children) {
        EXPECT_THAT(GetTransform(child).Position(), Near(Vec3(1, 2, 0)));
        EXPECT_THAT(GetTransform(child).Rotation(), Near(Euler({0, 0, 90}) * tilt));
    }
    EntityOf("Parent").Destroy();
    Step(2);
    EXPECT_FALSE(children[0].IsAlive() || children[1].IsAlive());
}

TEST_F(UtilitySystemsTest, ASimpleMeshMovesOnlyWhenMarkedAndHidesUnderSpace) {
    LoadLevel<SimpleMeshRenderingSystem>(Eye);
    auto& renderer = GameWorld().NewEntity().AddComponent<SimpleMeshRendererComp>();
    renderer.mesh =
        Content::Current().Asset<Mesh>(folder.Write("ball.json", R"({"parts": [{"shape": "Sphere", "radius": 1}]})"));
    renderer.pos = Axis::Up;
    renderer.scale = Vec3(1);
    const auto drawn = [&] {
        DrawList list;
        engine->Step(frameTime, &list);
        std::vector<Vec3> places;
        for (const MeshDraw& draw : list.meshes)
            places.emplace_back(draw.matrix[3]);
        return places;
    };
    // The position is Axis::Up already, but the mesh stays at the origin until the change is
    // marked. The system clears the mark once it has taken the change over.
    EXPECT_THAT(drawn(), ElementsAre(Vec3(0)));
    renderer.changed = true;
    EXPECT_THAT(drawn(), ElementsAre(Axis::Up));
    EXPECT_FALSE(renderer.changed);
    Input::QueueKey(Key::Space, true);
    EXPECT_THAT(drawn(), ElementsAre());
}
