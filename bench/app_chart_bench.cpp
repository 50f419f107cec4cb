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
#include "app/chart/ChartPlanner.h"
#include "app/chart/ChartWindow.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/schedule/ScheduleSnapshot.h"
#include "engine/RunCalculation.h"

namespace {

using namespace kalvio;

CalcResult result999(ModeId mode)
{
    CalcRequest request;
    request.principal = 30000000;
    request.ratePercent = 1.5L;
    request.periods = 999;
    request.mode = mode;
    request.periodUnit = PeriodUnit::Months;
    return runCalculation(request);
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

void planAlone(benchmark::State &state)
{
    const CalcResult result = result999(ModeId::EqualInstalmentLoan);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartPlanner::build(result));
}
BENCHMARK(planAlone)->Unit(benchmark::kMillisecond);

ScheduleSnapshot snapshotOf(ModeId mode)
{
    ScheduleSnapshot snapshot;
    snapshot.result = result999(mode);
    return snapshot;
}

void openChart999(benchmark::State &state)
{
    FakeAppServices services;
    SaveFileFlow saveFlow(services);
    const ScheduleSnapshot snapshot = snapshotOf(ModeId::EqualInstalmentLoan);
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
BENCHMARK(openChart999)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a calculation costs the open chart: the new plan built and drawn.
void redrawChart999(benchmark::State &state)
{
    FakeAppServices services;
    SaveFileFlow saveFlow(services);
    QWidget host;
    const ScheduleSnapshot snapshots[] = {snapshotOf(ModeId::EqualInstalmentLoan),
                                          snapshotOf(ModeId::EqualPrincipalLoan)};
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
BENCHMARK(redrawChart999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
