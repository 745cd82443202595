#pragma once

// How every benchmark here is registered: five runs of each, one benchmark
// after the other, shown as mean, median, spread and fastest. (Random
// interleaving of the runs was tried: each run then starts in whatever state
// the one before left, and the spread grew to 20%.)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The fastest of the runs, beside the median: the figure least touched by
// other work on a busy machine.
inline double Fastest(const std::vector<double>& runs) {
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

template <typename... Args>
benchmark::internal::Benchmark* Add(const std::string& name, benchmark::TimeUnit unit,
                                    Args&&... args) {
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(unit)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Fastest);
}

}  // namespace bench
