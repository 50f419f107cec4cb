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
void requestWithGridTexts(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcRequest request = bench::longestRequest(mode, unit);
    GridText grid;
    for (auto _ : state) {
        grid.applyResult(runCalculation(request));
        benchmark::DoNotOptimize(grid);
    }
}

// The request and then the texts of every row, as a report or a chart asks for them.
void requestWithEveryText(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcRequest request = bench::longestRequest(mode, unit);
    for (auto _ : state) {
        const CalcResult result = runCalculation(request);
        for (int row = 1; row <= ResultRowTexts::count(result); ++row) {
            ResultRowTexts::Row texts = ResultRowTexts::texts(result, row);
            benchmark::DoNotOptimize(texts);
        }
    }
}

void csvOfTheResult(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcResult result = runCalculation(bench::longestRequest(mode, unit));
    for (auto _ : state) {
        std::string text = ScheduleCsv::text(result);
        benchmark::DoNotOptimize(text);
    }
}

void tsvOfTheResult(benchmark::State &state, ModeId mode, PeriodUnit unit)
{
    const CalcResult result = runCalculation(bench::longestRequest(mode, unit));
    for (auto _ : state) {
        std::string text = ScheduleTsv::allRows(result);
        benchmark::DoNotOptimize(text);
    }
}

const bool kRegistered = (bench::registerForEveryMode("RequestWithGridTexts", requestWithGridTexts),
                          bench::registerForEveryMode("RequestWithEveryText", requestWithEveryText),
                          bench::registerForEveryMode("Csv", csvOfTheResult),
                          bench::registerForEveryMode("AllRowsTsv", tsvOfTheResult), true);

} // namespace
} // namespace kalvio
