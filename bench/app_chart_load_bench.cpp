// Loading the chart library in a fresh process, as the program's first
// opening of the chart does: each iteration starts this program as a child,
// which makes its QApplication and then times loading the library and
// finding its factory.  This program does not link Qt Charts, so nothing of
// it is loaded before the timed part, as in the program itself.
#include <QApplication>
#include <QLibrary>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ChildRun.h"
#include "app/chart/ScheduleChart.h"

namespace {

constexpr const char *kLoadChild = "--child-load";

// In the child: the library loaded and its factory found, in nanoseconds.
int runLoadChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    const long long start = kalvio::bench::monotonicNanoseconds();
    QLibrary library(QStringLiteral(KALVIO_CHART_LIBRARY_PATH));
    const bool found = library.resolve(kalvio::kCreateScheduleChartSymbol) != nullptr;
    const long long took = kalvio::bench::monotonicNanoseconds() - start;
    if (!found)
        return 1;
    std::printf("%lld\n", took);
    return 0;
}

void loadChartLibrary(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<kalvio::bench::ChildRun> run = kalvio::bench::runSelf(kLoadChild);
        if (!run) {
            state.SkipWithError("the child did not load the chart library");
            break;
        }
        state.SetIterationTime(static_cast<double>(std::atoll(run->output.c_str())) / 1e9);
    }
}
BENCHMARK(loadChartLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 2 && std::strcmp(argv[1], kLoadChild) == 0) {
        int childArgc = 1;
        return runLoadChild(childArgc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
