// Opening the planner window in a fresh process as the program's first plan
// does: the library loaded and its factory found, the window made with its
// default plan computed, shown and its first picture drawn.  This program
// does not link the library or Qt Charts, as the program does not.
#include <QApplication>
#include <QLibrary>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ChildRun.h"
#include "FakeAppServices.h"
#include "app/planner/PlannerHost.h"
#include "app/planner/PlannerWindow.h"
#include "app/schedule/SaveFileFlow.h"

namespace {

using namespace kalvio;

constexpr const char *kOpenChild = "--child-open";

class BenchHost : public PlannerHost {
public:
    AppServices &services() override { return fake_; }
    SaveFileFlow &saveFlow() override { return flow_; }
    std::optional<QString> openFileName(QWidget *) override { return std::nullopt; }
    UnsavedAnswer askSaveChanges(QWidget *, const QString &) override { return UnsavedAnswer::Discard; }
    QString executablePath() const override { return QStringLiteral("/nonexistent/kalvio"); }
    bool raiseWindowFor(const QString &, const PlannerWindow *) override { return false; }

private:
    FakeAppServices fake_;
    SaveFileFlow flow_{fake_};
};

// In the child: from loading the library to the window's first picture, in nanoseconds.
int runOpenChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    BenchHost host;
    const long long start = bench::monotonicNanoseconds();
    QLibrary library(QStringLiteral(KALVIO_PLANNER_LIBRARY_PATH));
    auto create = reinterpret_cast<CreatePlannerWindow>(library.resolve(kCreatePlannerWindowSymbol));
    if (!create)
        return 1;
    PlannerWindow *window = create(host);
    window->window()->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->window()->grab());
    const long long took = bench::monotonicNanoseconds() - start;
    std::printf("%lld\n", took);
    return 0;
}

void openPlanner(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<bench::ChildRun> run = bench::runSelf(kOpenChild);
        if (!run) {
            state.SkipWithError("the child did not open the planner");
            break;
        }
        state.SetIterationTime(static_cast<double>(std::atoll(run->output.c_str())) / 1e9);
    }
}
BENCHMARK(openPlanner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 2 && std::strcmp(argv[1], kOpenChild) == 0) {
        int childArgc = 1;
        return runOpenChild(childArgc, argv);
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
