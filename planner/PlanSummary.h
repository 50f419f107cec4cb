// The figures a plan is summed up by: its first instalments, its dates and
// its two totals (what is really paid, and what a lender's brochure prints).
#pragma once

#include <vector>

#include "planner/Money.h"
#include "planner/PaymentRow.h"
#include "planner/Scenario.h"
#include "planner/YearMonth.h"

namespace kalvio::planner {

struct PlanSummary {
    Yen monthlyPayment = 0; // the first monthly instalment
    Yen bonusPayment = 0;   // the first bonus instalment, 0 without a bonus part
    int payments = 0;
    YearMonth firstPayment;
    YearMonth lastPayment;
    Yen totalPaid = 0;    // 総返済額: every payment, prepayments included
    Yen totalNominal = 0; // the brochure's: each payment at its instalment
    Yen totalInterest = 0;
    Yen prepaid = 0;
    Yen maxUnpaidInterest = 0;

    static PlanSummary of(const std::vector<PaymentRow> &rows, Yen principal);
    // Summing up as the payments come: each row, then the principal once.
    void add(const PaymentRow &row);
    void close(Yen principal) { totalInterest = totalPaid - principal; }

    friend bool operator==(const PlanSummary &, const PlanSummary &) = default;
};

} // namespace kalvio::planner
