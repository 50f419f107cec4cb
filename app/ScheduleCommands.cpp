// The schedule commands.
#include "app/ScheduleCommands.h"

#include "app/AppServices.h"
#include "app/PrintFailure.h"
#include "app/SaveFileFlow.h"
#include "app/ScheduleReportPainter.h"
#include "engine/ScheduleCsv.h"
#include "engine/ScheduleTsv.h"

#include <QDate>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

namespace kalvio {

namespace {

// The engine's texts are UTF-8 std::strings; passing the size converts the whole string without
// relying on a terminating null.
QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Title of the error box shown when printing fails.
QString caption()
{
    return QStringLiteral("Kalvio");
}

} // namespace

ScheduleCommands::ScheduleCommands(AppServices &services, QWidget &window, SaveFileFlow &saveFlow)
    : services_(services), window_(window), saveFlow_(saveFlow)
{
}

ScheduleCommands::~ScheduleCommands() = default;

void ScheduleCommands::setSchedule(ScheduleSnapshot snapshot)
{
    schedule_ = std::move(snapshot);
}

void ScheduleCommands::clear()
{
    schedule_.reset();
}

// Dated today, so each print or PDF carries the day it was made. It dereferences schedule_ without
// a check, so every caller returns early first when nothing is held.
ScheduleReport ScheduleCommands::currentReport() const
{
    const QDate date = QDate::currentDate();
    return schedule_->report(date.year(), date.month(), date.day());
}

// Tab-separated rows of the whole result, so a paste into a spreadsheet fills one cell per value.
void ScheduleCommands::copyAll()
{
    if (!schedule_)
        return;
    services_.setClipboardText(qs(ScheduleTsv::AllRows(schedule_->result)));
}

void ScheduleCommands::saveCsv()
{
    if (!schedule_)
        return;
    const auto path = askSavePath(QStringLiteral("CSVファイルに保存"), QStringLiteral("csv"),
                                  QStringLiteral("CSVファイル (*.csv);;すべてのファイル (*)"));
    // An empty optional means the user backed out of the dialog, so nothing is written.
    if (!path)
        return;
    saveFlow_.write(&window_, *path, QByteArray::fromStdString(ScheduleCsv::Text(schedule_->result)));
}

void ScheduleCommands::savePdf()
{
    if (!schedule_)
        return;
    const auto path = askSavePath(QStringLiteral("PDFに保存"), QStringLiteral("pdf"),
                                  QStringLiteral("PDFファイル (*.pdf);;すべてのファイル (*)"));
    if (!path)
        return;
    // The report is built before the write, and the writer lambda only reads it by reference.
    const ScheduleReport report = currentReport();
    saveFlow_.write(&window_, *path, [&report](QIODevice &device) {
        QPdfWriter writer(&device);
        // Sizes are in points, so 300 dpi only sets how finely the page is drawn, not its layout.
        // The lambda returns paint's success as the write's result.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kalvio"));
        writer.setTitle(qs(report.title));
        ScheduleReportPainter::setDefaultPage(writer);
        return ScheduleReportPainter::paint(writer, report);
    });
}

void ScheduleCommands::printReport()
{
    if (!schedule_)
        return;
    // Made once and kept, so the paper and printer the user picks in the dialog carry over to the
    // next print in the same run. The default A4 page is set only here so it never overrides those
    // choices.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ScheduleReportPainter::setDefaultPage(*printer_);
    }
    // The job's name, and the file name the dialog offers for printing to a file.
    printer_->setDocName(qs(schedule_->fileStem()));
    // A cancelled print dialog ends the command silently.
    if (!services_.printerSetup(&window_, *printer_))
        return;
    // Either a failed paint or a printer left in its error state counts as failure. The partly
    // written output file is then discarded before the error box appears.
    if (!ScheduleReportPainter::paint(*printer_, currentReport()) ||
        printer_->printerState() == QPrinter::Error) {
        PrintFailure::discardOutputFile(*printer_);
        services_.errorMessage(
            &window_, caption(),
            PrintFailure::message(*printer_, QStringLiteral("表を印刷できませんでした。")));
    }
}

std::optional<QString> ScheduleCommands::askSavePath(const QString &dialogCaption, const QString &suffix,
                                                     const QString &filter)
{
    return saveFlow_.askPath(&window_, dialogCaption, qs(schedule_->fileStem()), suffix, filter);
}

} // namespace kalvio
