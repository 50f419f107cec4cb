// The request with the grid's texts, every computed row with its texts, and
// the two text formats, at the longest period count the field allows, per
// mode.  Goals (medians): the request with the grid's 100 rows of texts, as
// the calculate button fills the grid, 250 us; the request with every row's
// texts 300 us; the CSV of 999 rows 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "EngineBenchCases.h"
#include "engine/RunCalculation.h"
#include "resulttext/GridText.h"
#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleCsv.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {
namespace {

// The request and then the grid's header and 100 rows, as the calculate button fills the grid.
void RequestWithGridTexts(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcRequest request = bench::LongestRequest(mode, unit);
    GridText grid;
    for (auto _ : state) {
        grid.ApplyResult(runCalculation(request));
        benchmark::DoNotOptimize(grid);
    }
}

// The request and then the texts of every row, as a report or a chart asks for them.
void RequestWithEveryText(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcRequest request = bench::LongestRequest(mode, unit);
    for (auto _ : state) {
        const CalcResult result = runCalculation(request);
        for (int row = 1; row <= ResultRowTexts::Count(result); ++row) {
            ResultRowTexts::Row texts = ResultRowTexts::Texts(result, row);
            benchmark::DoNotOptimize(texts);
        }
    }
}

void CsvOfTheResult(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcResult result = runCalculation(bench::LongestRequest(mode, unit));
    for (auto _ : state) {
        std::string text = ScheduleCsv::Text(result);
        benchmark::DoNotOptimize(text);
    }
}

void TsvOfTheResult(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcResult result = runCalculation(bench::LongestRequest(mode, unit));
    for (auto _ : state) {
        std::string text = ScheduleTsv::AllRows(result);
        benchmark::DoNotOptimize(text);
    }
}

const bool registered = (bench::RegisterForEveryMode("RequestWithGridTexts", RequestWithGridTexts),
                         bench::RegisterForEveryMode("RequestWithEveryText", RequestWithEveryText),
                         bench::RegisterForEveryMode("Csv", CsvOfTheResult),
                         bench::RegisterForEveryMode("AllRowsTsv", TsvOfTheResult), true);

} // namespace
} // namespace kalvio
