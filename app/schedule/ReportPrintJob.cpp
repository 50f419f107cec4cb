// Printing a schedule report on a printer the user has set up.
#include "app/schedule/ReportPrintJob.h"

#include <QPageRanges>
#include <QPrinter>

#include <vector>

#include "app/schedule/PrintFailure.h"
#include "app/schedule/PrintToFile.h"
#include "app/schedule/ScheduleReportLayout.h"
#include "app/schedule/ScheduleReportPainter.h"

namespace kalvio {

namespace {

std::vector<ScheduleReportLayout::PageRange> chosenRanges(const QPrinter &printer)
{
    std::vector<ScheduleReportLayout::PageRange> ranges;
    if (printer.printRange() != QPrinter::PageRange)
        return ranges;
    for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
        ranges.push_back({range.from, range.to});
    return ranges;
}

} // namespace

std::optional<QString> ReportPrintJob::print(QPrinter &printer, const ScheduleReport &report)
{
    const std::vector<ScheduleReportLayout::PageRange> ranges = chosenRanges(printer);
    // The paper may have changed in the dialog, and with it the page count.
    const ScheduleReportPainter painter(printer, report);
    const int pageCount = painter.pageCount();
    if (ScheduleReportLayout::pagesIn(ranges, pageCount).empty())
        return QStringLiteral("選んだページ範囲に印刷するページがありません。表は %1 ページです。")
            .arg(pageCount);
    const QString failed = QStringLiteral("表を印刷できませんでした。");
    // Printed to a file, the job is a save: the file there is replaced only
    // by a whole report, and a failure says why.
    if (PrintToFile::applies(printer)) {
        const SafeFileWriter::Outcome written =
            PrintToFile::print(printer, [&report, &ranges](QPagedPaintDevice &device) {
                return ScheduleReportPainter(device, report).paint(ranges) ==
                       ScheduleReportPainter::Outcome::Painted;
            });
        if (!written.ok)
            return PrintFailure::message(printer, failed, QString::fromStdString(written.reason));
        return std::nullopt;
    }
    if (painter.paint(ranges) != ScheduleReportPainter::Outcome::Painted ||
        printer.printerState() == QPrinter::Error)
        return PrintFailure::message(printer, failed);
    return std::nullopt;
}

} // namespace kalvio
