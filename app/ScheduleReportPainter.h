// Draws the schedule report on a paged device (a printer or a PDF writer):
// A4 portrait unless the printer was set to another paper, the window's
// Japanese Gothic face, the pages as ScheduleReportLayout places them.
#pragma once

class QPagedPaintDevice;
class QPrinter;

namespace kalvio {

class ScheduleReport;

class ScheduleReportPainter {
public:
    // A4 portrait with the report's margins, for a device that has not been
    // set up by a printer dialog.
    static void setDefaultPage(QPagedPaintDevice &device);
    // Paints every page; false when the device could not be opened or a page
    // not started.
    static bool paint(QPagedPaintDevice &device, const ScheduleReport &report);
};

} // namespace kalvio
