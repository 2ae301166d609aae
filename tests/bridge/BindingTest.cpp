#include "bridge/EntityExtensions.h"
#include "bridge/PoolManager.h"
#include "bridge/authoring/SerializedComponent.h"
#include "bridge/components/LifetimeComps.h"
#include "bridge/components/TransformComp.h"
#include "host/core/Errors.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/RectTransform.h"
#include "support/TestLevel.h"

using namespace Bridge;
using namespace Host;
using Korvan::Ecs::Entity;
using testing::ElementsAre;

namespace {

struct PartnerComp {
    Entity partner;
};

struct PartnerSerialized final : SerializedComponent {
    void AddComponent(Entity entity, Korvan::Ecs::World&) override {
        EXPECT_TRUE(entity.HasComponent<TransformComp>());
        entity.AddComponent<PartnerComp>().partner = partner->entity;
    }
    void Fields(FieldVisitor& visit) override { visit("partner", partner); }

    Ref<SceneObjectEntity> partner;
};

struct BindingTest : TestLevel {
    BindingTest()
        : TestLevel([](ComponentTypes& types) {
              RegisterBridgeComponents(types);
              types.Add<PartnerSerialized>();
          }) {}

    const SceneObject& crate = Template("crate.json", R"({"name": "Crate", "position": [1, 2, 3],
        "components": {"SceneObjectEntity": {}, "DestroyLaterSerialized": {"lifeTime": 4}},
        "children": [{"name": "Lid", "components": {"SceneObjectEntity": {}, "PartnerSerialized": {"partner": "Crate"}}},
                     {"name": "Spare", "active": false, "components": {"SceneObjectEntity": {}}}]})");
};

} // namespace

