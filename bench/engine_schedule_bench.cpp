// Every computed row with its texts, and the two text formats, at the longest
// period count the field allows, per mode.  Goals (medians): the request with
// every row's texts 300 us, the CSV of 999 rows 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CalcMode.h"
#include "engine/ResultRowTexts.h"
#include "engine/RunCalculation.h"
#include "engine/ScheduleCsv.h"
#include "engine/ScheduleTsv.h"

namespace kalvio {
namespace {

CalcRequest Longest(const char *mode, int unit)
{
    CalcRequest request;
    request.CalcMode = mode;
    request.Principal = 123456789012;
    request.RatePercent = 3.125L;
    request.Periods = 999;
    request.PeriodUnit = unit;
    return request;
}

// The request and then the texts of every row, as a report or a chart asks for them.
void RequestWithEveryText(benchmark::State &state, const char *mode, int unit)
{
    const CalcRequest request = Longest(mode, unit);
    for (auto _ : state) {
        const CalcResult result = RunCalculation(request);
        for (int row = 1; row <= ResultRowTexts::Count(result); ++row) {
            ResultRowTexts::Row texts = ResultRowTexts::Texts(result, row);
            benchmark::DoNotOptimize(texts);
        }
    }
}

void CsvOfTheResult(benchmark::State &state, const char *mode, int unit)
{
    const CalcResult result = RunCalculation(Longest(mode, unit));
    for (auto _ : state) {
        std::string text = ScheduleCsv::Text(result);
        benchmark::DoNotOptimize(text);
    }
}

void TsvOfTheResult(benchmark::State &state, const char *mode, int unit)
{
    const CalcResult result = RunCalculation(Longest(mode, unit));
    for (auto _ : state) {
        std::string text = ScheduleTsv::AllRows(result);
        benchmark::DoNotOptimize(text);
    }
}

void Register(const std::string &name, void (*run)(benchmark::State &, const char *, int), const char *mode,
              int unit)
{
    benchmark::RegisterBenchmark(name.c_str(), run, mode, unit)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
}

void RegisterAll()
{
    for (const CalcMode &mode : CalcMode::All()) {
        for (const int unit : {1, 0}) {
            const std::string suffix = std::string(mode.Key) + (unit == 1 ? "/years" : "/months");
            Register("RequestWithEveryText/" + suffix, RequestWithEveryText, mode.Key.data(), unit);
            Register("Csv/" + suffix, CsvOfTheResult, mode.Key.data(), unit);
            Register("AllRowsTsv/" + suffix, TsvOfTheResult, mode.Key.data(), unit);
        }
    }
}

const bool registered = (RegisterAll(), true);

} // namespace
} // namespace kalvio
