// A whole schedule (返済予定表) of one scenario: every payment from the first
// to the one that clears the loan, with each prepayment's outcome.
#pragma once

#include <vector>

#include "planner/PaymentRow.h"
#include "planner/PlanSummary.h"
#include "planner/PrepaymentApplier.h"
#include "planner/Scenario.h"

namespace kalvio::planner {

class LoanSchedule {
public:
    struct Run {
        std::vector<PaymentRow> rows;
        // One per prepayment of the scenario, in the scenario's order.
        std::vector<PrepaymentApplier::Outcome> outcomes;
        PlanSummary summary;
    };

    // The scenario must be valid (ScenarioFile's checks) and the bonus part,
    // if any, must have a payment within the term.
    static Run Compute(const Scenario &scenario, YearMonth firstPayment);
};

} // namespace kalvio::planner
