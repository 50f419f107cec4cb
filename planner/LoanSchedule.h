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
    enum class Detail {
        Summary,     // the summary and outcomes only
        Rows,        // and every row
        Comparisons, // and every row, and the plans with fewer prepayments
    };

    struct Run {
        std::vector<PaymentRow> rows;
        // One per prepayment of the scenario, in the scenario's order.
        std::vector<PrepaymentApplier::Outcome> outcomes;
        PlanSummary summary;
        // With Detail::Comparisons: [i] sums up the plan with only the first
        // i prepayments in payment order (the prepayments' own order when
        // they share a payment), i from 0 to one less than their number.
        std::vector<PlanSummary> fewerPrepayments;
    };

    // The scenario must be valid (ScenarioFile's checks) and the bonus part,
    // if any, must have a payment within the term.
    static Run compute(const Scenario &scenario, YearMonth firstPayment, Detail detail = Detail::Rows);
};

} // namespace kalvio::planner
