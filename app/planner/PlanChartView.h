// The plan's charts on Qt Charts: the balance of the plan against the
// baseline, the principal and interest paid in each calendar year, and the
// interest paid so far, one at a time as chosen above the chart; amounts on
// 万円/億円 axes as the chart window's, values shown on hover.  Only the
// chart on view is redrawn for a new plan; the others when they are chosen.
#pragma once

#include <QImage>
#include <QWidget>

#include "app/planner/model/PlanPresentation.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QLineSeries;
class QValueAxis;

namespace kalvio {

class PlanChartView : public QWidget {
    Q_OBJECT
public:
    explicit PlanChartView(QWidget *parent = nullptr);

    void showPlan(const planner_window::ChartSeries &series, int firstYear, int firstMonth);
    // The chart on view as a picture.
    QImage image();
    QComboBox *chooser() const { return chooser_; }
    QChart *currentChart() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void redraw();
    // The balance and the cumulative interest: two lines against the payments.
    struct LineChart {
        QLineSeries *plan = nullptr;
        QLineSeries *baseline = nullptr;
        QValueAxis *payments = nullptr;
        QCategoryAxis *amounts = nullptr;
    };
    LineChart makeLineChart(QChart &chart, const QString &title, const QString &valueName);
    void drawLines(LineChart &lines, const std::vector<double> &plan, const std::vector<double> &baseline,
                   const std::string &axisName);
    void drawYears(QChart &chart);
    void hover(const QString &text);

    QComboBox *chooser_ = nullptr;
    QChartView *view_ = nullptr;
    QChart *charts_[3] = {};
    bool dirty_[3] = {true, true, true};
    LineChart balance_;
    LineChart interest_;
    planner_window::ChartSeries series_;
    int firstYear_ = 2027;
    int firstMonth_ = 1;
};

} // namespace kalvio
