/*
 * Runs a fixed list of tests one after another, times each, and gathers one line per test, which
 * goes to the label once all have run.
 */
#include "ecs/selftest/TestController.h"

#include "ecs/selftest/FilterTests.h"
#include "ecs/selftest/StorageTests.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/scene/SceneObject.h"
#include "host/ui/Labels.h"

#include <chrono>

using namespace Korvan::Ecs::Tests;

void TestController::RunTests() {
    using Clock = std::chrono::steady_clock;

    const std::unique_ptr<Test> tests[] = {std::make_unique<EntityOperationsTest>(),
                                           std::make_unique<FilterValueTest>(), std::make_unique<FilterEventsTest>(),
                                           std::make_unique<BitMaskTest>()};
    std::string results;
    for (const auto& test : tests) {
        const Clock::time_point start = Clock::now();
        const bool passed = test->Run();
        // The cast drops fractions, so a test that takes 0.9 ms is logged as 0 ms.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

        // Through a reference to a polymorphic class, typeid yields the derived test's type;
        // applied to the pointer itself it would name the pointer type.
        const Test& ran = *test;
        const std::string name = Host::TypeName(typeid(ran));
        Host::Log::Info(name + " completed in " + std::to_string(elapsed.count()) + " ms");
        results += (results.empty() ? "" : "\n") + name + (passed ? ": passed" : ": FAILED");
    }
    if (const auto label = GetSceneObject().GetComponentInChildren<Host::Label>())
        label->text = results;
}
