// The cases the engine benchmarks run: every mode, in years and in months, at
// the longest period count the field allows, each timed five times with its
// median and its slowest run reported.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CalcMode.h"
#include "engine/CalcRequest.h"

namespace kalvio::bench {

inline CalcRequest LongestRequest(const char *mode, int unit)
{
    CalcRequest request;
    request.CalcMode = mode;
    request.Principal = 123456789012;
    request.RatePercent = 3.125L;
    request.Periods = 999;
    request.PeriodUnit = unit;
    return request;
}

using ModeBenchmark = void (*)(benchmark::State &, const char *mode, int unit);

// Registers run as "<name>/<mode>/years" and "<name>/<mode>/months" for every mode.
inline void RegisterForEveryMode(const std::string &name, ModeBenchmark run)
{
    for (const CalcMode &mode : CalcMode::All()) {
        for (const int unit : {1, 0}) {
            const std::string fullName =
                name + "/" + std::string(mode.Key) + (unit == 1 ? "/years" : "/months");
            benchmark::RegisterBenchmark(fullName.c_str(), run, mode.Key.data(), unit)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true)
                ->ComputeStatistics("max", [](const std::vector<double> &v) {
                    return *std::max_element(v.begin(), v.end());
                });
        }
    }
}

} // namespace kalvio::bench
