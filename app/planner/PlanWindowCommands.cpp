// The planner window's commands on files and the clipboard: scenario files
// through the save flow and its safe writer, copies that are kalvio-cli
// plan's bytes, CSV, the report on paper and in PDF, the chart's picture.
#include "app/planner/PlanWindow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>

#include "app/planner/PlanChartView.h"
#include "app/planner/PlanInputPanel.h"
#include "app/planner/PlanReport.h"
#include "app/planner/PlannerHost.h"
#include "app/platform/AppServices.h"
#include "app/schedule/ReportPrintJob.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/schedule/ScheduleReportPainter.h"
#include "planner/ScenarioFile.h"

namespace kalvio {

namespace {

// Converts exactly text.size() bytes of UTF-8.
QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The file dialog filter for scenario files, with an all-files choice.
const QString kScenarioFilter = QStringLiteral("返済プラン (*.kalvioplan);;すべてのファイル (*)");

} // namespace

// A saved plan takes its file's name. An unsaved one is named from its inputs with the commas
// stripped from the amount: amount "30,000,000", rate "1.5" and term "35" in years give
// 返済プラン_30000000円_1.5%_35年.
QString PlanWindow::planStem() const
{
    if (!session_.filePath().empty())
        return QFileInfo(qs(session_.filePath())).completeBaseName();
    const planner_window::PlanInputs &inputs = session_.inputs();
    QString amount = qs(inputs.amount);
    amount.remove(QLatin1Char(','));
    return QStringLiteral("返済プラン_%1円_%2%_%3%4")
        .arg(amount, qs(inputs.rate), qs(inputs.term),
             inputs.termUnit == planner_window::TermUnit::Years ? QStringLiteral("年")
                                                                : QStringLiteral("か月"));
}

// Returns true at once when nothing is modified. Save counts only if the save succeeds, and Cancel
// falls through to false.
bool PlanWindow::confirmDiscard()
{
    if (!session_.modified())
        return true;
    switch (host_.askSaveChanges(this, qs(session_.displayName()))) {
    case PlannerHost::UnsavedAnswer::Save:
        return save();
    case PlannerHost::UnsavedAnswer::Discard:
        return true;
    case PlannerHost::UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

// Asks about unsaved changes before showing the dialog. When raiseWindowFor reports a window for
// the chosen path, nothing is opened here.
void PlanWindow::openCommand()
{
    if (!confirmDiscard())
        return;
    const std::optional<QString> path = host_.openFileName(this);
    if (!path || host_.raiseWindowFor(*path, this))
        return;
    openFile(*path);
}

bool PlanWindow::openFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFile file(absolute);
    QString reason;
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly))
        reason = QStringLiteral("ファイルを読めません（%1）").arg(file.errorString());
    else
        bytes = file.read(static_cast<qint64>(planner::ScenarioFile::kMaxBytes) + 1);
    if (reason.isEmpty()) {
        // The session gets the absolute path and the bytes and returns a reason when it refuses
        // them. A file that could not be opened never reaches it.
        const std::optional<std::string> refused =
            session_.open(absolute.toStdString(),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (refused)
            reason = qs(*refused);
    }
    if (!reason.isEmpty()) {
        host_.services().errorMessage(
            this, windowCaption(),
            QStringLiteral("%1 を開けません。\n%2").arg(QDir::toNativeSeparators(absolute), reason));
        return false;
    }
    // The panel's inputs are replaced and the panes redrawn only after a successful open.
    inputs_->setInputs(session_.inputs());
    showPlan();
    return true;
}

// An untitled plan goes through Save As.
bool PlanWindow::save()
{
    if (session_.filePath().empty())
        return saveAs();
    return writeTo(qs(session_.filePath()));
}

bool PlanWindow::saveAs()
{
    const std::optional<QString> path = host_.saveFlow().askPath(
        this, QStringLiteral("名前を付けて保存"), planStem(), QStringLiteral("kalvioplan"), kScenarioFilter);
    if (!path)
        return false;
    // Saving over the plan's own file is allowed. Saving over a path that another planner window
    // holds is refused with a message.
    if (QFileInfo(*path).absoluteFilePath() != QFileInfo(qs(session_.filePath())).absoluteFilePath() &&
        host_.raiseWindowFor(*path, this)) {
        host_.services().errorMessage(
            this, windowCaption(),
            QStringLiteral("%1 は別の返済プランのウィンドウで開いています。閉じてから保存してください。")
                .arg(QDir::toNativeSeparators(*path)));
        return false;
    }
    return writeTo(*path);
}

bool PlanWindow::writeTo(const QString &path)
{
    // No file text means the inputs cannot be saved. The session's problem message is appended
    // when it has one.
    const std::optional<std::string> text = session_.fileText();
    if (!text) {
        host_.services().errorMessage(
            this, windowCaption(),
            QStringLiteral("入力に問題があるため保存できません。\n%1")
                .arg(session_.problem() ? qs(session_.problem()->message) : QString()));
        return false;
    }
    // The session is marked saved with the absolute path only after the write succeeds, so a
    // failed write keeps the modified mark.
    if (!host_.saveFlow().write(this, path, QByteArray::fromStdString(*text)))
        return false;
    session_.saved(QFileInfo(path).absoluteFilePath().toStdString());
    updateTitle();
    updateActions();
    return true;
}

// Both copies do nothing without a plan, even though their actions are disabled then.
void PlanWindow::copySchedule()
{
    if (session_.hasPlan())
        host_.services().setClipboardText(qs(session_.scheduleTsv()));
}

void PlanWindow::copySummary()
{
    if (session_.hasPlan())
        host_.services().setClipboardText(qs(session_.summaryText()));
}

void PlanWindow::saveCsv()
{
    if (!session_.hasPlan())
        return;
    const std::optional<QString> path =
        host_.saveFlow().askPath(this, QStringLiteral("CSVファイルに保存"), planStem(), QStringLiteral("csv"),
                                 QStringLiteral("CSVファイル (*.csv);;すべてのファイル (*)"));
    if (path)
        host_.saveFlow().write(this, *path, QByteArray::fromStdString(session_.scheduleCsv()));
}

void PlanWindow::savePdf()
{
    if (!session_.hasPlan())
        return;
    const std::optional<QString> path =
        host_.saveFlow().askPath(this, QStringLiteral("PDFに保存"), planStem(), QStringLiteral("pdf"),
                                 QStringLiteral("PDFファイル (*.pdf);;すべてのファイル (*)"));
    if (!path)
        return;
    // The report carries today's date and the plan's display name.
    const QDate today = QDate::currentDate();
    const ScheduleReport report = PlanReport::make(session_.outcome(), session_.displayName(), today.year(),
                                                   today.month(), today.day());
    host_.saveFlow().write(this, *path, [&report](QIODevice &device) {
        // The writer draws at 300 dpi into the device the save flow provides. The write counts as
        // failed unless the painter reports Painted.
        QPdfWriter writer(&device);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kalvio"));
        writer.setTitle(qs(report.title));
        ScheduleReportPainter::setDefaultPage(writer);
        return ScheduleReportPainter(writer, report).paint() == ScheduleReportPainter::Outcome::Painted;
    });
}

void PlanWindow::printReport()
{
    if (!session_.hasPlan())
        return;
    // The printer is created once and kept, so the user's printer settings carry over to later
    // prints.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ScheduleReportPainter::setDefaultPage(*printer_);
    }
    const QDate today = QDate::currentDate();
    const ScheduleReport report = PlanReport::make(session_.outcome(), session_.displayName(), today.year(),
                                                   today.month(), today.day());
    printer_->setDocName(planStem() + QStringLiteral(".pdf"));
    printer_->setPrintRange(QPrinter::AllPages);
    // The setup gets the report's page count. When it returns false, nothing is printed.
    if (!host_.services().printerSetup(this, *printer_, ScheduleReportPainter(*printer_, report).pageCount()))
        return;
    // A print failure comes back as a message, which is shown in an error box.
    if (const std::optional<QString> problem = ReportPrintJob::print(*printer_, report))
        host_.services().errorMessage(this, windowCaption(), *problem);
}

void PlanWindow::saveChart()
{
    if (!session_.hasPlan())
        return;
    const std::optional<QString> path =
        host_.saveFlow().askPath(this, QStringLiteral("グラフを保存"), planStem() + QStringLiteral("_グラフ"),
                                 QStringLiteral("png"), QStringLiteral("PNG 画像 (*.png)"));
    if (!path)
        return;
    // A null chart image makes the writer report failure.
    const QImage image = chart_->image();
    host_.saveFlow().write(
        this, *path, [&image](QIODevice &device) { return !image.isNull() && image.save(&device, "PNG"); });
}

} // namespace kalvio
