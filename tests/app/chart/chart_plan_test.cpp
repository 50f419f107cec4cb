// The chart plan built from real calculations: series per mode with the
// engine's own values, axis titles and units, period ticks and hover texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "app/chart/AmountAxisScale.h"
#include "app/chart/ChartPlanner.h"
#include "app/chart/PeriodAxisTicks.h"
#include "engine/RunCalculation.h"

namespace kalvio {
namespace {

using Kind = ChartPlan::SeriesKind;
using Side = ChartPlan::AxisSide;

// Runs the engine on one request built by test::makeRequest, so every expected value below is the
// engine's own figure; `years` chooses test::kYears or test::kMonths as the period unit.
CalcResult calculate(const std::string &mode, long double principal, long double rate, int periods,
                     bool years = true)
{
    return runCalculation(
        test::makeRequest(mode, principal, rate, periods, years ? test::kYears : test::kMonths));
}

// Builds the chart plan from that same calculation, which ties the plan's series to what the
// engine computed rather than to hand-made values.
ChartPlan plan(const std::string &mode, long double principal, long double rate, int periods,
               bool years = true)
{
    return ChartPlanner::build(calculate(mode, principal, rate, periods, years));
}

// One expected series: its name, how it is drawn, which axis it uses, and the values of its first
// and last period.
struct SeriesShape {
    std::string name;
    Kind kind;
    Side side;
    double first; // value of period 1
    double last;  // value of the last period
};

// One mode's expectations, with series listed in the order the plan must hold them; an empty
// rightTitle means the plan must have no right axis at all.
struct ModeCase {
    std::string mode;
    std::vector<SeriesShape> series;
    std::string leftTitle;
    std::string rightTitle; // empty: no right axis
};

class ChartPlanModes : public ::testing::TestWithParam<ModeCase> {};

// 1,000,000 at 3 % over 10 years: the worked figures of each mode.
TEST_P(ChartPlanModes, SeriesAxesAndValuesFollowTheMode)
{
    const ModeCase &c = GetParam();
    // Every case uses 1,000,000 at 3 over 10 years. For gankin, for example, principal is repaid
    // at 1,000,000 / 10 = 100,000 each year, interest starts at 3% of 1,000,000 = 30,000 and ends
    // at 3% of the last 100,000 = 3,000.
    const ChartPlan p = plan(c.mode, 1000000, 3, 10);
    ASSERT_TRUE(p.drawable()) << p.note;
    EXPECT_EQ(p.periods, 10);
    // Asserted rather than expected, because the loop below indexes p.series by the case's count
    // and would read past the end if the plan held fewer series.
    ASSERT_EQ(p.series.size(), c.series.size());
    for (std::size_t i = 0; i < c.series.size(); ++i) {
        // Names the series in any failure from the checks below, since they are otherwise
        // identical for every series.
        SCOPED_TRACE(c.series[i].name);
        EXPECT_EQ(p.series[i].name, c.series[i].name);
        EXPECT_EQ(p.series[i].kind, c.series[i].kind);
        EXPECT_EQ(p.series[i].axis, c.series[i].side);
        ASSERT_EQ(p.series[i].values.size(), 10u);
        // Only the ends are checked, each within 0.001, which is tight enough to catch an
        // off-by-one period.
        EXPECT_NEAR(p.series[i].values.front(), c.series[i].first, 0.001);
        EXPECT_NEAR(p.series[i].values.back(), c.series[i].last, 0.001);
    }
    ASSERT_TRUE(p.leftAxis);
    EXPECT_EQ(p.leftAxis->title, c.leftTitle);
    // The right axis is checked both ways: present with its title when the case names one, absent
    // otherwise.
    if (c.rightTitle.empty()) {
        EXPECT_FALSE(p.rightAxis);
    } else {
        ASSERT_TRUE(p.rightAxis);
        EXPECT_EQ(p.rightAxis->title, c.rightTitle);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllMoneyModes, ChartPlanModes, ::testing::Values(
    ModeCase{"ganri", {{"元本返済額", Kind::StackedColumns, Side::Left, 87230.507, 113816.026}, {"利息支払額", Kind::StackedColumns, Side::Left, 30000, 3414.481}, {"残元本", Kind::Line, Side::Right, 912769.493, 0}}, "合計支払額（万円）", "残元本（万円）"},
    ModeCase{"gankin", {{"元本返済額", Kind::StackedColumns, Side::Left, 100000, 100000}, {"利息支払額", Kind::StackedColumns, Side::Left, 30000, 3000}, {"残元本", Kind::Line, Side::Right, 900000, 0}}, "合計支払額（万円）", "残元本（万円）"},
    ModeCase{"nenkin", {{"元本からの受給", Kind::StackedColumns, Side::Left, 87230.507, 113816.026}, {"利息からの受給", Kind::StackedColumns, Side::Left, 30000, 3414.481}, {"残元本", Kind::Line, Side::Right, 912769.493, 0}}, "年金額（万円）", "残元本（万円）"},
    // The balance split into deposits so far and interest so far.
    ModeCase{"teiki", {{"積み金の累計", Kind::StackedColumns, Side::Left, 1000000, 10000000}, {"利息の累計", Kind::StackedColumns, Side::Left, 30000, 1807795.691}}, "元利累計（万円）", ""},
    ModeCase{"hukuri", {{"元本", Kind::StackedColumns, Side::Left, 1000000, 1000000}, {"利息の累計", Kind::StackedColumns, Side::Left, 30000, 343916.379}}, "元利累計（万円）", ""},
    ModeCase{"tanri", {{"元本", Kind::StackedColumns, Side::Left, 1000000, 1000000}, {"利息の累計", Kind::StackedColumns, Side::Left, 30000, 300000}}, "元利累計（万円）", ""},
    ModeCase{"hukurigenka", {{"複利現価", Kind::Line, Side::Left, 970873.786, 744093.915}}, "複利現価（万円）", ""},
    ModeCase{"nenkingenka", {{"複利現価", Kind::StackedColumns, Side::Left, 970873.786, 744093.915}, {"複利年金現価", Kind::Line, Side::Right, 970873.786, 8530202.837}}, "複利現価（万円）", "複利年金現価（万円）"},
    ModeCase{"tanrigenka", {{"単利現価", Kind::StackedColumns, Side::Left, 970873.786, 769230.769}, {"単利年金現価", Kind::Line, Side::Right, 970873.786, 8631111.431}}, "単利現価（万円）", "単利年金現価（万円）"}),
    [](const auto &info) { return info.param.mode; });
// clang-format on

TEST(ChartPlan, CoversEveryComputedPeriodNotOnlyTheShownHundred)
{
    // 420 months, well beyond the hundred rows the test name refers to; every series and the hover
    // list must still hold one entry per period.
    const ChartPlan p = plan("ganri", 30000000, 1.5, 420, false);
    EXPECT_EQ(p.periods, 420);
    for (const ChartPlan::Series &series : p.series)
        EXPECT_EQ(series.values.size(), 420u);
    EXPECT_EQ(p.hoverTexts.size(), 420u);
    // The balance falls to (a remainder of) zero at the last month.
    EXPECT_NEAR(p.series[2].values.back(), 0, 1e-3);
    EXPECT_GT(p.series[1].values.front(), p.series[1].values.back()); // interest shrinks
    EXPECT_EQ(p.periodTitle, "期間（月）");
    EXPECT_EQ(p.windowTitle, "元利均等　グラフ");
    // The principal is grouped by thousands, the rate has three decimals and the period is given
    // in months because years was false.
    EXPECT_EQ(p.heading, "元利均等　計算元本 30,000,000円　年利 1.500％　期間 420か月");
}

TEST(ChartPlan, YearsGiveAYearAxis)
{
    EXPECT_EQ(plan("hukuri", 1000000, 3, 10).periodTitle, "期間（年）");
}

TEST(ChartPlan, HoverShowsTheRowAsTheGridShowsIt)
{
    const ChartPlan ganri = plan("ganri", 1000000, 3, 10);
    // 87,231 is 87,230.507 rounded, and the total 117,231 is 87,231 + 30,000.
    EXPECT_EQ(ganri.hoverTexts[0],
              "1年目\n元本返済額　87,231\n利息支払額　30,000\n合計支払額　117,231\n残元本　912,769");
    // Months; an empty header is left out; a negative discount keeps its sign.
    const ChartPlan present = plan("hukurigenka", 1000000, 3, 12, false);
    // 997,506 - 1,000,000 gives the negative interest figure -2,494, which keeps its minus sign.
    EXPECT_EQ(present.hoverTexts[0], "1か月目\n元本　1,000,000\n利息　-2,494\n複利現価　997,506");
    // An exactly zero balance is an empty cell in the grid, and here.
    const ChartPlan gankin = plan("gankin", 1000000, 3, 10);
    // Index 9 is the tenth year; the balance there is exactly zero, so nothing follows its label.
    EXPECT_EQ(gankin.hoverTexts[9],
              "10年目\n元本返済額　100,000\n利息支払額　3,000\n合計支払額　103,000\n残元本　");
}

TEST(ChartPlan, NotesInsteadOfSeries)
{
    // The era table has no amounts over periods, so the plan carries a note and no series while
    // still getting its own window title.
    const ChartPlan seireki = plan("seireki", 0, 0, 0);
    EXPECT_FALSE(seireki.drawable());
    EXPECT_EQ(seireki.note, ChartPlanner::kSeirekiNote);
    EXPECT_EQ(seireki.windowTitle, "西暦と元号　グラフ");
    EXPECT_TRUE(seireki.series.empty());

    // A cleared plan is built from the mode alone, with no calculation behind it.
    const ChartPlan cleared = ChartPlanner::cleared(ModeId::RegularSavings);
    EXPECT_FALSE(cleared.drawable());
    EXPECT_EQ(cleared.note, ChartPlanner::kClearedNote);
    EXPECT_EQ(cleared.windowTitle, "定期積み金　グラフ");

    // Beyond what a double holds: a note, never an infinite axis.
    const ChartPlan huge = plan("hukuri", 999999999999.0L, 99.999L, 999);
    EXPECT_FALSE(huge.drawable());
    EXPECT_EQ(huge.note, ChartPlanner::kTooLargeNote);
}

TEST(ChartPlan, MenuAvailability)
{
    // A single period is enough for a chart; a default result, the era table or any result with a
    // fault set is not.
    EXPECT_TRUE(ChartPlanner::hasChart(calculate("ganri", 1000000, 3, 10)));
    EXPECT_TRUE(ChartPlanner::hasChart(calculate("hukurigenka", 1000000, 3, 1)));
    EXPECT_FALSE(ChartPlanner::hasChart(calculate("seireki", 1000000, 3, 10)));
    EXPECT_FALSE(ChartPlanner::hasChart(CalcResult{}));
    CalcResult faulted = calculate("ganri", 1000000, 3, 10);
    faulted.fault = CalcFault::Kind::Overflow;
    EXPECT_FALSE(ChartPlanner::hasChart(faulted));
}

TEST(ChartPlan, HeaderPaddingIsRemoved)
{
    // Both full-width and ASCII leading spaces are stripped; an empty header stays empty.
    EXPECT_EQ(ChartPlanner::headerName("　　　　残元本"), "残元本");
    EXPECT_EQ(ChartPlanner::headerName(" 元本からの受給"), "元本からの受給");
    EXPECT_EQ(ChartPlanner::headerName(""), "");
}

struct AxisCase {
    double high;
    std::string title;
    std::vector<std::string> labels;
    double max;
};

class AmountAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AmountAxis, UnitStepAndGroupedLabels)
{
    const AxisCase &c = GetParam();
    // The unit in the title follows the size of `high`. Example: 117,231 gives 万円, the top rounds
    // up to 120,000, and the labels read 0 to 12 in steps of 2.
    const ChartPlan::AmountAxis axis = AmountAxisScale::make("残元本", 0, c.high);
    EXPECT_EQ(axis.title, c.title);
    std::vector<std::string> labels;
    for (const ChartPlan::Tick &tick : axis.ticks)
        labels.push_back(tick.label);
    EXPECT_EQ(labels, c.labels);
    // Every case starts at zero and ends its last tick exactly on the rounded maximum.
    EXPECT_EQ(axis.min, 0);
    EXPECT_DOUBLE_EQ(axis.max, c.max);
    EXPECT_DOUBLE_EQ(axis.ticks.back().value, c.max);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Magnitudes, AmountAxis, ::testing::Values(
    AxisCase{9000, "残元本（円）", {"0", "2,000", "4,000", "6,000", "8,000", "10,000"}, 10000},
    AxisCase{117231, "残元本（万円）", {"0", "2", "4", "6", "8", "10", "12"}, 120000},
    AxisCase{10300, "残元本（万円）", {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2"}, 12000},
    AxisCase{30000000, "残元本（万円）", {"0", "500", "1,000", "1,500", "2,000", "2,500", "3,000"}, 30000000},
    AxisCase{250000000, "残元本（億円）", {"0", "0.5", "1", "1.5", "2", "2.5"}, 250000000},
    AxisCase{1.2e12, "残元本（兆円）", {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2"}, 1.2e12},
    // All zero still gives a readable axis.
    AxisCase{0, "残元本（円）", {"0", "0.2", "0.4", "0.6", "0.8", "1"}, 1},
    // Rounding residue below half a yen is no amount: it reads as zero.
    AxisCase{0.00000000002, "残元本（円）", {"0", "0.2", "0.4", "0.6", "0.8", "1"}, 1},
    AxisCase{0.49, "残元本（円）", {"0", "0.2", "0.4", "0.6", "0.8", "1"}, 1}));
// clang-format on

TEST(AmountAxisResidue, NegativeResidueStartsTheAxisAtZero)
{
    // A tiny negative residue must not pull the axis below zero.
    const ChartPlan::AmountAxis axis = AmountAxisScale::make("残元本", -0.00000000002, 0.00000000002);
    EXPECT_EQ(axis.min, 0);
    EXPECT_EQ(axis.ticks.front().label, "0");
    // Half a yen and more is an amount.
    EXPECT_EQ(AmountAxisScale::make("残元本", 0, 0.5).ticks.back().label, "0.5");
}

struct TickCase {
    int periods;
    bool months;
    std::vector<int> ticks;
};

class PeriodTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(PeriodTicks, FirstPeriodAndRoundSteps)
{
    const TickCase &c = GetParam();
    // Each expected list begins at period 1 and then moves in round steps: 35 years give every 5,
    // and 120 months give every 12.
    EXPECT_EQ(PeriodAxisTicks::of(c.periods, c.months), c.ticks);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneTo999, PeriodTicks, ::testing::Values(
    TickCase{1, false, {1}},
    TickCase{10, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    TickCase{35, false, {1, 5, 10, 15, 20, 25, 30, 35}},
    TickCase{999, false, {1, 100, 200, 300, 400, 500, 600, 700, 800, 900}},
    TickCase{12, true, {1, 2, 4, 6, 8, 10, 12}},
    TickCase{120, true, {1, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120}},
    TickCase{360, true, {1, 60, 120, 180, 240, 300, 360}},
    TickCase{999, true, {1, 120, 240, 360, 480, 600, 720, 840, 960}}));
// clang-format on

} // namespace
} // namespace kalvio
