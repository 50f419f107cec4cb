// Computes a plan and what it is compared with: each prepayment against the
// plan just before it, the baseline without prepayments, and the alternatives
// with every prepayment shortening the term or lowering the instalment.
#pragma once

#include "planner/PlanResult.h"
#include "planner/Scenario.h"

namespace kalvio::planner {

class Planner {
public:
    // The scenario must have passed ScenarioFile's checks; a bonus part with
    // no payment within the term is refused here (ScenarioError), as it
    // depends on the first payment's month.  firstPayment resolves the
    // scenario's own or stands for "the month after today".
    static PlanResult compute(const Scenario &scenario, YearMonth firstPayment);
    static PlanResult compute(const Scenario &scenario);
};

} // namespace kalvio::planner
