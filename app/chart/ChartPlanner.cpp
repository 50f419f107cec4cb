// From a calculation result to the chart plan, mode by mode.
#include "app/chart/ChartPlanner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/chart/AmountAxisScale.h"
#include "app/chart/PeriodAxisTicks.h"
#include "engine/CalcMode.h"
#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleCsv.h"
#include "numeric/NumberText.h"

namespace kalvio {

namespace {

using Kind = ChartPlan::SeriesKind;
using Side = ChartPlan::AxisSide;

// Beyond this Qt Charts' range arithmetic in double loses its footing.
constexpr double kLargestDrawable = 1e300;

std::string titleOf(std::string_view modeKey)
{
    const CalcMode *mode = CalcMode::Find(modeKey);
    return (mode ? std::string(mode->Caption) + "　" : std::string()) + "グラフ";
}

double toDouble(const Extended &value)
{
    return static_cast<double>(value);
}

// Builds the series of one mode from the kept row values.
class SeriesMaker {
public:
    SeriesMaker(const CalcResult &result, ChartPlan &plan) : result_(result), plan_(plan) {}

    std::string header(int column) const { return ChartPlanner::headerName(result_.HeaderTexts[column]); }

    // Column `column` (1..4) of every period.
    void column(const std::string &name, int column, Kind kind, Side side)
    {
        add(name, kind, side, [column](const RowValues &row, Extended &) { return row[column - 1]; });
    }
    // The running sum of column `column` over periods 1..k.
    void runningSum(const std::string &name, int column, Kind kind, Side side)
    {
        add(name, kind, side, [column](const RowValues &row, Extended &sum) {
            sum = sum + row[column - 1];
            return sum;
        });
    }
    void constant(const std::string &name, const Extended &value, Kind kind, Side side)
    {
        add(name, kind, side, [value](const RowValues &, Extended &) { return value; });
    }

private:
    void add(const std::string &name, Kind kind, Side side,
             const std::function<Extended(const RowValues &, Extended &)> &valueOf)
    {
        ChartPlan::Series series{name, kind, side, {}};
        series.values.reserve(result_.RowValues.size());
        Extended carried = 0;
        for (const RowValues &row : result_.RowValues)
            series.values.push_back(toDouble(valueOf(row, carried)));
        plan_.series.push_back(std::move(series));
    }

