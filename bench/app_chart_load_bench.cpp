// Loading the chart library in a fresh process, as the program's first
// opening of the chart does: each iteration starts this program as a child,
// which makes its QApplication and then times loading the library and
// finding its factory.  This program does not link Qt Charts, so nothing of
// it is loaded before the timed part, as in the program itself.
#include <QApplication>
#include <QLibrary>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/chart/ScheduleChart.h"

extern char **environ;

namespace {

constexpr const char *kLoadChild = "--child-load";

long long nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// In the child: the library loaded and its factory found, in nanoseconds.
int runLoadChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    const long long start = nowNanoseconds();
    QLibrary library(QStringLiteral(KALVIO_CHART_LIBRARY_PATH));
    const bool found = library.resolve(kalvio::kCreateScheduleChartSymbol) != nullptr;
    const long long took = nowNanoseconds() - start;
    if (!found)
        return 1;
    std::printf("%lld\n", took);
    return 0;
}

void LoadChartLibrary(benchmark::State &state)
{
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        char self[] = "/proc/self/exe";
        std::string mode = kLoadChild;
        char *args[] = {self, mode.data(), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self, &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        std::string output;
        char buffer[64];
        ssize_t got = 0;
        while (spawned == 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            output.append(buffer, static_cast<std::size_t>(got));
        close(pipeFds[0]);
        int status = 0;
        if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0 || output.empty()) {
            state.SkipWithError("the child did not load the chart library");
            break;
        }
        state.SetIterationTime(static_cast<double>(std::atoll(output.c_str())) / 1e9);
    }
}
BENCHMARK(LoadChartLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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
