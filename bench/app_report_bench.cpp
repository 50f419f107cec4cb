// The schedule report as PDF: painting 999 rows into memory beside a
// one-row report (what every PDF pays: fonts, page set-up, file structure),
// and the whole "PDFに保存" command on the real window, dialog answered, file
// written through the safe writer; headless.
#include <QBuffer>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "FakeAppServices.h"
#include "app/grid/ResultGridMenu.h"
#include "app/schedule/ScheduleReportPainter.h"
#include "app/schedule/ScheduleSnapshot.h"
#include "app/window/MainWindow.h"
#include "controls/NValEdit.h"
#include "engine/RunCalculation.h"

namespace {

using namespace kalvio;

// Builds a report for the equal-instalment loan over the given number of months; the principal,
// rate and period texts are set by hand beside the computed result, and the fixed arguments to
// report() make every call give the same report.
ScheduleReport reportOf(int periods)
{
    CalcRequest request;
    request.principal = 30000000;
    request.ratePercent = 1.5;
    request.periods = periods;
    request.mode = ModeId::EqualInstalmentLoan;
    request.periodUnit = PeriodUnit::Months;
    ScheduleSnapshot snapshot;
    snapshot.principalText = "30,000,000";
    snapshot.rateText = "1.500";
    snapshot.periodsText = std::to_string(periods);
    snapshot.result = runCalculation(request);
    return snapshot.report(2026, 12, 12);
}

void pdfInMemory(benchmark::State &state)
{
    // The report is built once, before the timed loop, so only the painting and the PDF itself are
    // timed; the range is 1 or 999 rows, per the Arg registrations below.
    const ScheduleReport report = reportOf(static_cast<int>(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        // A fresh buffer and writer each iteration, so every iteration pays the whole cost of a
        // new PDF rather than appending pages to one document.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        ScheduleReportPainter::setDefaultPage(writer);
        if (ScheduleReportPainter(writer, report).paint() != ScheduleReportPainter::Outcome::Painted)
            state.SkipWithError("painting failed");
        // Each iteration paints the same report, so the last buffer's size stands for all of them
        // and becomes the "bytes" counter.
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(pdfInMemory)->Arg(1)->Arg(999)->Unit(benchmark::kMillisecond);

void savePdfCommand(benchmark::State &state)
{
    QTemporaryDir dir;
    FakeAppServices services;
    MainWindow form(services, dir.filePath(QStringLiteral("kalvio")));
    form.show();
    // Controls are set only once the window is exposed and its activation is done; if that takes
    // longer than 5000 ms, the benchmark is skipped rather than timing a half-ready window.
    if (!QTest::qWaitForWindowExposed(&form) ||
        !QTest::qWaitFor([&form] { return form.activationDone(); }, 5000)) {
        state.SkipWithError("the window did not come up");
        return;
    }
    form.findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->setChecked(true);
    // These values go into NValEdit1, NValEdit2 and NValEdit3, in that order.
    const int values[] = {30000000, 1, 999};
    for (int n = 1; n <= 3; ++n)
        form.findChild<NValEdit *>(QStringLiteral("NValEdit%1").arg(n))->setValue(values[n - 1]);
    // Calculates once, before timing, so every save in the loop writes the same computed schedule.
    form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    // Every trigger writes this same path, so from the second iteration on the file already
    // exists.
    services.saveAnswer = dir.filePath(QStringLiteral("report.pdf"));
    QAction *savePdf = form.findChild<ResultGridMenu *>()->savePdfAction();
    for (auto _ : state)
        savePdf->trigger(); // the overwrite question is answered yes
    // Only Error-kind messages count as a failure; messages of other kinds do not skip the run.
    if (!services.messagesOf(FakeAppServices::Kind::Error).empty())
        state.SkipWithError("the save failed");
}
BENCHMARK(savePdfCommand)->Unit(benchmark::kMillisecond);

} // namespace
