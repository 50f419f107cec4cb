// The planner window, headless: a keystroke in the loan amount of a
// 420-month plan with a bonus part and ten prepayments until the summary,
// the schedule and the chart on view are updated and painted.  Opening the
// window from its library is plan_window_open_bench.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "ChildRun.h"
#include "FakeAppServices.h"
#include "app/planner/PlanInputPanel.h"
#include "app/planner/PlanWindow.h"
#include "app/planner/PlannerHost.h"
#include "app/schedule/SaveFileFlow.h"
#include "controls/NValEdit.h"

namespace {

using namespace kalvio;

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

planner_window::PlanInputs busyPlan()
{
    planner_window::PlanInputs inputs;
    inputs.firstYear = 2027;
    inputs.firstMonth = 1;
    inputs.bonusKind = planner_window::BonusKind::Share;
    inputs.bonusShare = "20.0";
    for (int i = 1; i <= 10; ++i) {
        planner_window::PrepaymentInput prepayment;
        prepayment.payment = std::to_string(i * 24);
        prepayment.amount = "500,000";
        prepayment.type = i % 2 == 0 ? planner::PrepaymentType::Reduce : planner::PrepaymentType::Shorten;
        inputs.prepayments.push_back(prepayment);
    }
    return inputs;
}

// One keystroke (Backspace, then a digit back) in the amount field, through
// the recompute to the painted window; tab: 0 summary, 1 schedule, 2 chart.
void keystroke(benchmark::State &state)
{
    BenchHost host;
    PlanWindow window(host);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1200, 800);
    window.tabs().setCurrentIndex(static_cast<int>(state.range(0)));
    window.startPlan(busyPlan());
    window.show();
    QApplication::processEvents();
    NValEdit *amount = window.inputs().amountField();
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_End);
    QApplication::processEvents();
    bool erase = true;
    for (auto _ : state) {
        const long long start = bench::monotonicNanoseconds();
        if (erase)
            QTest::keyClick(amount, Qt::Key_Backspace);
        else
            QTest::keyClick(amount, Qt::Key_0);
        QApplication::processEvents();
        state.SetIterationTime(static_cast<double>(bench::monotonicNanoseconds() - start) / 1e9);
        erase = !erase;
    }
    if (window.session().outcome().result.prepayments.size() != 10)
        state.SkipWithError("the plan lost its prepayments");
}
BENCHMARK(keystroke)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
