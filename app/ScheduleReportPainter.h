// Draws the schedule report on a paged device (a printer or a PDF writer):
// A4 portrait unless the printer was set to another paper, the window's
// Japanese Gothic face, the pages as ScheduleReportLayout places them.
#pragma once

#include <vector>

#include "app/ScheduleReportLayout.h"

class QPagedPaintDevice;
class QPrinter;

namespace kalvio {

class ScheduleReport;

class ScheduleReportPainter {
public:
    // A4 portrait with the report's margins, for a device that has not been
    // set up by a printer dialog.
    static void setDefaultPage(QPagedPaintDevice &device);
    // How many pages the report takes on the device as it is set up now.
    static int pageCount(const QPagedPaintDevice &device, const ScheduleReport &report);
    // Paints the pages the ranges pick (every page without ranges), each with
    // its own number "n / m" of the whole report; false when the device could
    // not be opened, a page not started, or the ranges pick no page (then
    // nothing is started at all).
    static bool paint(QPagedPaintDevice &device, const ScheduleReport &report,
                      const std::vector<ScheduleReportLayout::PageRange> &ranges = {});
};

} // namespace kalvio
