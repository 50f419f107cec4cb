// The schedule commands.
#include "app/schedule/ScheduleCommands.h"

#include "app/platform/AppServices.h"
#include "app/schedule/ReportPrintJob.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/schedule/ScheduleReportPainter.h"
#include "resulttext/ScheduleCsv.h"
#include "resulttext/ScheduleTsv.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPageRanges>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

namespace kalvio {

namespace {

QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString caption()
{
    return QStringLiteral("Kalvio");
}

// Qt's print dialog offers, for printing to a PDF file, the document name up
// to its last dot with ".pdf" put on; a name that already ends in ".pdf" is
// offered whole, so the rate's decimals stay in it.  A printer that writes a
// file already keeps that file's folder and takes this report's name.
void offerFileName(QPrinter &printer, const QString &stem)
{
    const QString fileName = stem + QStringLiteral(".pdf");
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printer.setOutputFileName(QFileInfo(printer.outputFileName()).dir().filePath(fileName));
    printer.setDocName(fileName);
}

// The pages picked in the printer dialog; none for every page.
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

ScheduleReport ScheduleCommands::currentReport() const
{
    const QDate date = QDate::currentDate();
    return schedule_->report(date.year(), date.month(), date.day());
}

void ScheduleCommands::copyAll()
{
    if (!schedule_)
        return;
    services_.setClipboardText(qs(ScheduleTsv::allRows(schedule_->result)));
}

void ScheduleCommands::saveCsv()
{
    if (!schedule_)
        return;
    const auto path = askSavePath(QStringLiteral("CSVファイルに保存"), QStringLiteral("csv"),
                                  QStringLiteral("CSVファイル (*.csv);;すべてのファイル (*)"));
    if (!path)
        return;
    saveFlow_.write(&window_, *path, QByteArray::fromStdString(ScheduleCsv::text(schedule_->result)));
}

void ScheduleCommands::savePdf()
{
    if (!schedule_)
        return;
    const auto path = askSavePath(QStringLiteral("PDFに保存"), QStringLiteral("pdf"),
                                  QStringLiteral("PDFファイル (*.pdf);;すべてのファイル (*)"));
    if (!path)
        return;
    const ScheduleReport report = currentReport();
    saveFlow_.write(&window_, *path, [&report](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kalvio"));
        writer.setTitle(qs(report.title));
        ScheduleReportPainter::setDefaultPage(writer);
        return ScheduleReportPainter(writer, report).paint() == ScheduleReportPainter::Outcome::Painted;
    });
}

void ScheduleCommands::printReport()
{
    if (!schedule_)
        return;
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ScheduleReportPainter::setDefaultPage(*printer_);
    }
    const ScheduleReport report = currentReport();
    const QString stem = qs(schedule_->fileStem());
    offerFileName(*printer_, stem);
    // A range chosen for an earlier report means nothing for this one.
    printer_->setPrintRange(QPrinter::AllPages);
    printer_->setPageRanges(QPageRanges());
    const bool accepted =
        services_.printerSetup(&window_, *printer_, ScheduleReportPainter(*printer_, report).pageCount());
    // The job's name, as the print queue lists it.
    printer_->setDocName(stem);
    if (!accepted)
        return;
    if (const std::optional<QString> problem = ReportPrintJob::print(*printer_, report))
        services_.errorMessage(&window_, caption(), *problem);
}

std::optional<QString> ScheduleCommands::askSavePath(const QString &dialogCaption, const QString &suffix,
                                                     const QString &filter)
{
    return saveFlow_.askPath(&window_, dialogCaption, qs(schedule_->fileStem()), suffix, filter);
}

} // namespace kalvio
