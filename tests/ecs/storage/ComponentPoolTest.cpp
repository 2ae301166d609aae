/*
 * Checks how a ComponentPool hands out, recycles and resets its slots, and how the marker
 * interfaces of a component type change that. The small types at the top each stand for one kind
 * of component: plain, hooked, without data, and not copyable. The last test covers the index that
 * each component type gets.
 */
#include "ecs/storage/ComponentPool.h"

#include "ecs/storage/ComponentPoolIdx.h"

#include <gmock/gmock.h>

namespace Korvan::Ecs {
namespace {

using testing::ElementsAre;

/// Has functions named like hooks, but not the markers.
struct Plain {
    // If the pool went by the name alone, new values would be -1 or -2 instead of the default 5.
    static void CustomCreate(Plain& comp) { comp.value = -1; }
    static void CustomReset(Plain& comp) { comp.value = -2; }

    int value = 5;
};

struct Hooked : IComponentCustomCreate<Hooked>, IComponentCustomReset<Hooked> {
    static void CustomCreate(Hooked& comp) { comp.history += "created "; }
    static void CustomReset(Hooked& comp) { comp.history += "reset "; }

    std::string history;
};

struct Tag : IComponentIgnoreData {};

struct MoveOnly {
    std::unique_ptr<int> owned;
};

TEST(ComponentPool, ReusesTheMostRecentlyFreedSlotWithDefaultValues) {
    ComponentPool<Plain> pool;
    for (int i = 0; i < 65; ++i) {
        ASSERT_EQ(pool.NewComponent(), i);
        // The exchange checks the default and leaves 100 + i behind, so a slot that is not reset
        // on reuse would show its old number, such as 103 in slot 3.
        EXPECT_EQ(std::exchange(pool.GetComponent(i).value, 100 + i), 5);
    }
    pool.RecycleComp(3);
    pool.RecycleComp(5);
    // Elements in braces are evaluated from left to right, so the slots come in the order of the
    // calls: 5 was freed last and returns first, and 65 is new.
    EXPECT_THAT((std::vector{pool.NewComponent(), pool.NewComponent(), pool.NewComponent()}), ElementsAre(5, 3, 65));
    EXPECT_EQ(pool.GetComponent(3).value, 5);
    EXPECT_EQ(pool.GetComponent(4).value, 104);
    EXPECT_THROW(pool.GetComponent(128), IndexOutOfRangeError);
}

TEST(ComponentPool, CreatesASlotOnceAndResetsItOnEveryRemoval) {
    ComponentPool<Hooked> pool;
    pool.RecycleComp(pool.NewComponent());
    pool.RecycleComp(pool.NewComponent());
    // All three calls get the same slot. The history survives because the type's own reset takes
    // the place of the default value.
    EXPECT_EQ(pool.GetComponent(pool.NewComponent()).history, "created reset reset ");
    EXPECT_EQ(pool.GetComponent(pool.NewComponent()).history, "created ");
}

TEST(ComponentPool, ATagHasOneSharedValue) {
    ComponentPool<Tag> pool;
    EXPECT_TRUE(pool.IsDataIgnored());
    EXPECT_EQ(pool.NewComponent(), 0);
    EXPECT_EQ(pool.NewComponent(), 0);
    EXPECT_EQ(&pool.GetComponent(-1), &pool.GetComponent(7));

    // Having no members is not enough; only the marker makes a type share one value.
    struct Empty {};
    EXPECT_FALSE(ComponentPool<Empty>().IsDataIgnored());
}

TEST(ComponentPool, UntypedAccessCopiesAndChecksTheType) {
    ComponentPool<Plain> pool;
    const int slot = pool.NewComponent();
    const std::any before = pool.DebugGetComponent(slot);
    pool.DebugSetComponent(slot, Plain{9});
    EXPECT_THROW(pool.DebugSetComponent(slot, 3), InvalidCastError);
    EXPECT_THROW(pool.DebugSetComponent(slot, {}), NullReferenceError);
    EXPECT_EQ(std::any_cast<Plain>(before).value, 5);
    EXPECT_EQ(pool.GetComponent(slot).value, 9);
    // A std::any can hold only copyable types, so for this one the access fails when it is called.
    EXPECT_THROW(ComponentPool<MoveOnly>().DebugGetComponent(0), InvalidCastError);
}

TEST(ComponentPoolIdx, FollowsTheOrderOfFirstUse) {
    struct Declared {};
    struct Used {};
    // The type declared second is used first and so gets the lower index. Both are local to this
    // test, so no other code can have used them before.
    const int used = ComponentPoolIdx<Used>::PoolIdx();
    EXPECT_EQ(ComponentPoolIdx<Declared>::PoolIdx(), used + 1);
    EXPECT_EQ(ComponentPoolIdx<Used>::PoolIdx(), used);
}

} // namespace
} // namespace Korvan::Ecs
