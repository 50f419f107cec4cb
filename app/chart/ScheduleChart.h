// The chart window as the program sees it.  The window lives in a library of
// its own, loaded when it is first opened (Qt Charts costs start-up time),
// so the program reaches it only through this interface and the one factory
// function the library exports.
#pragma once

#include <QImage>

class QIODevice;
class QWidget;

namespace kalvio {

class ChartHost;
class ChartPlan;

class ScheduleChart {
public:
    virtual ~ScheduleChart() = default;

    // The top-level window; owned by the parent given to the factory.
    virtual QWidget *window() = 0;
    // Draws the plan (or shows its note); replaces whatever was shown.
    virtual void showPlan(const ChartPlan &plan) = 0;
    // The chart as on screen, at the screen's pixel density; a null image
    // when there is no chart.
    virtual QImage image() = 0;
    // The chart as SVG at its on-screen size; false when nothing was written.
    virtual bool writeSvg(QIODevice &device) = 0;
};

// The factory the chart library exports under this name.
using CreateScheduleChart = ScheduleChart *(*)(ChartHost &host, QWidget *parent);
inline constexpr const char *kCreateScheduleChartSymbol = "kalvio_create_schedule_chart";

} // namespace kalvio
