/*
 * Runs thousands of random steps on a world and on a simple model, and compares every filter that
 * is not being walked with what the model predicts. A step creates an entity, changes one, or
 * walks a filter, and each row of a walk takes another step, so changes and further walks happen
 * inside walks. The count of open walks per filter decides whether it can be compared, since a
 * walked filter still shows its old rows.
 */
#include "ecs/Ecs.h"
#include "ecs/world/SampleComponents.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace Korvan::Ecs {
namespace {

using namespace Samples;

struct Tag : IComponentIgnoreData {};

/// Changes a world at random beside a naive model of it, in which an entity is a map from a type's letter to a value.
class RandomModelTest : public testing::Test {
protected:
    RandomModelTest() {
        Watch<Filter<A>>("A", "");
        Watch<Filter<A, B>>("AB", "");
        Watch<Filter<B, A>>("BA", "");
        Watch<Filter<C, Tag, A>>("CTA", "");
        Watch<Filter<A>::Exclude<B>>("A", "B");
        Watch<Filter<B, C>::Exclude<Tag>>("BC", "T");
        Watch<Filter<C>::Exclude<A, Tag>>("C", "AT");
    }

    void Step(int depth) {
        const unsigned choice = random() % 100;
        // Of 100 choices, 14 create, 11 destroy, 2 strip an entity, 43 add, 26 remove and 4 walk.
        // An empty list forces a creation, which also keeps the modulo below from dividing by
        // zero.
        if (choice < 14 || live.empty()) {
            live.push_back({world.NewEntity(), {}});
        } else if (choice < 96) {
            Change(live[random() % live.size()], choice);
        } else if (depth < 3) {
            Walk(watched[random() % watched.size()], depth);
        }
    }

    void CheckUnlockedFilters() {
        for (const Watched& w : watched) {
            if (w.walks == 0) {
                ASSERT_EQ(Members(w), ExpectedMembers(w)) << w.included << " without " << w.excluded;
            }
        }
    }

    int mostMembers = 0;
    int deepestWalk = 0;

private:
    struct Modelled {
        Entity entity;
        std::map<char, int> values;
    };

    struct Watched {
        Filter<>* filter;
        std::string included, excluded;
        // Wraps the typed Get1, so that filters of different types fit in one list behind
        // Filter<>*.
        std::function<int(int)> firstValue;
        int walks = 0;
    };

    /// From a member's index and generation to the value of its first component.
    using MemberSet = std::multimap<std::pair<int, int>, int>;

    template <class F>
    void Watch(const char* included, const char* excluded) {
        F* filter = &world.GetFilter<F>();
        watched.push_back({filter, included, excluded, [filter](int i) { return filter->Get1(i).value; }});
    }

    void Change(Modelled& m, unsigned choice) {
        const bool add = choice < 70;
        if (choice < 25) {
            m.entity.Destroy();
            // The model's order does not matter, so the last entry takes the place of the
            // destroyed one.
            std::swap(m, live.back());
            live.pop_back();
        } else if (choice < 27) {
            m.entity.RemoveAllComponents();
            m.values.clear();
        } else {
            constexpr std::array setters = {&RandomModelTest::Set<A, 'A'>, &RandomModelTest::Set<B, 'B'>,
                                            &RandomModelTest::Set<C, 'C'>, &RandomModelTest::Set<Tag, 'T'>};
            (this->*setters[random() % setters.size()])(m, add);
        }
    }

    template <class T, char Letter>
    void Set(Modelled& m, bool present) {
        ASSERT_EQ(m.entity.HasComponent<T>(), m.values.contains(Letter));
        if (!present) {
            m.entity.RemoveComponent<T>();
            m.values.erase(Letter);
            return;
        }
        [[maybe_unused]] T& comp = m.entity.AddComponent<T>();
        // Creates a missing entry with 0, which is what records the addition. Tag's entry keeps
        // that 0.
        [[maybe_unused]] int& value = m.values[Letter];
        if constexpr (!std::is_same_v<T, Tag>) {
            // Covers both cases: a component that was there keeps its value, and a new one starts
            // at 0 even if its storage held another value before.
            ASSERT_EQ(comp.value, value);
            // Each write gets a new number, so a value read from the wrong entity shows up.
            comp.value = value = ++lastValue;
        }
    }

    void Walk(Watched& w, int depth) {
        std::vector<Entity> rows;
        // Copies the rows before the walk. If an outer walk is already open, these are the rows
        // which that walk holds still.
        for (int i = 0; i < w.filter->NumberOfEntities(); ++i)
            rows.push_back(w.filter->GetEntity(i));
        mostMembers = std::max(mostMembers, w.filter->NumberOfEntities());
        deepestWalk = std::max(deepestWalk, ++w.walks);
        for (int i : *w.filter) {
            ASSERT_EQ(w.filter->NumberOfEntities(), std::ssize(rows));
            ASSERT_EQ(w.filter->GetEntity(i), rows[i]);
            Step(depth + 1);
            if (random() % 12 == 0) {
                // Compares the other filters in the middle of a walk, then leaves early to test
                // unlocking by break.
                CheckUnlockedFilters();
                break;
            }
        }
        --w.walks;
    }

    // Row order is free to differ from the model's, so both sides are sorted by entity. A multimap
    // keeps an entity that wrongly has two rows visible as two entries.
    static MemberSet Members(const Watched& w) {
        MemberSet members;
        for (int i : *w.filter)
            members.insert({{w.filter->GetEntity(i).idx, w.filter->GetEntity(i).generationId}, w.firstValue(i)});
        return members;
    }

    MemberSet ExpectedMembers(const Watched& w) const {
        MemberSet members;
        for (const Modelled& m : live) {
            const auto has = [&](char letter) { return m.values.contains(letter); };
            if (std::ranges::all_of(w.included, has) && std::ranges::none_of(w.excluded, has))
                members.insert({{m.entity.idx, m.entity.generationId}, m.values.at(w.included[0])});
        }
        return members;
    }

    // The fixed seed makes a failing step repeat on the next run.
    std::mt19937 random{2024};
    World world;
    std::vector<Modelled> live;
    std::vector<Watched> watched;
    int lastValue = 0;
};

TEST_F(RandomModelTest, FiltersAgreeWithANaiveModel) {
    // An ASSERT in a helper leaves just that helper, so the loop itself has to stop at the first
    // failure.
    for (int step = 0; step < 8000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Step(0);
        CheckUnlockedFilters();
    }
    EXPECT_GT(mostMembers, 64) << "the run must outgrow the first rows and pools";
    EXPECT_GT(deepestWalk, 1) << "the run must nest walks over one filter";
}

} // namespace
} // namespace Korvan::Ecs
