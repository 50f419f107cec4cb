// Everything a plan's computation gives: the schedule, its summary, each
// prepayment's effect, the same loan without prepayments, the plan with
// every prepayment of one type, and the notes that go with it.
#pragma once

#include <string>
#include <vector>

#include "planner/PaymentRow.h"
#include "planner/PlanSummary.h"
#include "planner/Scenario.h"

namespace kalvio::planner {

struct PrepaymentReport {
    Prepayment request;
    Yen applied = 0;
    int monthsShortened = 0;
    Yen monthlyPaymentAfter = 0;
    Yen interestSaved = 0; // against the plan with the prepayments before it
};

struct PlanResult {
    Scenario scenario;
    YearMonth firstPayment; // resolved
    std::vector<PaymentRow> rows;
    PlanSummary summary;
    std::vector<PrepaymentReport> prepayments; // in payment order
    PlanSummary baseline;                      // no prepayments
    PlanSummary allShorten;
    PlanSummary allReduce;
    Yen interestSavings = 0; // against the baseline
    int monthSavings = 0;
    std::vector<std::string> notes; // Japanese sentences
};

} // namespace kalvio::planner
