#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AllocationCounter.h"

namespace bench {

// The time and the heap allocations of each measured frame, reported as counters of the benchmark: the
// median and the 99th percentile of the frame time in milliseconds, and the allocations per frame (mean,
// worst frame, share of frames that allocate at all).
class FrameSampler {
public:
    explicit FrameSampler(size_t frames);

    // Runs `frame`, records its time and allocations, and returns its time in seconds (for manual timing).
    template <typename F>
    double Measure(F&& frame) {
        uint64_t allocations = AllocationCount();
        auto start = std::chrono::steady_clock::now();
        TraceAllocations(true);
        frame();
        TraceAllocations(false);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _allocations.push_back(AllocationCount() - allocations);
        _seconds.push_back(seconds);
        return seconds;
    }

    void Report(benchmark::State& state) const;
    double Percentile(double p) const;  // of the frame time, in ms

private:
    std::vector<double> _seconds;
    std::vector<uint64_t> _allocations;
};

}  // namespace bench
