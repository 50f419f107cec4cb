// What the chart window draws for one calculation, as plain data: the series
// with their values per period, the two amount axes with their ticks and
// labels, the period axis ticks, the hover texts and the titles.  Built by
// ChartPlanner; the window only hands it to Qt Charts, so everything a user
// reads on the chart is decided here and can be tested without a screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvio {

class ChartPlan {
public:
    enum class SeriesKind { StackedColumns, Line };
    enum class AxisSide { Left, Right };

    struct Tick {
        double value = 0; // in yen, where the label stands
        std::string label;
    };
    struct AmountAxis {
        std::string title; // with its unit, e.g. "合計支払額（万円）"
        double min = 0;    // in yen
        double max = 0;
        double unit = 1; // yen per label unit: 1, 1e4 (万円), 1e8 (億円), 1e12 (兆円)
        std::vector<Tick> ticks;
    };
    struct Series {
        std::string name;
        SeriesKind kind = SeriesKind::StackedColumns;
        AxisSide axis = AxisSide::Left;
        std::vector<double> values; // per period, in yen
    };

    // The caption of the mode and "グラフ"; kept also when there is no chart.
    std::string windowTitle;
    // Non-empty when there is nothing to draw (mode "seireki", cleared
    // table, amounts too large to draw): the window shows this instead.
    std::string note;
    std::string heading; // the inputs, over the chart
    std::string periodTitle;
    int periods = 0; // the period axis runs 1..periods
    std::vector<int> periodTicks;
    std::optional<AmountAxis> leftAxis;
    std::optional<AmountAxis> rightAxis;
    std::vector<Series> series;
    std::vector<std::string> hoverTexts; // per period, the row as the grid shows it

    bool drawable() const { return note.empty() && periods > 0; }
};

} // namespace kalvio
