// One computed plan as the window shows it: the library's result, the
// baseline's schedule (the same loan without prepayments) and, when there are
// prepayments, the plan with every prepayment shortening the term and with
// every prepayment lowering the instalment, side by side.
#pragma once

#include <optional>
#include <vector>

#include "planner/LoanSchedule.h"
#include "planner/PlanResult.h"

namespace kalvio::planner_window {

struct PlanOutcome {
    planner::PlanResult result;
    std::vector<planner::PaymentRow> baselineRows;
    std::optional<planner::LoanSchedule::Run> allShorten;
    std::optional<planner::LoanSchedule::Run> allReduce;

    // Computes everything for a scenario that passed the reader; a bonus part
    // without a payment in the term comes back as the library's ScenarioError.
    static PlanOutcome compute(const planner::Scenario &scenario);
};

} // namespace kalvio::planner_window
