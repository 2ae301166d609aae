/*
 * Keeps one failure flag per test object, set by failed checks and cleared when the verdict reads
 * it.
 */
#include "ecs/selftest/Test.h"

#include "host/core/Log.h"

#include <utility>

namespace Korvan::Ecs::Tests {

void Test::Assert(bool condition, std::string_view message) {
    if (condition)
        return;
    failed = true;
    Host::Log::Error(message);
}

bool Test::Verdict() {
    return !std::exchange(failed, false);
}

} // namespace Korvan::Ecs::Tests
