/*
 * Checks entity handles, component access and teardown of a world, above all in cases where a
 * stale handle could touch something that has replaced its target. Indices are reused, so a handle
 * carries a generation that tells the old entity from its heir. A component whose reset runs a
 * stored action lets the tests observe when resets happen and change the world in the middle of
 * one.
 */
#include "ecs/Ecs.h"
#include "ecs/world/DebugNameComp.h"
#include "ecs/world/SampleComponents.h"

#include <gmock/gmock.h>

#include <optional>

namespace Korvan::Ecs {
namespace {

using namespace Samples;
using testing::ElementsAre;

struct OnReset : IComponentCustomReset<OnReset> {
    static void CustomReset(OnReset& comp) {
        // A component without an action is reset too, and calling an empty function would raise.
        if (comp.action)
            comp.action();
        // Cleared after the call, so whoever uses this storage next starts without an action.
        comp.action = nullptr;
    }

    Action action;
};

// A dead handle raises where a component is needed or all are removed, but answers false to
// HasComponent. The last two calls are expected to do nothing, and the callers check that the
// slot's new owner is unharmed.
void ExpectDead(Entity entity) {
    EXPECT_FALSE(entity.IsNull());
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_FALSE(entity.HasComponent<A>());
    EXPECT_THROW(entity.AddComponent<B>(), DeadEntityError);
    EXPECT_THROW(entity.GetComponent<A>(), DeadEntityError);
    EXPECT_THROW(entity.RemoveAllComponents(), DeadEntityError);
    entity.RemoveComponent<A>();
    entity.Destroy();
}

TEST(Entity, IsKnownByIndexAndGeneration) {
    World one, other;
    EXPECT_EQ(Entity(3, 1, &one), Entity(3, 1, &other));
    EXPECT_NE(Entity(3, 1, &one), Entity(3, 2, &one));
    EXPECT_NE(Entity::Null, Entity());
    // The three hashes fit index * 397 xor generation in wrapping 32-bit arithmetic. For index 2
    // and generation 3, 794 ^ 3 = 793.
    EXPECT_EQ(Entity::Null.GetHashCode(), 396);
    EXPECT_EQ(std::hash<Entity>()({2, 3, &one}), 793u);
    EXPECT_EQ(Entity(0x7fffffff, 0, &one).GetHashCode(), 0x7fffffff - 396);
    EXPECT_EQ(Entity::Null.ToString(), "Entity -1, -1");
}

TEST(Entity, ANullHandleRaises) {
    // Both are null although they are not equal. Unlike a dead handle, a null one raises even for
    // HasComponent, RemoveComponent and Destroy.
    for (const Entity entity : {Entity::Null, Entity()}) {
        EXPECT_TRUE(entity.IsNull());
        EXPECT_FALSE(entity.IsAlive());
        EXPECT_THROW(entity.Destroy(), NullReferenceError);
        EXPECT_THROW(entity.AddComponent<A>(), NullReferenceError);
        EXPECT_THROW(entity.HasComponent<A>(), NullReferenceError);
        EXPECT_THROW(entity.RemoveComponent<A>(), NullReferenceError);
    }
    EXPECT_THROW(World().IsEntityAlive(Entity::Null), IndexOutOfRangeError);
}

TEST(Entity, ADeadHandleNeverReachesTheNextEntityOfItsSlot) {
    World world;
    const Entity dead = world.NewEntity();
    dead.Destroy();
    const Entity heir = world.NewEntity();
    // Without a shared slot the checks below would prove nothing.
    ASSERT_EQ(heir.idx, dead.idx);
    heir.AddComponent<A>().value = 7;
    ExpectDead(dead);
    EXPECT_EQ(heir.GetComponent<A>().value, 7);
    EXPECT_FALSE(heir.HasComponent<B>());
}

TEST(Entity, AHandleThatOutlivesItsWorldNeverReachesTheNextWorldAtThatAddress) {
    std::optional<World> world(std::in_place);
    const Entity orphan = world->NewEntity();
    // Destroys the first world and builds another in the same storage. The new world's first
    // entity has the same index and generation as the orphan, so neither these nor the address can
    // tell them apart.
    world.emplace();
    const Entity heir = world->NewEntity();
    heir.AddComponent<A>();
    ExpectDead(orphan);
    EXPECT_THROW(orphan.world->NewEntity(), NullReferenceError);
    EXPECT_TRUE(heir.HasComponent<A>());
    world.reset();
    ExpectDead(heir);
}

TEST(World, ReusesTheMostRecentlyFreedIndexOnce) {
    World world;
    const Entity first = world.NewEntity(), second = world.NewEntity();
    first.Destroy();
    second.Destroy();
    // Must not free index 1 again, or it would be handed out twice below. The expected order is 1,
    // then 0, each with generation 1, and then the fresh index 2.
    second.Destroy();
    for (const char* expected : {"Entity 1, 1", "Entity 0, 1", "Entity 2, 0"})
        EXPECT_EQ(world.NewEntity().ToString(), expected);
}

TEST(World, AddingTwiceKeepsTheComponentAndReadingAMissingOneRaises) {
    World world;
    const Entity entity = world.NewEntity();
    EXPECT_THROW(entity.GetComponent<A>(), MissingKeyError);
    // Has to come before the first A is added, while this world knows nothing of the type.
    EXPECT_THROW(world.IsDataIgnored(ComponentPoolIdx<A>::PoolIdx()), MissingKeyError);
    entity.AddComponent<A>().value = 7;
    EXPECT_EQ(entity.AddComponent<A>().value, 7);
    entity.RemoveComponent<A>();
    EXPECT_THAT([&] { entity.GetComponent<A>(); }, testing::ThrowsMessage<MissingKeyError>(
                                                       "Entity 0, 0 has no component Korvan::Ecs::Samples::Number<0>"));

    entity.SetName("first");
    entity.SetName("second");
    EXPECT_EQ(entity.GetComponent<KorvanEcsEngineIntegration::DebugNameComp>().name, "second");
}

TEST(World, DestroyTellsSubscribersAndThenDestroysEntitiesThatHaveComponents) {
    World world;
    std::vector<std::string> log;
    const Entity low = world.NewEntity(), bare = world.NewEntity(), high = world.NewEntity();
    high.AddComponent<OnReset>().action = [&] { log.push_back("high"); };
    low.AddComponent<OnReset>().action = [&] { log.push_back("low"); };
    world.OnDestroy.Subscribe([&] { log.push_back("first"); });
    const int token = world.OnDestroy.Subscribe([&] { log.push_back("unsubscribed"); });
    world.OnDestroy.Subscribe([&] { log.push_back("second"); });
    world.OnDestroy.Unsubscribe(token);
    world.Destroy();
    // Subscribers come first, in the order they subscribed. Entities follow by index, so "low"
    // precedes "high" although it got its component later.
    EXPECT_THAT(log, ElementsAre("first", "second", "low", "high"));
    EXPECT_TRUE(bare.IsAlive());
}

TEST(World, AResetHookMayDestroyItsOwnEntityAndOutgrowEveryTable) {
    // Three ways to remove the component, each of which must cope with the same hook.
    const std::function<void(Entity)> removals[] = {&Entity::Destroy, &Entity::RemoveAllComponents,
                                                    &Entity::RemoveComponent<OnReset>};
    for (const auto& remove : removals) {
        World world;
        auto& filter = world.GetFilter<Filter<OnReset, A>>();
        const Entity entity = world.NewEntity(), child = world.NewEntity();
        std::vector<Entity> spawned;
        int resets = 0;
        child.AddComponent<OnReset>().action = [&] { ++resets; };
        child.AddComponent<A>();
        entity.AddComponent<OnReset>().action = [&] {
            ++resets;
            // Asks again for the removal that is already running. The total of two resets, one for
            // each entity, shows that the hook is not entered a second time.
            entity.RemoveComponent<OnReset>();
            entity.Destroy();
            child.Destroy();
            // Makes the tables grow while the outer removal is unfinished, so that removal cannot
            // rely on references it took earlier.
            for (int i = 0; i < 200; ++i) {
                spawned.push_back(world.NewEntity());
                spawned.back().AddComponent<OnReset>();
                spawned.back().AddComponent<A>().value = i;
            }
        };
        entity.AddComponent<A>();

        remove(entity);

        EXPECT_EQ(resets, 2);
        EXPECT_FALSE(entity.IsAlive());
        EXPECT_EQ(filter.NumberOfEntities(), 200);
        // A slot or an index that was freed twice would be shared by now.
        for (int i = 0; i < 4; ++i)
            world.NewEntity().AddComponent<A>().value = -1;
        // A shared slot would show the -1 written just above in place of i.
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(spawned[i].GetComponent<A>().value, i);
    }
}

} // namespace
} // namespace Korvan::Ecs
