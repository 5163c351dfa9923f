/*
 * Turns the per-frame times and allocation counts gathered by Measure into benchmark counters,
 * sorting a copy of the times for each percentile so that the recorded order stays as it was.
 */
#include "FrameSampler.h"

#include <algorithm>
#include <cmath>

namespace bench {

FrameSampler::FrameSampler(size_t frames) {
    _seconds.reserve(frames);
    _allocations.reserve(frames);
}

double FrameSampler::Percentile(double p) const {
    if (_seconds.empty()) return 0;
    std::vector<double> sorted = _seconds;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    // With five frames and p = 0.5, the rank is ceil(2.5) = 3, so index 2 is read. The clamp keeps
    // p = 0 on the first entry.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1] * 1e3;
}

void FrameSampler::Report(benchmark::State& state) const {
    // Measure fills both lists together, so having times also means the divisor below is not zero.
    if (_seconds.empty()) return;
    uint64_t total = 0, worst = 0;
    size_t allocating = 0;
    for (uint64_t a : _allocations) {
        total += a;
        worst = std::max(worst, a);
        allocating += a > 0;
    }
    auto frames = static_cast<double>(_allocations.size());
    state.counters["p50_ms"] = Percentile(0.5);
    state.counters["p99_ms"] = Percentile(0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(total) / frames;
    state.counters["allocs_worst_frame"] = static_cast<double>(worst);
    state.counters["allocating_frames_pct"] = 100.0 * static_cast<double>(allocating) / frames;
}

}  // namespace bench
