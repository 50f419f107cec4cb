// The program's side of the chart window: says whether the last calculation
// has a chart, loads the chart library when the chart is first opened, keeps
// the one window up to date with each calculation and clear, and saves and
// copies its picture for it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/chart/ChartHost.h"
#include "app/chart/ScheduleChart.h"
#include "engine/ModeId.h"

class QLibrary;
class QWidget;

namespace kalvio {

class AppServices;
class SaveFileFlow;
class ScheduleSnapshot;

class ChartLauncher : public ChartHost {
public:
    // The last calculation as the grid's menu works on it; nullptr before
    // the first one and after clear.
    using ScheduleSource = std::function<const ScheduleSnapshot *()>;
    // Makes the chart window; by default from the chart library found beside
    // the program (tests link the library and pass its factory).
    using Factory = std::function<ScheduleChart *(ChartHost &, QWidget *parent)>;

    ChartLauncher(AppServices &services, QWidget &mainWindow, SaveFileFlow &saveFlow, ScheduleSource schedule,
                  Factory factory = {});
    ~ChartLauncher() override;
    ChartLauncher(const ChartLauncher &) = delete;
    ChartLauncher &operator=(const ChartLauncher &) = delete;

    // The schedule changed (a calculation, or clear): an open chart follows.
    void scheduleChanged();
    // The last calculation has a chart: a money mode with a computed period.
    bool available() const;
    // Opens the chart window, or raises the open one.
    void open();

    // Replaces the library's factory before the chart is first opened.
    void setFactory(Factory factory) { factory_ = std::move(factory); }
    // Replaces the places the library is looked for (libraryCandidates()).
    void setLibraryCandidates(QStringList candidates) { candidates_ = std::move(candidates); }
    // Nullptr until the chart is first opened.
    ScheduleChart *chart() const { return chart_; }

    void saveChart(ScheduleChart &chart) override;
    void copyChart(ScheduleChart &chart) override;

    // Where the program looks for the chart library.
    static QStringList libraryCandidates();

private:
    bool createChart();
    void refresh();

    AppServices &services_;
    QWidget &mainWindow_;
    SaveFileFlow &saveFlow_;
    ScheduleSource schedule_;
    Factory factory_;
    QStringList candidates_;
    std::unique_ptr<QLibrary> library_;
    ScheduleChart *chart_ = nullptr; // owned by the main window as its child
    std::optional<ModeId> mode_;     // of the last calculation: the title stays after clear
    QString fileStem_;               // of the chart shown
};

} // namespace kalvio
