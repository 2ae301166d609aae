#pragma once

#include "ecs/selftest/Test.h"

#include <vector>

namespace Korvan::Ecs::Tests {

/// What is written to a thousand components is read back.
class EntityOperationsTest final : public Test {
public:
    struct NumberComp1 {
        int number = 0;
    };

    bool Run() override;
};

/// Bit sets agree with one another, also across words.
class BitMaskTest final : public Test {
public:
    bool Run() override;

private:
    void CompareRandomSets();
    void CompareKnownPairs();
};

/// Functions that are only named like hooks do not run: a removed component is wiped all the same.
class CustomResetTest final : public Test {
public:
    struct Comp1 {
        std::vector<int> numbers;

        static void CustomReset(Comp1& c) { c.numbers.clear(); }
        static void CustomAssignment(Comp1&, const Comp1&) {}
        static Comp1 CustomCreate() { return {}; }
    };

    bool Run() override;
};

} // namespace Korvan::Ecs::Tests
