// The chart library's one entry point, looked up by name when the program
// first opens the chart.
#include "app/chart/ChartWindow.h"

extern "C" Q_DECL_EXPORT kalvio::ScheduleChart *kalvio_create_schedule_chart(kalvio::ChartHost &host,
                                                                             QWidget *parent)
{
    // Owned by the parent, as every window of the program.
    return new kalvio::ChartWindow(host, parent);
}