TEST_F(BindingTest, ALevelBindsItsActiveObjectsAsOneBatch) {
    ASSERT_TRUE(LoadLevel(R"(
        {"name": "A", "components": {"SceneObjectEntity": {}, "PartnerSerialized": {"partner": "B", "enabled": false},
                                     "DestroyLaterSerialized": {"add": false}},
         "children": [{"name": "Unbound", "components": {"DestroyOutOfScreenSerialized": {}}}]},
        {"name": "Asleep", "active": false, "components": {"SceneObjectEntity": {}}},
        {"name": "B", "components": {"SceneObjectEntity": {},
                                     "DestroyLaterSerialized": [{"lifeTime": 1}, {"lifeTime": 2}]}})"));
    const Entity a = EntityOf("A");
    EXPECT_EQ(GameWorld().EntitiesData().numberOfItems, 2);
    EXPECT_EQ(a.GetComponent<PartnerComp>().partner, EntityOf("B"));
    EXPECT_FALSE(a.HasComponent<DestroyLaterComp>() || a.HasComponent<DestroyOutOfScreenComp>());
    EXPECT_EQ(EntityOf("B").GetComponent<DestroyLaterComp>().lifeTime, 2);
}

TEST_F(BindingTest, TheCreationFamilyPosesAndBinds) {
    LoadLevel();
    auto& world = GameWorld();
    const Quat turn = Euler({0, 0, 30});
    const Entity given = world.NewEntity();
    SceneObjectEntity::CreateEntity(world, given, crate);
    const std::tuple<Entity, Vec3, Quat> cases[] = {
        {given, {1, 2, 3}, NoRotation},
        {SceneObjectEntity::CreateEntity(world, crate), {1, 2, 3}, NoRotation},
        {SceneObjectEntity::CreateEntity(world, crate, Axis::Up, turn), Axis::Up, turn},
        {SceneObjectEntity::CreateEntityPooled(world, crate), {1, 2, 3}, NoRotation},
        {SceneObjectEntity::CreateEntityPooled(world, crate, Axis::Left, turn), Axis::Left, turn},
    };
    for (const auto& [entity, position, rotation] : cases) {
        EXPECT_THAT(GetTransform(entity).Position(), Near(position));
        EXPECT_THAT(GetTransform(entity).Rotation(), Near(rotation));
        EXPECT_TRUE(GetSceneObject(entity).ActiveInHierarchy());
        EXPECT_EQ(entity.GetComponent<DestroyLaterComp>().lifeTime, 4);
        EXPECT_TRUE(GetFirstChildSceneObject(entity).GetComponent<SceneObjectEntity>()->entity.IsNull());
    }

    const SceneObject& bare = Template("bare.json", R"({"name": "Bare"})");
    EXPECT_THROW(SceneObjectEntity::CreateEntity(world, bare), Host::NullReferenceError);
    EXPECT_THAT([&] { SceneObjectEntity::CreateEntityPooled(world, bare); },
                testing::ThrowsMessage<Host::NullReferenceError>(testing::HasSubstr("Bare")));
    EXPECT_THROW(SceneObjectEntity::CreateEntityRecursive(world, bare), std::out_of_range);
}

TEST_F(BindingTest, RecursiveCreationBindsTheActiveHierarchy) {
    LoadLevel();
    const Entity root = SceneObjectEntity::CreateEntityRecursive(GameWorld(), crate);
    const Entity lid = EntityOf("Lid");
    EXPECT_EQ(GameWorld().EntitiesData().numberOfItems, 2);
    EXPECT_EQ(lid.GetComponent<PartnerComp>().partner, root);
    EXPECT_EQ(&GetParentSceneObject(lid), &GetSceneObject(root));
    EXPECT_FALSE(GetParentTransform(root));

    std::vector<std::string> children;
    for (const Transform& child : GetChildren(root))
        children.push_back(child.GetSceneObject().Name());
    EXPECT_THAT(children, ElementsAre("Lid", "Spare"));
    EXPECT_THROW(GetFirstChildTransform(lid), std::out_of_range);
    EXPECT_THROW(GetUiTransform(lid), InvalidCastError);
}

TEST_F(BindingTest, AnEntityOwnsItsObjectUntilUnbound) {
    LoadLevel();
    const auto [destroyed, unbound, bereft] =
        std::array{SceneObjectEntity::CreateEntity(GameWorld()), SceneObjectEntity::CreateEntity(GameWorld()),
                   SceneObjectEntity::CreateEntity(GameWorld())};
    const Ref<SceneObject> gone = GetSceneObject(destroyed);
    const Ref<SceneObject> kept = GetSceneObject(unbound);
    destroyed.Destroy();
    SceneObjectEntityExtensions::Unbind(unbound);
    Destroy(GetSceneObject(bereft));
    Step(2);
    bereft.Destroy();
    EXPECT_FALSE(gone || unbound.IsAlive());
    EXPECT_TRUE(kept && kept->Components().empty());
}

TEST_F(BindingTest, APoolHandsOutTheLastReleasedViewThatStillExists) {
    LoadLevel();
    const auto take = [&] { return SceneObjectEntity::CreateEntityPooled(GameWorld(), crate); };
    std::vector<Ref<SceneObject>> views;
    for (const Entity entity : {take(), take(), take()}) {
        views.push_back(GetSceneObject(entity));
        entity.Destroy();
    }
    Destroy(views[2]);
    Step();
    EXPECT_FALSE(views[1]->ActiveSelf());
    EXPECT_EQ(views[1]->GetComponent<SceneObjectEntity>()->entity, Entity::Null);
    EXPECT_EQ(&GetSceneObject(take()), views[1].Get());
    EXPECT_EQ(&GetSceneObject(take()), views[0].Get());
    EXPECT_EQ(Find("POOL - Crate").Children().size(), 3u);
    EXPECT_TRUE(Find("POOL - Crate").Components().empty());
}

TEST_F(BindingTest, PoolsGoByTemplateAndOnlyUiGetsACanvas) {
    LoadLevel();
    const SceneObject& badge =
        Template("badge.json", R"({"name": "Crate", "components": {"RectTransform": {}, "SceneObjectEntity": {}}})");
    EXPECT_NE(&PoolManager::GetPool(crate), &PoolManager::GetPool(badge));
    const Entity entity = SceneObjectEntity::CreateEntityPooled(GameWorld(), badge);
    EXPECT_EQ(&GetUiTransform(entity).GetSceneObject(), &GetSceneObject(entity));
    EXPECT_EQ(GetParentSceneObject(entity).GetComponent<CanvasScaler>()->referenceResolution, Vec2(1920, 1080));
}

TEST_F(BindingTest, AViewThatOutlivesItsPoolIsDestroyed) {
    LoadLevel();
    const Entity entity = SceneObjectEntity::CreateEntityPooled(GameWorld(), crate);
    const Ref<SceneObject> view = GetSceneObject(entity);
    Destroy(PoolManager::Instance()->GetSceneObject());
    Step(2);
    entity.Destroy();
    Step();
    EXPECT_FALSE(view);
}

TEST_F(BindingTest, TeardownTakesEveryBoundObjectAndLeavesDeadHandles) {
    for (const bool wholeScene : {true, false}) {
        LoadLevel();
        EXPECT_FALSE(PoolManager::InstanceExists());
        const Entity pooled = SceneObjectEntity::CreateEntityPooled(GameWorld(), crate);
        const Entity nested = SceneObjectEntity::CreateEntityRecursive(GameWorld(), crate);
        const Ref<SceneObject> kept = GetSceneObject(nested);
        Scene::Current().KeepAcrossLoads(*kept);
        if (wholeScene)
            LoadObjects("");
        else
            Destroy(Find("Controller"));
        Step(2);
        EXPECT_FALSE(kept || FindObject("Crate") || pooled.IsAlive() || nested.IsAlive());
    }
}
