/*
 * Checks that filters gain and lose the right entities, and hand out the right values, while one
 * world is filled, half emptied and filled again. Run compares the system's filters with the
 * expected counts after each growth and each shrink. Component values derive from the entity's
 * index, so a filter that pairs an entity with another's component is caught. The second pass also
 * checks how the world reuses freed records.
 */
#include "ecs/selftest/FilterTests.h"

#include "ecs/selftest/TestUtils.h"

#include <algorithm>

namespace Korvan::Ecs::Tests {

namespace {

// Both batch sizes must be even, since half of each is destroyed per pass and the expected counts
// are halves too: with 1001, 501 would remain where 500 are expected.
constexpr int LargeBatch = 1000;
constexpr int SmallBatch = 100;

} // namespace

void FilterValueTest::TestSystem::Fields(FieldVisitor& visit) {
    visit(compFilter1, compFilter2, compFilter3, compFilter4, compFilter1Exclude5, compFilter5, compFilter6EmptyFilter);
}

void FilterValueTest::TestSystem::Update() {
    Filter<>* const filters[] = {compFilter1, compFilter1Exclude5, compFilter2,           compFilter3,
                                 compFilter4, compFilter5,         compFilter6EmptyFilter};
    for (Filter<>* filter : filters)
        for ([[maybe_unused]] int i : *filter) {
        }
}

void FilterValueTest::AddComp1To4(Entity e) {
    e.AddComponent<Comp1>() = Comp1(e.idx);
    e.AddComponent<Comp2>() = Comp2(e.idx);
    e.AddComponent<Comp3>() = Comp3(e.idx);
    e.AddComponent<Comp4>() = Comp4(e.idx);
}

void FilterValueTest::AddComp5(Entity e) {
    e.AddComponent<Comp5>() = Comp5(e.idx);
}

bool FilterValueTest::Run() {
    World world;
    SystemManager manager(&world);
    const TestSystem& system = manager.AddSystem<TestSystem>(0);
    manager.Awake();

    std::vector<Entity> large;
    std::vector<Entity> small;
    // The large list holds 1000 entities and then 500 in the first pass, 1500 and then 1000 in the
    // second; the small list holds a tenth of that.
    for (int pass = 1; pass <= 2; ++pass) {
        TestUtils::AddNewEntities(world, large, LargeBatch, AddComp1To4);
        TestUtils::AddNewEntities(world, small, SmallBatch, AddComp5);
        Assert(std::ranges::all_of(large, &Entity::IsAlive), "an entity died that was not destroyed");
        if (pass == 2)
            AssertReuse(world, large);
        manager.Update();
        AssertFilters(system, (pass + 1) * LargeBatch / 2, (pass + 1) * SmallBatch / 2);

        // The small list must be thinned after the large one, because AssertReuse expects the
        // records freed last to be taken first.
        TestUtils::DestroyRandomEntity(large, LargeBatch / 2);
        TestUtils::DestroyRandomEntity(small, SmallBatch / 2);
        manager.Update();
        AssertFilters(system, pass * LargeBatch / 2, pass * SmallBatch / 2);
    }

    world.Destroy();
    return Verdict();
}

void FilterValueTest::AssertFilters(const TestSystem& system, int largeCount, int smallCount) {
    const auto check = [&](const std::string& name, const Filter<>& filter, int count, auto holds) {
        Assert(filter.NumberOfEntities() == count, name + " holds " + std::to_string(filter.NumberOfEntities()) +
                                                       " entities, not " + std::to_string(count));
        for (int i = 0; i < filter.NumberOfEntities(); ++i)
            if (const Entity entity = filter.GetEntity(i); !entity.IsAlive() || !holds(i, entity.idx))
                return Assert(false, name + " is wrong about " + entity.ToString());
    };
    check("compFilter1", *system.compFilter1, largeCount,
          [&](int i, int idx) { return system.compFilter1->Get1(i).n == idx + 1; });
    check("compFilter2", *system.compFilter2, largeCount,
          [&](int i, int idx) { return system.compFilter2->Get2(i).n == idx + 2; });
    check("compFilter3", *system.compFilter3, largeCount,
          [&](int i, int idx) { return system.compFilter3->Get3(i).n == idx + 3; });
    check("compFilter4", *system.compFilter4, largeCount,
          [&](int i, int idx) { return system.compFilter4->Get4(i).n == idx + 4; });
    // No entity gets both Comp1 and Comp5, so the exclusion takes nothing away from the count.
    check("compFilter1Exclude5", *system.compFilter1Exclude5, largeCount,
          [&](int i, int idx) { return system.compFilter1Exclude5->Get1(i).n == idx + 1; });
    // Get1 reads the filter's first type, which is Comp5 here: the entity with index 1003 must
    // read 1008.
    check("compFilter5", *system.compFilter5, smallCount,
          [&](int i, int idx) { return system.compFilter5->Get1(i).n == idx + 5; });
    Assert(system.compFilter6EmptyFilter->IsEmpty(), "compFilter6EmptyFilter is not empty");
}

void FilterValueTest::AssertReuse(const World& world, const std::vector<Entity>& large) {
    // The first pass makes 1100 records and frees 500 + 50 = 550. The second adds 1100 entities,
    // which take those 550 and 550 new ones, so 1650 records exist. Large entities are added
    // first, so the first 550 of them get all the freed records.
    constexpr int Freed = (LargeBatch + SmallBatch) / 2;
    Assert(world.EntitiesData().numberOfItems == 3 * Freed, "the world did not reuse every freed record");
    // Survivors of the first pass keep the front of the list, so its first entry still shows the
    // generation before reuse.
    const auto fresh = large.end() - LargeBatch;
    Assert(std::all_of(fresh, fresh + Freed,
                       [&](Entity entity) { return entity.generationId == large.front().generationId + 1; }),
           "a reused record is not one generation on");
    // The small list's records were freed last.
    Assert(std::all_of(fresh, fresh + SmallBatch / 2, [](Entity entity) { return entity.idx >= LargeBatch; }),
           "the most recently freed records were not taken first");
}

} // namespace Korvan::Ecs::Tests
