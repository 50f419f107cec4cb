// The chart window: one non-modal window beside the main window showing the
// chart of the last calculation, with buttons to save the picture and copy
// it to the clipboard.  Saving and copying are done by the program through
// ChartHost.
#pragma once

#include <QWidget>

#include "app/chart/ChartPlan.h"
#include "app/chart/ScheduleChart.h"

class QChart;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kalvio {

class ChartHost;
class ChartView;

class ChartWindow : public QWidget, public ScheduleChart {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 780;
    static constexpr int kDefaultHeight = 500;

    ChartWindow(ChartHost &host, QWidget *parent = nullptr);
    ~ChartWindow() override;

    QWidget *window() override { return this; }
    void showPlan(const ChartPlan &plan) override;
    QImage image() override;
    bool writeSvg(QIODevice &device) override;

    ChartView &view() { return *view_; }
    QChart &chart();
    QLabel &noteLabel() { return *note_; }
    QPushButton &saveButton() { return *save_; }
    QPushButton &copyButton() { return *copy_; }
    const ChartPlan &plan() const { return plan_; }

private:
    void settle();

    ChartHost &host_;
    ChartPlan plan_;
    QStackedWidget *pages_ = nullptr;
    ChartView *view_ = nullptr;
    QLabel *note_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *copy_ = nullptr;
};

} // namespace kalvio
