// Summing a schedule up.
#include "planner/PlanSummary.h"

#include <algorithm>

namespace kalvio::planner {

PlanSummary PlanSummary::of(const std::vector<PaymentRow> &rows, Yen principal)
{
    PlanSummary summary;
    for (const PaymentRow &row : rows)
        summary.add(row);
    summary.close(principal);
    return summary;
}

void PlanSummary::add(const PaymentRow &row)
{
    if (payments == 0) {
        firstPayment = row.date;
        // The scheduled instalment, not the first row's payment, which for a
        // one-payment loan is already the last.
        monthlyPayment = row.scheduledPayment;
    }
    ++payments;
    lastPayment = row.date;
    totalPaid += row.payment + row.bonusPayment + row.prepayment;
    totalNominal += row.scheduledPayment + row.scheduledBonusPayment + row.prepayment;
    prepaid += row.prepayment;
    maxUnpaidInterest = std::max(maxUnpaidInterest, row.unpaidInterest);
    if (bonusPayment == 0 && row.bonusPayment > 0)
        bonusPayment = row.scheduledBonusPayment;
}

} // namespace kalvio::planner
