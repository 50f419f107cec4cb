// The program's side of the chart window: keeps the last calculation, says
// whether it has a chart, loads the chart library when the chart is first
// opened, keeps the one window up to date with each calculation and clear,
// and saves and copies its picture for it.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "app/SaveFileFlow.h"
#include "app/chart/ChartHost.h"
#include "app/chart/ChartPlan.h"
#include "app/chart/ScheduleChart.h"
#include "engine/CalcResult.h"

class QLibrary;
class QWidget;

namespace kalvio {

class AppServices;

class ChartLauncher : public ChartHost {
public:
    // Makes the chart window; by default from the chart library found beside
    // the program (tests link the library and pass its factory).
    using Factory = std::function<ScheduleChart *(ChartHost &, QWidget *parent)>;

    ChartLauncher(AppServices &services, QWidget &mainWindow, Factory factory = {});
    ~ChartLauncher() override;
    ChartLauncher(const ChartLauncher &) = delete;
    ChartLauncher &operator=(const ChartLauncher &) = delete;

    // A calculation gave this result (a faulted one is ignored, as the
    // window shows nothing of it).
    void calculated(CalcResult result);
    // The clear command emptied the table.
    void cleared();
    // The last calculation has a chart: a money mode with a computed period.
    bool available() const;
    // Opens the chart window, or raises the open one.
    void open();

    // Replaces the library's factory before the chart is first opened.
    void setFactory(Factory factory) { factory_ = std::move(factory); }
    // Nullptr until the chart is first opened.
    ScheduleChart *chart() const { return chart_; }
    SaveFileFlow &saveFlow() { return saveFlow_; }

    void saveChart(ScheduleChart &chart) override;
    void copyChart(ScheduleChart &chart) override;

    // Where the program looks for the chart library.
    static QStringList libraryCandidates();

private:
    ChartPlan currentPlan() const;
    bool createChart();
    void refresh();

    AppServices &services_;
    QWidget &mainWindow_;
    Factory factory_;
    SaveFileFlow saveFlow_;
    std::unique_ptr<QLibrary> library_;
    ScheduleChart *chart_ = nullptr;           // owned by the main window as its child
    std::string modeKey_;                      // of the last calculation: the title stays after clear
    std::unique_ptr<const CalcResult> result_; // none after clear or before a calculation
    QString shownFileStem_;
};

} // namespace kalvio
