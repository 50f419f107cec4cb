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

inline CalcRequest longestRequest(ModeId mode, PeriodUnit unit)
{
    CalcRequest request;
    request.mode = mode;
    request.principal = 123456789012;
    request.ratePercent = 3.125L;
    request.periods = 999;
    request.periodUnit = unit;
    return request;
}

using ModeBenchmark = void (*)(benchmark::State &, ModeId mode, PeriodUnit unit);

// Registers run as "<name>/<mode>/years" and "<name>/<mode>/months" for every mode.
inline void registerForEveryMode(const std::string &name, ModeBenchmark run)
{
    for (const CalcMode &mode : CalcMode::all()) {
        for (const PeriodUnit unit : {PeriodUnit::Years, PeriodUnit::Months}) {
            const std::string fullName =
                name + "/" + std::string(mode.cliWord) + (unit == PeriodUnit::Years ? "/years" : "/months");
            benchmark::RegisterBenchmark(fullName.c_str(), run, mode.id, unit)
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
