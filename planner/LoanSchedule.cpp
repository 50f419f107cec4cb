// Running a scenario payment by payment.
#include "planner/LoanSchedule.h"

#include <algorithm>
#include <numeric>

#include "planner/LoanState.h"
#include "planner/PaymentCalendar.h"

namespace kalvio::planner {

namespace {

// The plan without the prepayments still to come: it is the same as the
// full plan up to the payment the next one goes with, so it goes on from a
// copy of that point instead of starting again.
PlanSummary withoutTheRest(LoanState state, PlanSummary summary, PaymentRow row, const Scenario &scenario)
{
    row.unpaidInterest = state.unpaid();
    row.balance = state.balance();
    summary.add(row);
    while (!state.finished() && state.next() <= scenario.months) {
        state.payNext(row);
        row.prepayment = 0;
        row.unpaidInterest = state.unpaid();
        row.balance = state.balance();
        summary.add(row);
    }
    summary.close(scenario.amount);
    return summary;
}

} // namespace

LoanSchedule::Run LoanSchedule::compute(const Scenario &scenario, YearMonth firstPayment, Detail detail)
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
    if (detail != Detail::Summary)
        run.rows.reserve(static_cast<std::size_t>(scenario.months));
    if (detail == Detail::Comparisons)
        run.fewerPrepayments.reserve(order.size());
    std::size_t nextPrepayment = 0;
    while (!state.finished() && state.next() <= scenario.months) {
        PaymentRow row;
        state.payNext(row);
        for (; nextPrepayment < order.size() &&
               scenario.prepayments[order[nextPrepayment]].withPayment == row.number;
             ++nextPrepayment) {
            if (detail == Detail::Comparisons)
                run.fewerPrepayments.push_back(withoutTheRest(state, run.summary, row, scenario));
            const std::size_t index = order[nextPrepayment];
            run.outcomes[index] = PrepaymentApplier::apply(state, scenario.prepayments[index]);
            row.prepayment += run.outcomes[index].applied;
        }
        row.unpaidInterest = state.unpaid();
        row.balance = state.balance();
        run.summary.add(row);
        if (detail != Detail::Summary)
            run.rows.push_back(row);
    }
    run.summary.close(scenario.amount);
    // Prepayments after the loan's end find nothing to repay.
    for (; nextPrepayment < order.size(); ++nextPrepayment) {
        run.outcomes[order[nextPrepayment]].nothing = PrepaymentApplier::Outcome::Nothing::LoanEnded;
        if (detail == Detail::Comparisons)
            run.fewerPrepayments.push_back(run.summary);
    }
    return run;
}

} // namespace kalvio::planner
