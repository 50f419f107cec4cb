// One runCalculation at the longest period count the field allows, per mode:
// 999 rows computed, values only (the texts come from resulttext; the request
// with the grid's texts is in engine_schedule_bench).
#include <benchmark/benchmark.h>

#include "EngineBenchCases.h"
#include "engine/RunCalculation.h"

namespace kalvio {
namespace {

void runAtLongestPeriods(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcRequest request = bench::longestRequest(mode, unit);
    for (auto _ : state) {
        CalcResult result = runCalculation(request);
        benchmark::DoNotOptimize(result);
    }
}

const bool kRegistered = (bench::registerForEveryMode("RunCalculation", runAtLongestPeriods), true);

} // namespace
} // namespace kalvio
