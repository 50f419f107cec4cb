// Turns the result of one calculation into the chart plan: which values of
// every computed period become columns or a line for each money mode, on
// which axis, with which names (the column headers without their padding),
// and the texts shown on hovering a period.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/chart/ChartPlan.h"
#include "engine/CalcResult.h"

namespace kalvio {

class ChartPlanner {
public:
    // The chart of a calculation.  The era year table, a result without periods
    // and amounts too large to draw give a plan with a note instead of series.
    static ChartPlan build(const CalcResult &result);
    // The empty chart after the clear command; the title stays the mode's
    // (just "グラフ" without one).
    static ChartPlan cleared(std::optional<ModeId> mode);
    // True when the result has something to draw: a money mode with at least
    // one computed period and no fault.
    static bool hasChart(const CalcResult &result);

    // A header text without the blanks that pad it on the left.
    static std::string headerName(std::string_view header);

    static constexpr std::string_view kSeirekiNote = "「西暦と元号」の表にはグラフがありません。";
    static constexpr std::string_view kClearedNote =
        "表は空です。「計　算」を押すと、ここにグラフを表示します。";
    static constexpr std::string_view kTooLargeNote = "金額が大きすぎるため、グラフを表示できません。";
    static constexpr std::string_view kNoPeriodNote = "計算された期間がないため、グラフはありません。";
};

} // namespace kalvio