    const CalcResult &result_;
    ChartPlan &plan_;
};

void addModeSeries(RowStepKind step, const CalcResult &result, ChartPlan &plan, std::string &leftName,
                   std::string &rightName)
{
    SeriesMaker make(result, plan);
    switch (step) {
    case RowStepKind::Ganri:
    case RowStepKind::Gankin:
    case RowStepKind::Nenkin:
        make.column(make.header(1), 1, Kind::StackedColumns, Side::Left);
        make.column(make.header(2), 2, Kind::StackedColumns, Side::Left);
        make.column(make.header(4), 4, Kind::Line, Side::Right);
        leftName = make.header(3);
        rightName = make.header(4);
        break;
    case RowStepKind::Teiki:
        make.runningSum(make.header(1) + "の累計", 1, Kind::StackedColumns, Side::Left);
        make.runningSum(make.header(2) + "の累計", 2, Kind::StackedColumns, Side::Left);
        leftName = make.header(4);
        break;
    case RowStepKind::Hukuri:
    case RowStepKind::Tanri:
        make.constant(make.header(1), result.Principal, Kind::StackedColumns, Side::Left);
        make.runningSum(make.header(3) + "の累計", 3, Kind::StackedColumns, Side::Left);
        leftName = make.header(4);
        break;
    case RowStepKind::Hukurigenka:
        make.column(make.header(4), 4, Kind::Line, Side::Left);
        leftName = make.header(4);
        break;
    case RowStepKind::Nenkingenka:
    case RowStepKind::Tanrigenka:
        make.column(make.header(3), 3, Kind::StackedColumns, Side::Left);
        make.column(make.header(4), 4, Kind::Line, Side::Right);
        leftName = make.header(3);
        rightName = make.header(4);
        break;
    case RowStepKind::Seireki:
        break;
    }
}

// The lowest and highest value an axis must show: stacked columns count
// with their tops, lines with every point.
std::pair<double, double> extentOf(const ChartPlan &plan, Side side)
{
    double low = 0;
    double high = 0;
    std::vector<double> stackTop(static_cast<std::size_t>(plan.periods), 0.0);
    std::vector<double> stackBottom(static_cast<std::size_t>(plan.periods), 0.0);
    for (const ChartPlan::Series &series : plan.series) {
        if (series.axis != side)
            continue;
        for (std::size_t i = 0; i < series.values.size(); ++i) {
            const double value = series.values[i];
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

bool allDrawable(const ChartPlan &plan)
{
    for (const ChartPlan::Series &series : plan.series)
        for (const double value : series.values)
            if (!std::isfinite(value) || std::fabs(value) > kLargestDrawable)
                return false;
    return true;
}

std::string hoverText(const CalcResult &result, int period, bool months)
{
    const ResultRowTexts::Row cells = ResultRowTexts::Texts(result, period);
    std::string text = cells[0] + (months ? "か月目" : "年目");
    for (int column = 1; column < kGridColumns; ++column) {
        const std::string name = ChartPlanner::headerName(result.HeaderTexts[column]);
        if (!name.empty())
            text += "\n" + name + "　" + cells[column];
    }
    return text;
}

std::string headingOf(std::string_view modeKey, const CalcResult &result, bool months)
{
    const CalcMode *mode = CalcMode::Find(modeKey);
    std::string heading = mode ? std::string(mode->Caption) + "　" : std::string();
    heading += "計算元本 " + FormatPattern(result.Principal, NumberPattern::Grouped0) + "円";
    heading += "　年利 " + FormatFixed(result.RatePercent, 1, 3, true) + "％";
    heading += "　期間 " + FormatPattern(result.Periods, NumberPattern::Grouped0) + (months ? "か月" : "年");
    return heading;
}

} // namespace

std::string ChartPlanner::headerName(std::string_view header)
{
    // The CSV drops the same padding, so both name a column alike.
    return std::string(ScheduleCsv::WithoutPadding(header));
}

bool ChartPlanner::hasChart(const CalcResult &result)
{
    const CalcMode *mode = CalcMode::Find(result.CalcMode);
    return mode && mode->Step != RowStepKind::Seireki && !result.Fault && !result.RowValues.empty();
}

ChartPlan ChartPlanner::cleared(std::string_view modeKey)
{
    ChartPlan plan;
    plan.windowTitle = titleOf(modeKey);
    plan.note = kClearedNote;
    return plan;
}

ChartPlan ChartPlanner::build(const CalcResult &result)
{
    const std::string_view modeKey = result.CalcMode;
    ChartPlan plan;
    plan.windowTitle = titleOf(modeKey);
    const CalcMode *mode = CalcMode::Find(modeKey);
    if (mode && mode->Step == RowStepKind::Seireki) {
        plan.note = kSeirekiNote;
        return plan;
    }
    if (!mode || result.Fault || result.RowValues.empty()) {
        plan.note = kNoPeriodNote;
        return plan;
    }

    const bool months = result.PeriodUnit != 1;
    plan.periods = static_cast<int>(result.RowValues.size());
    plan.periodTitle = months ? "期間（月）" : "期間（年）";
    plan.periodTicks = PeriodAxisTicks::of(plan.periods, months);
    plan.heading = headingOf(modeKey, result, months);

    std::string leftName;
    std::string rightName;
    addModeSeries(mode->Step, result, plan, leftName, rightName);
    if (!allDrawable(plan)) {
        plan.series.clear();
        plan.periods = 0;
        plan.note = kTooLargeNote;
        return plan;
    }
    const auto [leftLow, leftHigh] = extentOf(plan, Side::Left);
    plan.leftAxis = AmountAxisScale::make(leftName, leftLow, leftHigh);
    if (!rightName.empty()) {
        const auto [rightLow, rightHigh] = extentOf(plan, Side::Right);
        plan.rightAxis = AmountAxisScale::make(rightName, rightLow, rightHigh);
    }
    plan.hoverTexts.reserve(result.RowValues.size());
    for (int period = 1; period <= plan.periods; ++period)
        plan.hoverTexts.push_back(hoverText(result, period, months));
    return plan;
}

} // namespace kalvio
