// Printing a schedule report on a printer the user has set up: the pages the
// print dialog chose, and a job that prints to a file done as a save.  The
// main window's report and the planner's go through it.
#pragma once

#include <optional>

#include <QString>

class QPrinter;

namespace kalvio {

class ScheduleReport;

class ReportPrintJob {
public:
    // Nothing when the report was printed; otherwise the message to show.
    static std::optional<QString> print(QPrinter &printer, const ScheduleReport &report);
};

} // namespace kalvio
