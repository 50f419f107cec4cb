// Which input of the planner window a problem belongs to: a field, and for
// the two tables the row (from 0).
#pragma once

#include <string>

namespace kalvio::planner_window {

enum class PlanField {
    Amount,
    Rate,
    Term,
    FirstPayment,
    Bonus,
    BonusMonths,
    Review,
    RateChangeWhen,
    RateChangeRate,
    PrepaymentWhen,
    PrepaymentAmount,
    PrepaymentRounding,
    Plan, // the plan as a whole
};

struct FieldProblem {
    PlanField field = PlanField::Plan;
    int row = -1; // the table row for the table fields
    std::string message;
    friend bool operator==(const FieldProblem &, const FieldProblem &) = default;
};

} // namespace kalvio::planner_window
