/*
 * Checks that a filter keeps its rows still while a walk over it runs and catches up once the
 * outermost walk ends. The fixture spawns three entities whose A holds 1, 2 and 3; the tests
 * change them and read the values back row by row. Row order is part of what is expected: a
 * removed row is filled by the last one.
 */
#include "ecs/Ecs.h"
#include "ecs/world/SampleComponents.h"

#include <gmock/gmock.h>

namespace Korvan::Ecs {
namespace {

using namespace Samples;
using testing::ElementsAre;

class FilterTest : public testing::Test {
protected:
    FilterTest() {
        for (const int value : {1, 2, 3})
            Spawn(value);
    }

    Entity Spawn(int value) {
        const Entity entity = world.NewEntity();
        entity.AddComponent<A>().value = value;
        return entity;
    }

    std::vector<int> Values() {
        std::vector<int> values;
        for (int i : filter)
            values.push_back(filter.Get1(i).value);
        return values;
    }

    // Declared before the filter that is fetched from it. Both exist before the constructor's body
    // spawns, so the filter hears of all three entities.
    World world;
    Filter<A>& filter = world.GetFilter<Filter<A>>();
};

TEST_F(FilterTest, RowsStandStillUntilTheOutermostWalkEnds) {
    for (int i : filter) {
        if (i > 0)
            continue;
        for (int j : filter) {
            if (j == 0) {
                Spawn(4);
                Spawn(5).Destroy();
                filter.GetEntity(0).Destroy();
                filter.GetEntity(1).RemoveComponent<A>();
                filter.GetEntity(1).AddComponent<A>().value = 6;
            }
        }
        // Values() is itself a walk, and its end must not unlock the filter while the outer walk
        // runs. The destroyed entity's row stays and reads 0.
        EXPECT_THAT(Values(), ElementsAre(0, 6, 3));
        EXPECT_FALSE(filter.GetEntity(0).IsAlive());
    }
    // The held changes take effect in order: 4 joins, 4 fills the gap in row 0, 3 fills the gap in
    // row 1, and the re-added entity joins last with 6.
    EXPECT_THAT(Values(), ElementsAre(4, 3, 6));
}

TEST_F(FilterTest, EveryWayOutOfAWalkUnlocks) {
    for (int i : filter) {
        filter.GetEntity(i).Destroy();
        break;
    }
    EXPECT_THAT(Values(), ElementsAre(3, 2));

    const auto failingWalk = [&] {
        for (int i : filter) {
            filter.GetEntity(i).Destroy();
            // Raises because the entity has just died. Unwinding must unlock the filter, so the
            // row of 3 goes and 2 remains.
            filter.GetEntity(i).GetComponent<A>();
        }
    };
    EXPECT_THROW(failingWalk(), DeadEntityError);
    EXPECT_THAT(Values(), ElementsAre(2));
}

TEST_F(FilterTest, AnEnumeratorRewindsAndUnlocksOnce) {
    auto outer = filter.GetEnumerator();
    // Ends a second walk while `outer` is still open, so the spawn below has to wait.
    filter.GetEnumerator().Dispose();
    Spawn(4);
    std::vector<int> positions;
    for (int round = 0; round < 2; ++round) {
        while (outer.MoveNext())
            positions.push_back(outer.Current());
        outer.Reset();
    }
    EXPECT_THAT(positions, ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_EQ(filter.NumberOfEntities(), 3);
    outer.Dispose();
    EXPECT_EQ(filter.NumberOfEntities(), 4);
}

TEST_F(FilterTest, ReadsEachColumnFromItsOwnPool) {
    auto& five = world.GetFilter<Filter<Number<4>, Number<3>, A, A, B>>();
    const Entity entity = Spawn(10);
    entity.AddComponent<B>().value = 11;
    entity.AddComponent<Number<3>>().value = 13;
    entity.RemoveComponent<A>();
    entity.AddComponent<Number<4>>().value = 14;
    // The last missing type, so the entity becomes a member here, after its components were added
    // in another order than the filter lists them.
    entity.AddComponent<A>().value = 10;
    EXPECT_EQ(five.NumberOfEntities(), 1) << "a type that is included twice makes one member";
    EXPECT_THAT((std::vector{five.Get1(0).value, five.Get2(0).value, five.Get3(0).value, five.Get4(0).value,
                             five.Get5(0).value}),
                ElementsAre(14, 13, 10, 10, 11));
}

TEST_F(FilterTest, ALateFilterLearnsOnlyOfChangesToTheTypesItMentions) {
    auto& late = world.GetFilter<Filter<A>::Exclude<B>>();
    const Entity entity = filter.GetEntity(0);
    entity.AddComponent<C>();
    // The filter was made after the entities got A, so it starts without them, and C is not among
    // its types.
    EXPECT_TRUE(late.IsEmpty());
    entity.AddComponent<B>();
    entity.RemoveComponent<B>();
    EXPECT_EQ(late.NumberOfEntities(), 1);
}

TEST_F(FilterTest, RefusesMisuse) {
    EXPECT_THROW(filter.Get1(32), IndexOutOfRangeError);
    EXPECT_THROW(filter.Get1(-1), IndexOutOfRangeError);
    EXPECT_THROW(filter.GetEntity(32), IndexOutOfRangeError);
    EXPECT_THROW(filter.OnRemoveEntity(world.NewEntity()), IndexOutOfRangeError);
    EXPECT_THAT(Values(), ElementsAre(1, 2, 3));

    FilterMap map;
    map.AddFilter(filter);
    EXPECT_THROW(map.AddFilter(filter), DuplicateKeyError);
}

TEST_F(FilterTest, TypeIndicesMayOutgrowEveryTable) {
    // Has to come before the first use of Far, whose index must lie beyond the tables' present
    // sizes.
    ComponentPoolIdxCounter::componentCounter += 200;
    struct Far {};
    auto& far = world.GetFilter<Filter<A, Far>>();
    auto& nearOnly = world.GetFilter<Filter<A>::Exclude<Far>>();
    filter.GetEntity(1).AddComponent<Far>();
    ASSERT_EQ(far.NumberOfEntities(), 1);
    EXPECT_EQ(far.Get1(0).value, 2);

    Spawn(4);
    EXPECT_EQ(far.NumberOfEntities(), 1) << "a mask too short to hold the type lacks it";
    ASSERT_EQ(nearOnly.NumberOfEntities(), 1);
    EXPECT_EQ(nearOnly.Get1(0).value, 4);
}

} // namespace
} // namespace Korvan::Ecs
