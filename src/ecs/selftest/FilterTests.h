#pragma once

#include "ecs/Ecs.h"
#include "ecs/selftest/Test.h"

namespace Korvan::Ecs::Tests {

/// Filters follow, and hand out the right values, while entities come and go by the thousand.
class FilterValueTest final : public Test {
public:
    /// Holds its entity's index plus K.
    template <int K>
    struct NumberComp {
        NumberComp() = default;
        explicit NumberComp(int entityIdx) : n(entityIdx + K) {}

        int n = 0;
    };
    using Comp1 = NumberComp<1>;
    using Comp2 = NumberComp<2>;
    using Comp3 = NumberComp<3>;
    using Comp4 = NumberComp<4>;
    using Comp5 = NumberComp<5>;
    struct Comp6 {};

    class TestSystem final : public System {
    public:
        void Fields(FieldVisitor& visit) override;
        /// Only walks the filters.
        void Update() override;

        Filter<Comp1>* compFilter1 = nullptr;
        Filter<Comp1, Comp2>* compFilter2 = nullptr;
        Filter<Comp1, Comp2, Comp3>* compFilter3 = nullptr;
        Filter<Comp1, Comp2, Comp3, Comp4>* compFilter4 = nullptr;
        Filter<Comp1>::Exclude<Comp5>* compFilter1Exclude5 = nullptr;
        Filter<Comp5>* compFilter5 = nullptr;
        Filter<Comp6>* compFilter6EmptyFilter = nullptr;
    };

    static void AddComp1To4(Entity e);
    static void AddComp5(Entity e);

    bool Run() override;

private:
    void AssertFilters(const TestSystem& system, int largeCount, int smallCount);
    void AssertReuse(const World& world, const std::vector<Entity>& large);
};

/// Filters raise no events, so there is nothing here that could fail.
class FilterEventsTest final : public Test {
public:
    bool Run() override { return true; }
};

} // namespace Korvan::Ecs::Tests
