// From a calculation result to the chart plan, mode by mode.
#include "app/chart/ChartPlanner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/chart/AmountAxisScale.h"
#include "app/chart/PeriodAxisTicks.h"
#include "engine/CalcMode.h"
#include "numeric/NumberText.h"
#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleCsv.h"

namespace kalvio {

namespace {

using Kind = ChartPlan::SeriesKind;
using Side = ChartPlan::AxisSide;

// Beyond this Qt Charts' range arithmetic in double loses its footing.
constexpr double kLargestDrawable = 1e300;

// With a mode, its caption, a full-width space and "グラフ"; without one, just "グラフ". Both build and
// cleared use it, so the window keeps the mode's title after clear.
std::string titleOf(std::optional<ModeId> mode)
{
    return (mode ? std::string(CalcMode::of(*mode).caption) + "　" : std::string()) + "グラフ";
}

// Precision beyond double is dropped here; allDrawable later checks every converted value before
// any axis is built.
double toDouble(const Extended &value)
{
    return static_cast<double>(value);
}

// Builds the series of one mode from the kept row values.
class SeriesMaker {
public:
    // Holds references to the result and the plan, so it must not outlive either. Each call
    // appends one series to plan.series, and that order later picks each series' colour.
    SeriesMaker(const CalcResult &result, ChartPlan &plan) : result_(result), plan_(plan) {}

    // The name of column `column` (1..4): the mode's header without its padding.
    std::string header(int column) const
    {
        // Columns are counted from 1, headers from 0: column 3 reads headers[2].
        return ChartPlanner::headerName(CalcMode::of(result_.mode).headers[column - 1]);
    }

    // Column `column` (1..4) of every period.
    void column(const std::string &name, int column, Kind kind, Side side)
    {
        // The carried sum is ignored, so each period gets its own row's value.
        add(name, kind, side, [column](const RowValues &row, Extended &) { return row[column - 1]; });
    }
    // The running sum of column `column` over periods 1..k.
    void runningSum(const std::string &name, int column, Kind kind, Side side)
    {
        // Column values 100, 200 and 300 give 100, 300 and 600.
        add(name, kind, side, [column](const RowValues &row, Extended &sum) {
            sum = sum + row[column - 1];
            return sum;
        });
    }
    void constant(const std::string &name, const Extended &value, Kind kind, Side side)
    {
        // Every period gets the same value, such as the principal drawn as a flat base under the
        // growth columns.
        add(name, kind, side, [value](const RowValues &, Extended &) { return value; });
    }

private:
    // The carried value starts at 0 for each series, so one running sum never leaks into the next.
    // There is one value per row, so every series is as long as rowValues, which build also uses
    // as plan.periods.
    void add(const std::string &name, Kind kind, Side side,
             const std::function<Extended(const RowValues &, Extended &)> &valueOf)
    {
        ChartPlan::Series series{name, kind, side, {}};
        series.values.reserve(result_.rowValues.size());
        Extended carried = 0;
        for (const RowValues &row : result_.rowValues)
            series.values.push_back(toDouble(valueOf(row, carried)));
        plan_.series.push_back(std::move(series));
    }

