// Running a scenario payment by payment.
#include "planner/LoanSchedule.h"

#include <algorithm>
#include <numeric>

#include "planner/LoanState.h"
#include "planner/PaymentCalendar.h"

namespace kalvio::planner {

LoanSchedule::Run LoanSchedule::Compute(const Scenario &scenario, YearMonth firstPayment)
{
    const PaymentCalendar calendar(firstPayment, scenario.months,
                                   scenario.bonus ? scenario.bonus->months : std::vector<int>());
    LoanState state(scenario, calendar);

    // Prepayments in payment order; those with the same payment in the
    // scenario's order.
    std::vector<std::size_t> order(scenario.prepayments.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return scenario.prepayments[a].withPayment < scenario.prepayments[b].withPayment;
    });

    Run run;
    run.outcomes.resize(scenario.prepayments.size());
    run.rows.reserve(static_cast<std::size_t>(scenario.months));
    std::size_t nextPrepayment = 0;
    while (!state.Finished() && state.Next() <= scenario.months) {
        PaymentRow row;
        state.PayNext(row);
        for (; nextPrepayment < order.size() &&
               scenario.prepayments[order[nextPrepayment]].withPayment == row.number;
             ++nextPrepayment) {
            const std::size_t index = order[nextPrepayment];
            run.outcomes[index] = PrepaymentApplier::Apply(state, scenario.prepayments[index]);
            row.prepayment += run.outcomes[index].applied;
        }
        row.unpaidInterest = state.Unpaid();
        row.balance = state.Balance();
        run.rows.push_back(row);
    }
    // Prepayments after the loan's end find nothing to repay.
    for (; nextPrepayment < order.size(); ++nextPrepayment)
        run.outcomes[order[nextPrepayment]].nothing = PrepaymentApplier::Outcome::Nothing::LoanEnded;
    run.summary = PlanSummary::Of(run.rows, scenario.amount);
    return run;
}

} // namespace kalvio::planner
