// The calculate handler at 999 periods, from the button's click to the grid
// and totals filled (and, separately, painted), beside the engine call alone,
// on the real window, headless.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "FakeAppServices.h"
#include "app/window/MainWindow.h"
#include "controls/NValEdit.h"
#include "engine/RunCalculation.h"

namespace {

using namespace kalvio;

CalcRequest request999()
{
    CalcRequest request;
    request.principal = 1000000;
    request.ratePercent = 3;
    request.periods = 999;
    request.mode = ModeId::EqualInstalmentLoan;
    request.periodUnit = PeriodUnit::Years;
    return request;
}

void engineAlone(benchmark::State &state)
{
    const CalcRequest request = request999();
    for (auto _ : state)
        benchmark::DoNotOptimize(runCalculation(request));
}
BENCHMARK(engineAlone)->Unit(benchmark::kMillisecond);

// One shown window for the handler benchmarks.
struct Window {
    Window() : form(services, dir.filePath(QStringLiteral("kalvio")))
    {
        form.show();
        // Figures taken before the window is up would measure the wrong thing.
        if (!QTest::qWaitForWindowExposed(&form) ||
            !QTest::qWaitFor([this] { return form.activationDone(); }, 5000))
            qWarning("app_calculate_bench: the window did not come up in time");
        const int values[] = {1000000, 3, 999};
        for (int n = 1; n <= 3; ++n)
            form.findChild<NValEdit *>(QStringLiteral("NValEdit%1").arg(n))->setValue(values[n - 1]);
        calculate = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    }
    QTemporaryDir dir;
    FakeAppServices services;
    MainWindow form;
    QPushButton *calculate = nullptr;
};

void calculateHandler(benchmark::State &state)
{
    Window window;
    for (auto _ : state)
        window.calculate->click();
    if (!window.services.messages.empty())
        state.SkipWithError("the request showed a message");
}
BENCHMARK(calculateHandler)->Unit(benchmark::kMillisecond);

void calculateHandlerAndRepaint(benchmark::State &state)
{
    Window window;
    for (auto _ : state) {
        window.calculate->click();
        window.form.repaint();
    }
}
BENCHMARK(calculateHandlerAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace
