// What the chart window asks of the program: saving and copying its picture.
// The program does the dialogs, the safe write and the clipboard, so the
// chart library needs nothing of the program but this interface.
#pragma once

namespace kalvio {

class ScheduleChart;

class ChartHost {
public:
    virtual ~ChartHost() = default;
    // The user asked to save the picture shown in `chart`.
    virtual void saveChart(ScheduleChart &chart) = 0;
    // The user asked to copy the picture to the clipboard.
    virtual void copyChart(ScheduleChart &chart) = 0;
};

} // namespace kalvio
