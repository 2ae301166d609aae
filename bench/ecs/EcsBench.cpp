/*
 * Times the entity component system in units of a plain loop over two arrays, so that its limits
 * are ratios and not nanoseconds of one machine. `OnCrowd` wraps a method of `Crowd` as a
 * `Workload`, and `main` measures these in rounds, then reads their times and allocations into a
 * table of limits. Each piece of work leaves its crowd with the same number of entities and
 * components, so it can be repeated any number of times.
 */
#include "ecs/Ecs.h"
#include "support/LimitTable.h"
#include "support/Measure.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Korvan::Bench;
using namespace Korvan::Ecs;

constexpr int FewEntities = 1'000;
constexpr int ManyEntities = 100'000;
constexpr int Rounds = 60;
constexpr float TimeStep = 0.016f;

struct Position {
    float x = 0, y = 0, z = 0;
};
struct Velocity {
    float x = 1, y = 2, z = 3;
};
struct Health {
    int points = 0;
};
struct Burning {
    float seconds = 0;
};
// Each argument makes a component type of its own. No entity is given one, so the filters that
// require one match nothing.
template <int>
struct Rare {
    int value = 0;
};

void Advance(Position& position, const Velocity& velocity) {
    position.x += velocity.x * TimeStep;
    position.y += velocity.y * TimeStep;
    position.z += velocity.z * TimeStep;
}

/// A world with ten filters, whose entities each have a position, a velocity and health.
class Crowd {
public:
    // These nine filters and `moving` make ten. They exist before the first entity, so `Populate`
    // works with all of them in place.
    explicit Crowd(int size) : entities(size) {
        world.GetFilter<Filter<Position>>();
        world.GetFilter<Filter<Health, Burning>>();
        world.GetFilter<Filter<Position, Burning>>();
        world.GetFilter<Filter<Health>::Exclude<Burning>>();
        world.GetFilter<Filter<Position, Rare<0>>>();
        world.GetFilter<Filter<Velocity, Rare<1>>>();
        world.GetFilter<Filter<Rare<0>, Rare<1>>>();
        world.GetFilter<Filter<Rare<2>>>();
        world.GetFilter<Filter<Rare<3>>::Exclude<Rare<2>>>();
        Populate();
    }

    void Move() {
        for (int i : *moving)
            Advance(moving->Get1(i), moving->Get2(i));
    }

    // Adding `Burning` brings an entity into two of the filters and takes it out of the one that
    // excludes `Burning`; removing it undoes this. With two passes, the whole crowd burns in
    // between.
    void AddAndRemove() {
        for (const Entity entity : entities)
            entity.AddComponent<Burning>();
        for (const Entity entity : entities)
            entity.RemoveComponent<Burning>();
    }

    void DestroyAndCreate() {
        // The handles left in `entities` are stale until `Populate` overwrites them.
        for (const Entity entity : entities)
            entity.Destroy();
        Populate();
    }

    void Look() {
        // Keeps the compiler from dropping a read whose result nothing uses.
        for (const Entity entity : entities)
            benchmark::DoNotOptimize(entity.GetComponent<Velocity>().x);
    }

private:
    void Populate() {
        for (Entity& entity : entities) {
            entity = world.NewEntity();
            entity.AddComponent<Position>();
            entity.AddComponent<Velocity>();
            entity.AddComponent<Health>();
        }
    }

    World world;
    // Must stay below `world`, as members are initialised in the order of their declaration.
    Filter<Position, Velocity>* moving = &world.GetFilter<Filter<Position, Velocity>>();
    std::vector<Entity> entities;
};

/// Each workload has a crowd of its own, so that none sees the order that another left behind.
Workload OnCrowd(void (Crowd::*work)(), int size, int entitiesPerSample) {
    auto crowd = std::make_shared<Crowd>(size);
    // The function shares ownership of the crowd, and so keeps it alive. A sample of 300,000
    // entities takes 300 runs of a crowd of 1,000 and 3 of one of 100,000; 5,000 divided by
    // 100,000 is 0, which is raised to one run.
    return {[crowd, work] { (*crowd.*work)(); }, size, std::max(entitiesPerSample / size, 1)};
}

// The unit of the table: the same `Advance` without the library. The arrays belong to the
// function, which is mutable because the positions move on from run to run.
Workload OnPlainArrays(int entitiesPerSample) {
    auto run = [positions = std::vector<Position>(FewEntities),
                velocities = std::vector<Velocity>(FewEntities)]() mutable {
        for (std::size_t i = 0; i < positions.size(); ++i)
            Advance(positions[i], velocities[i]);
        benchmark::DoNotOptimize(positions.data());
    };
    return {run, FewEntities, entitiesPerSample / FewEntities};
}

// The same work on two sizes of crowd, so that the ratio of their times shows whether the cost per
// entity grows with the crowd.
struct Case {
    Case(const char* name, double limit, void (Crowd::*work)(), int entitiesPerSample)
        : name(name), limit(limit), few(OnCrowd(work, FewEntities, entitiesPerSample)),
          many(OnCrowd(work, ManyEntities, entitiesPerSample)) {}

    std::string name;
    double limit;
    Workload few, many;
};

} // namespace

int main() {
    Workload unit = OnPlainArrays(500'000);
    Workload look = OnCrowd(&Crowd::Look, FewEntities, 100'000);
    Case cases[] = {
        {"update through a filter", 2.5, &Crowd::Move, 300'000},
        {"add and remove a component", 130, &Crowd::AddAndRemove, 5'000},
        {"create and destroy", 180, &Crowd::DestroyAndCreate, 4'000},
    };
    // The short samples get many more rounds, as it takes many for one of them to go undisturbed.
    std::vector<Workload*> few = {&unit, &look}, many;
    // The lists point into `cases` and at the locals above, so none of these may move before the
    // last round.
    for (Case& c : cases) {
        few.push_back(&c.few);
        many.push_back(&c.many);
    }
    for (int round = 0; round < Rounds; ++round) {
        Measure(few, 20);
        Measure(many, 1);
    }

    std::printf("U = %.2f ns, the time per element of an update over two plain arrays\n", unit.nanoseconds);
    LimitTable table;
    // The unit's allocations are left out, as it does not use the library.
    std::int64_t allocations = look.allocations;
    for (const Case& c : cases) {
        table.Add(c.name, c.few.nanoseconds / unit.nanoseconds, c.limit, "U");
        allocations += c.few.allocations + c.many.allocations;
    }
    table.Add("GetComponent by handle", look.nanoseconds / unit.nanoseconds, 7, "U");
    // Both times are per entity: 30 ns in the large crowd against 10 in the small one gives 3,
    // which is within the limit of 4.
    for (const Case& c : cases)
        table.Add(c.name + ", 100,000 entities against 1,000", c.many.nanoseconds / c.few.nanoseconds, 4, "times");
    table.Add("allocations once warm", static_cast<double>(allocations), 0, "");
    return table.ExitCode();
}
