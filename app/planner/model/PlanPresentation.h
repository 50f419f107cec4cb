// The texts and figures the planner window shows for a computed plan: the
// summary lines, the comparison of the two prepayment types with the
// baseline, each prepayment's effect, the marks of the schedule's rows and
// the chart's series.  Plain C++, so what the user reads is tested without
// a screen.
#pragma once

#include <string>
#include <vector>

#include "app/planner/model/PlanOutcome.h"

namespace kalvio::planner_window {

struct SummaryItem {
    std::string label;
    std::string value;
};

struct Comparison {
    std::vector<std::string> columns;            // 繰上返済なし, 期間短縮型, 返済額軽減型
    std::vector<std::string> rows;               // the figures' names
    std::vector<std::vector<std::string>> cells; // [row][column]
};

struct ChartSeries {
    std::vector<double> planBalance; // per payment, after it
    std::vector<double> baselineBalance;
    std::vector<double> planInterestSum; // cumulative, per payment
    std::vector<double> baselineInterestSum;
    std::vector<int> years;            // calendar years of the plan's payments
    std::vector<double> yearPrincipal; // per calendar year, prepayments included
    std::vector<double> yearInterest;
};

class PlanPresentation {
public:
    enum RowMark { Bonus = 1, Prepayment = 2, RateChange = 4, Unpaid = 8 };

    static std::vector<SummaryItem> summary(const PlanOutcome &outcome);
    // Empty when the plan has no prepayments.
    static Comparison comparison(const PlanOutcome &outcome);
    // One line per prepayment: what it did.
    static std::vector<std::string> prepaymentEffects(const PlanOutcome &outcome);
    static std::vector<int> rowMarks(const PlanOutcome &outcome);
    // "ボーナス・繰上返済" for a row's marks; empty for none.
    static std::string markText(int marks);
    static ChartSeries chart(const PlanOutcome &outcome);
    // "30,000,000 円"
    static std::string yen(planner::Yen amount);
    // "35 年（420 回）", "12 か月" and the like for a number of months.
    static std::string duration(int months);
};

} // namespace kalvio::planner_window
