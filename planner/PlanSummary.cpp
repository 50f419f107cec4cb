// Summing a schedule up.
#include "planner/PlanSummary.h"

#include <algorithm>

namespace kalvio::planner {

PlanSummary PlanSummary::Of(const std::vector<PaymentRow> &rows, Yen principal)
{
    PlanSummary summary;
    if (rows.empty())
        return summary;
    summary.payments = static_cast<int>(rows.size());
    summary.firstPayment = rows.front().date;
    summary.lastPayment = rows.back().date;
    // The scheduled instalment, not the first row's payment, which for a
    // one-payment loan is already the last.
    summary.monthlyPayment = rows.front().scheduledPayment;
    for (const PaymentRow &row : rows) {
        summary.totalPaid += row.payment + row.bonusPayment + row.prepayment;
        summary.totalNominal += row.scheduledPayment + row.scheduledBonusPayment + row.prepayment;
        summary.prepaid += row.prepayment;
        summary.maxUnpaidInterest = std::max(summary.maxUnpaidInterest, row.unpaidInterest);
        if (summary.bonusPayment == 0 && row.bonusPayment > 0)
            summary.bonusPayment = row.scheduledBonusPayment;
    }
    summary.totalInterest = summary.totalPaid - principal;
    return summary;
}

} // namespace kalvio::planner
