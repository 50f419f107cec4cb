// Draws the schedule report on a paged device (a printer or a PDF writer):
// A4 portrait unless the printer was set to another paper, the window's
// Japanese Gothic face, the pages as ScheduleReportLayout places them.
#pragma once

#include <memory>
#include <vector>

#include "app/schedule/ScheduleReportLayout.h"

class QPagedPaintDevice;
class QPrinter;

namespace kalvio {

class ScheduleReport;

class ScheduleReportPainter {
public:
    // A4 portrait with the report's margins, for a device that has not been
    // set up by a printer dialog.
    static void setDefaultPage(QPagedPaintDevice &device);

    // Lays the report out on the device as it is set up now; a change to the
    // device's paper afterwards needs a new painter.
    ScheduleReportPainter(QPagedPaintDevice &device, const ScheduleReport &report);
    ~ScheduleReportPainter();
    ScheduleReportPainter(const ScheduleReportPainter &) = delete;
    ScheduleReportPainter &operator=(const ScheduleReportPainter &) = delete;

    // How a paint ended.  The difference between the two failures matters to
    // a printer writing a file: one that never opened has not touched it.
    enum class Outcome { Painted, NotStarted, StoppedPartWay };

    // How many pages the report takes.
    int pageCount() const;
    // Paints the pages the ranges pick (every page without ranges), each with
    // its own number "n / m" of the whole report.  NotStarted when the ranges
    // pick no page or the device could not be opened; StoppedPartWay when a
    // page could not be started or the device not finished.
    Outcome paint(const std::vector<ScheduleReportLayout::PageRange> &ranges = {}) const;

private:
    struct Geometry;

    QPagedPaintDevice &device_;
    const ScheduleReport &report_;
    std::unique_ptr<const Geometry> geometry_;
    ScheduleReportLayout layout_;
};

} // namespace kalvio
