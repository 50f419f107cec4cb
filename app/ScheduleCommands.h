// The commands of the grid's context menu on the whole schedule of the last
// calculation: copy every row for a spreadsheet, save it as CSV, print the
// report and save the report as PDF.  Dialogs, the clipboard and the error
// box go through AppServices; every file goes through SafeFileWriter.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "app/ScheduleSnapshot.h"

class QIODevice;
class QPrinter;
class QWidget;

namespace kalvio {

class AppServices;

class ScheduleCommands {
public:
    ScheduleCommands(AppServices &services, QWidget &window);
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

    // The folder the save dialog opens in: the last one a file was saved to
    // while the program runs, at first the user's documents.
    QString saveFolder() const;

private:
    // The path to write to: asked with a suggested name, the suffix added
    // when the user typed none, an existing file overwritten only when the
    // user says so.  Nothing when the user backs out.
    std::optional<QString> askSavePath(const QString &caption, const QString &suffix, const QString &filter);
    // Writes safely; a failure is shown in an error box naming the file.
    void writeFile(const QString &path, const std::function<bool(QIODevice &)> &fill);
    void writeFile(const QString &path, const QByteArray &bytes);
    void showSaveFailure(const QString &path, const QString &reason);
    ScheduleReport currentReport() const;

    AppServices &services_;
    QWidget &window_;
    std::optional<ScheduleSnapshot> schedule_;
    QString lastFolder_;
    std::unique_ptr<QPrinter> printer_; // made at the first print: creating it queries the print system
};

} // namespace kalvio
