// Time from process start to the window's first paint: the program's own
// start-up path (KalvioProgram::run, as main() runs it) beside a bare Qt
// window of the same size, each started as a fresh child process of this
// program, headless.  The child prints the monotonic clock at its first paint.
// A second baseline shows one line of Japanese text in the window's face: the
// font set-up and glyph drawing that any window with text pays and an empty
// one does not.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "ChildRun.h"
#include "app/widgets/GothicFont.h"
#include "app/window/FirstPaintWatch.h"
#include "app/window/KalvioProgram.h"
#include "app/window/MainWindow.h"

namespace {

constexpr const char *kKalvioChild = "--child-kalvio";
constexpr const char *kBareChild = "--child-bare";
constexpr const char *kTextChild = "--child-text";

void reportAndQuit()
{
    std::printf("%lld\n", kalvio::bench::monotonicNanoseconds());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

int runBareChild(int argc, char **argv, bool withText)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(kalvio::MainWindow::kOuterWidth, kalvio::MainWindow::kOuterHeight);
    if (withText) {
        auto *label = new QLabel(QStringLiteral("計算元本　年利 （％）　期間 （年）"), &window);
        label->setFont(kalvio::GothicFont::ofPixelSize(kalvio::GothicFont::kWindowPixels));
        label->move(8, 8);
    }
    new kalvio::FirstPaintWatch(window, reportAndQuit);
    window.show();
    return QApplication::exec();
}

// Starts this program as a child in the given mode; returns the seconds from
// just before the spawn to the child's first paint, or a negative value.
double timeChild(const char *mode)
{
    const std::optional<kalvio::bench::ChildRun> run = kalvio::bench::runSelf(mode);
    if (!run)
        return -1;
    return static_cast<double>(std::atoll(run->output.c_str()) - run->startedAt) / 1e9;
}

void startToFirstPaint(benchmark::State &state, const char *mode)
{
    for (auto _ : state) {
        const double seconds = timeChild(mode);
        if (seconds < 0) {
            state.SkipWithError("the child did not report its first paint");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK_CAPTURE(startToFirstPaint, bare_qt_window, kBareChild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(startToFirstPaint, bare_qt_window_with_text, kTextChild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(startToFirstPaint, kalvio_window, kKalvioChild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 2 && std::strcmp(argv[1], kKalvioChild) == 0) {
        int childArgc = 1;
        return kalvio::KalvioProgram::run(childArgc, argv, [](kalvio::MainWindow &) { reportAndQuit(); });
    }
    if (argc == 2 && (std::strcmp(argv[1], kBareChild) == 0 || std::strcmp(argv[1], kTextChild) == 0)) {
        int childArgc = 1;
        return runBareChild(childArgc, argv, std::strcmp(argv[1], kTextChild) == 0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
