// The commands of the grid's context menu on the whole schedule of the last
// calculation: copy every row for a spreadsheet, save it as CSV, print the
// report and save the report as PDF.  Dialogs, the clipboard and the error
// box go through AppServices; every file goes through SafeFileWriter.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "app/schedule/ScheduleSnapshot.h"

class QIODevice;
class QPrinter;
class QWidget;

namespace kalvio {

class AppServices;
class SaveFileFlow;

class ScheduleCommands {
public:
    ScheduleCommands(AppServices &services, QWidget &window, SaveFileFlow &saveFlow);
    ~ScheduleCommands();
    ScheduleCommands(const ScheduleCommands &) = delete;
    ScheduleCommands &operator=(const ScheduleCommands &) = delete;

    void setSchedule(ScheduleSnapshot snapshot);
    void clear();
    // The last calculation, or nullptr before the first one and after clear.
    const ScheduleSnapshot *schedule() const { return schedule_ ? &*schedule_ : nullptr; }

    void copyAll();
    void saveCsv();
    void printReport();
    void savePdf();

private:
    std::optional<QString> askSavePath(const QString &caption, const QString &suffix, const QString &filter);
    ScheduleReport currentReport() const;

    AppServices &services_;
    QWidget &window_;
    SaveFileFlow &saveFlow_;
    std::optional<ScheduleSnapshot> schedule_;
    std::unique_ptr<QPrinter> printer_; // made at the first print: creating it queries the print system
};

} // namespace kalvio
