// The chart window at 999 periods, headless: opening it (window made, plan
// built, series handed to Qt Charts, first picture drawn) and redrawing it
// after a new calculation, beside building the plan alone.  Loading the
// library, which the program's first opening adds, is app_chart_load_bench.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "FakeAppServices.h"
#include "app/chart/ChartLauncher.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/schedule/ScheduleSnapshot.h"
#include "app/chart/ChartPlanner.h"
#include "app/chart/ChartWindow.h"
#include "engine/RunCalculation.h"

namespace {

using namespace kalvio;

CalcResult result999(const char *mode)
{
    CalcRequest request;
    request.Principal = 30000000;
    request.RatePercent = 1.5L;
    request.Periods = 999;
    request.CalcMode = mode;
    request.PeriodUnit = 0;
    return RunCalculation(request);
}

ChartLauncher::Factory linkedFactory()
{
    return [](ChartHost &host, QWidget *parent) { return new ChartWindow(host, parent); };
}

// The picture as it would reach the screen.
void drawn(ScheduleChart &chart)
{
    benchmark::DoNotOptimize(chart.image());
}

void PlanAlone(benchmark::State &state)
{
    const CalcResult result = result999("ganri");
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartPlanner::build(result));
}
BENCHMARK(PlanAlone)->Unit(benchmark::kMillisecond);

ScheduleSnapshot snapshotOf(const char *mode)
{
    ScheduleSnapshot snapshot;
    snapshot.result = result999(mode);
    return snapshot;
}

void OpenChart999(benchmark::State &state)
{
    FakeAppServices services;
    SaveFileFlow saveFlow(services);
    const ScheduleSnapshot snapshot = snapshotOf("ganri");
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<QWidget>();
        ChartLauncher launcher(
            services, *host, saveFlow, [&snapshot] { return &snapshot; }, linkedFactory());
        state.ResumeTiming();
        launcher.open();
        drawn(*launcher.chart());
        state.PauseTiming();
        host.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenChart999)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a calculation costs the open chart: the new plan built and drawn.
void RedrawChart999(benchmark::State &state)
{
    FakeAppServices services;
    SaveFileFlow saveFlow(services);
    QWidget host;
    const ScheduleSnapshot snapshots[] = {snapshotOf("ganri"), snapshotOf("gankin")};
    const ScheduleSnapshot *current = &snapshots[1];
    ChartLauncher launcher(
        services, host, saveFlow, [&current] { return current; }, linkedFactory());
    launcher.open();
    drawn(*launcher.chart());
    int which = 0;
    for (auto _ : state) {
        current = &snapshots[which];
        launcher.scheduleChanged();
        drawn(*launcher.chart());
        which = 1 - which;
    }
}
BENCHMARK(RedrawChart999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