    const CalcResult &result_;
    ChartPlan &plan_;
};

// leftName and rightName become the axis titles. rightName stays empty where a mode has nothing on
// the right, and build then makes no right axis. The era year table adds nothing, but build
// returns before calling this for it.
void addModeSeries(const CalcResult &result, ChartPlan &plan, std::string &leftName, std::string &rightName)
{
    SeriesMaker make(result, plan);
    switch (result.mode) {
    case ModeId::EqualInstalmentLoan:
    case ModeId::EqualPrincipalLoan:
    case ModeId::PensionFromCapital:
        make.column(make.header(1), 1, Kind::StackedColumns, Side::Left);
        make.column(make.header(2), 2, Kind::StackedColumns, Side::Left);
        make.column(make.header(4), 4, Kind::Line, Side::Right);
        leftName = make.header(3);
        rightName = make.header(4);
        break;
    case ModeId::RegularSavings:
        make.runningSum(make.header(1) + "の累計", 1, Kind::StackedColumns, Side::Left);
        make.runningSum(make.header(2) + "の累計", 2, Kind::StackedColumns, Side::Left);
        leftName = make.header(4);
        break;
    case ModeId::CompoundGrowth:
    case ModeId::SimpleGrowth:
        // The two stacked parts add up, per period, to the principal plus column 3 summed so far.
        make.constant(make.header(1), result.principal, Kind::StackedColumns, Side::Left);
        make.runningSum(make.header(3) + "の累計", 3, Kind::StackedColumns, Side::Left);
        leftName = make.header(4);
        break;
    case ModeId::CompoundPresentValue:
        make.column(make.header(4), 4, Kind::Line, Side::Left);
        leftName = make.header(4);
        break;
    case ModeId::CompoundAnnuityPresentValue:
    case ModeId::SimpleAnnuityPresentValue:
        make.column(make.header(3), 3, Kind::StackedColumns, Side::Left);
        make.column(make.header(4), 4, Kind::Line, Side::Right);
        leftName = make.header(3);
        rightName = make.header(4);
        break;
    case ModeId::EraYearTable:
        break;
    }
}

// The lowest and highest value an axis must show: stacked columns count
// with their tops, lines with every point.
std::pair<double, double> extentOf(const ChartPlan &plan, Side side)
{
    // Both bounds start at 0, so an axis always includes zero. The stacks are sized by
    // plan.periods, which equals every series' length.
    double low = 0;
    double high = 0;
    std::vector<double> stackTop(static_cast<std::size_t>(plan.periods), 0.0);
    std::vector<double> stackBottom(static_cast<std::size_t>(plan.periods), 0.0);
    for (const ChartPlan::Series &series : plan.series) {
        if (series.axis != side)
            continue;
        for (std::size_t i = 0; i < series.values.size(); ++i) {
            const double value = series.values[i];
            // At one period, the values +5, -3 and +2 give a top of 7 and a bottom of -3.
            if (series.kind == Kind::StackedColumns) {
                // Qt stacks negative parts downwards and positive parts upwards.
                (value < 0 ? stackBottom[i] : stackTop[i]) += value;
                low = std::min(low, stackBottom[i]);
                high = std::max(high, stackTop[i]);
            } else {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    return {low, high};
}

// A single value that is not finite or too large fails the whole plan, not just its series.
bool allDrawable(const ChartPlan &plan)
{
    for (const ChartPlan::Series &series : plan.series)
        for (const double value : series.values)
            if (!std::isfinite(value) || std::fabs(value) > kLargestDrawable)
                return false;
    return true;
}

// cells[0] is the period cell, so cells[column] pairs with headers[column - 1]. Columns whose
// header name is empty are left out. Each remaining column gets a line of its own under the
// period.
std::string hoverText(const CalcResult &result, int period, bool months)
{
    const ResultRowTexts::Row cells = ResultRowTexts::texts(result, period);
    std::string text = cells[0] + (months ? "か月目" : "年目");
    for (int column = 1; column < kGridColumns; ++column) {
        const std::string name = ChartPlanner::headerName(CalcMode::of(result.mode).headers[column - 1]);
        if (!name.empty())
            text += "\n" + name + "　" + cells[column];
    }
    return text;
}

// The mode's caption, then the principal, the rate and the period count with their units, joined
// by full-width spaces.
std::string headingOf(const CalcResult &result, bool months)
{
    std::string heading = std::string(CalcMode::of(result.mode).caption) + "　";
    heading += "計算元本 " + formatPattern(result.principal, NumberPattern::Grouped0) + "円";
    heading += "　年利 " + formatFixed(result.ratePercent, 1, 3, true) + "％";
    heading += "　期間 " + formatPattern(result.periods, NumberPattern::Grouped0) + (months ? "か月" : "年");
    return heading;
}

} // namespace

std::string ChartPlanner::headerName(std::string_view header)
{
    // The CSV drops the same padding, so both name a column alike.
    return std::string(ScheduleCsv::withoutPadding(header));
}

// These are the same conditions under which build returns a note before making any series. The
// too-large case shows up only once build has made the series.
bool ChartPlanner::hasChart(const CalcResult &result)
{
    return result.mode != ModeId::EraYearTable && !result.fault && !result.rowValues.empty();
}

// periods stays 0 and note is set, so drawable() is false.
ChartPlan ChartPlanner::cleared(std::optional<ModeId> mode)
{
    ChartPlan plan;
    plan.windowTitle = titleOf(mode);
    plan.note = kClearedNote;
    return plan;
}

ChartPlan ChartPlanner::build(const CalcResult &result)
{
    ChartPlan plan;
    plan.windowTitle = titleOf(result.mode);
    // This is checked first, so the era year table gets its own note even when it also has a fault
    // or no rows.
    if (result.mode == ModeId::EraYearTable) {
        plan.note = kSeirekiNote;
        return plan;
    }
    if (result.fault || result.rowValues.empty()) {
        plan.note = kNoPeriodNote;
        return plan;
    }

    const bool months = result.periodUnit == PeriodUnit::Months;
    // The period count comes from the number of rows kept, while the heading shows result.periods.
    plan.periods = static_cast<int>(result.rowValues.size());
    plan.periodTitle = months ? "期間（月）" : "期間（年）";
    plan.periodTicks = PeriodAxisTicks::of(plan.periods, months);
    plan.heading = headingOf(result, months);

    std::string leftName;
    std::string rightName;
    addModeSeries(result, plan, leftName, rightName);
    // Series are cleared and periods set to 0, so the plan is undrawable whatever the note says.
    // Axes and hover texts are never filled, while the heading and period ticks stay set.
    if (!allDrawable(plan)) {
        plan.series.clear();
        plan.periods = 0;
        plan.note = kTooLargeNote;
        return plan;
    }
    // Every money mode sets leftName, so a drawable plan always has a left axis.
    const auto [leftLow, leftHigh] = extentOf(plan, Side::Left);
    plan.leftAxis = AmountAxisScale::make(leftName, leftLow, leftHigh);
    if (!rightName.empty()) {
        const auto [rightLow, rightHigh] = extentOf(plan, Side::Right);
        plan.rightAxis = AmountAxisScale::make(rightName, rightLow, rightHigh);
    }
    plan.hoverTexts.reserve(result.rowValues.size());
    // Index period - 1 holds period period, matching the view's x = k - 1.
    for (int period = 1; period <= plan.periods; ++period)
        plan.hoverTexts.push_back(hoverText(result, period, months));
    return plan;
}

} // namespace kalvio
