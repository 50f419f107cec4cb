// Hands a chart plan to Qt Charts: stacked columns, lines, the period axis
// and the amount axes with the plan's own ticks and labels.
#pragma once

#include <QFont>

class QChart;

namespace kalvio {

class ChartPlan;

class ChartSceneBuilder {
public:
    // Colours of the series in plan order, so tests can find them on a render.
    static QColor seriesColour(int index);

    // Empties the chart, then adds what the plan holds.
    static void fill(QChart &chart, const ChartPlan &plan, const QFont &font);
};

} // namespace kalvio
