#pragma once

#include "host/core/Random.h"

#include <gtest/gtest.h>

/// The same numbers for the same `testCase` in every run. To look for new faults, run the program with
/// `--gtest_random_seed=N`; the same N repeats what it found.
inline Host::Random SeededFor(int testCase) {
    const std::uint32_t seed = GTEST_FLAG_GET(random_seed);
    return Host::Random(static_cast<std::int32_t>(seed * 1000 + testCase));
}
