/*
 * Times workloads with the benchmark library and counts allocations by replacing the global
 * operator new. `Measure` registers every workload once per round, `Sample` runs it, and the
 * reporter writes the fastest time back into the workload.
 */
#include "support/Measure.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

namespace Korvan::Bench {
namespace {

std::int64_t allocationCount = 0;

/// The benchmarks report in the order of their registration.
class FastestSamples final : public benchmark::BenchmarkReporter {
public:
    explicit FastestSamples(const std::vector<Workload*>& workloads) : workloads(workloads) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Registration goes through all workloads in each round, so the remainder finds the
            // workload: of three, index 7 is the second one in the third round.
            Workload& workload = *workloads[run.family_index % workloads.size()];
            // The starting value is not a number, and `fmin` then returns the other operand, so
            // the first sample replaces it.
            workload.nanoseconds = std::fmin(workload.nanoseconds, run.GetAdjustedCPUTime() / workload.items);
        }
    }

private:
    const std::vector<Workload*>& workloads;
};

void Sample(benchmark::State& state, Workload* workload) {
    // This warming run lies outside the timed loop, and its allocations are not counted.
    workload->run();
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = allocationCount;
        workload->run();
        workload->allocations += allocationCount - before;
    }
}

} // namespace

void Measure(const std::vector<Workload*>& workloads, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        for (Workload* workload : workloads)
            benchmark::RegisterBenchmark("sample", Sample, workload)->Iterations(workload->runsPerSample);
    }
    FastestSamples reporter(workloads);
    benchmark::RunSpecifiedBenchmarks(&reporter, "all");
    // Otherwise a second call would run these samples again.
    benchmark::ClearRegisteredBenchmarks();
}

std::int64_t AllocationCount() {
    return allocationCount;
}

double ProcessorSeconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace Korvan::Bench

// The array and non-throwing forms call these.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Korvan::Bench::allocationCount;
    // `malloc(0)` may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
