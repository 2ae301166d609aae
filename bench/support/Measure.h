#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace Korvan::Bench {

/// A piece of work that can be repeated without end, and what it was found to cost.
struct Workload {
    std::function<void()> run;
    /// How many items one run handles, and how many runs are timed together. A few milliseconds is plenty.
    int items = 1;
    int runsPerSample = 1;

    /// Processor time per item, in the fastest sample.
    double nanoseconds = std::numeric_limits<double>::quiet_NaN();
    /// In all samples together.
    std::int64_t allocations = 0;
};

/// Samples each workload `rounds` times, each time after one run to warm it. The workloads take turns and only the
/// fastest sample counts, so that their ratios hold on a machine that is busy with other things.
void Measure(const std::vector<Workload*>& workloads, int rounds);

/// The processor time that one run of `work` takes, in seconds: for work that cannot be repeated, as a load.
double ProcessorSeconds(const std::function<void()>& work);

/// How often operator new has been called in this process.
std::int64_t AllocationCount();

} // namespace Korvan::Bench
