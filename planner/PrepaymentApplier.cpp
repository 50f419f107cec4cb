// Applying prepayments.
#include "planner/PrepaymentApplier.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "planner/LoanArithmetic.h"

namespace kalvio::planner {

namespace {

// A step of whole instalments: one month, or with a bonus part six months
// (six monthly instalments and one bonus instalment).
constexpr int kBonusStepMonths = 6;

// The bonus part's share of an amount split in proportion to the balances,
// rounded down.
Yen bonusShareOf(Yen amount, Yen monthlyBalance, Yen bonusBalance)
{
    using boost::multiprecision::int128_t;
    if (bonusBalance == 0)
        return 0;
    return static_cast<Yen>(int128_t(amount) * bonusBalance / (monthlyBalance + bonusBalance));
}

} // namespace

PrepaymentApplier::Outcome PrepaymentApplier::apply(LoanState &state, const Prepayment &prepayment)
{
    Outcome outcome;
    if (state.finished()) {
        outcome.nothing = Outcome::Nothing::LoanEnded;
        return outcome;
    }
    if (prepayment.amount >= state.balance()) {
        outcome.applied = state.payOff();
        return outcome;
    }
    if (prepayment.type == PrepaymentType::Shorten && prepayment.rounding != Rounding::Exact) {
        shortenWhole(state, prepayment, outcome);
    } else {
        if (prepayment.type == PrepaymentType::Reduce)
            state.lastPayment(); // the term the new instalment runs over
        LoanState::Part &monthly = state.monthly();
        LoanState::Part &bonus = state.bonus();
        const Yen bonusShare = bonusShareOf(prepayment.amount, monthly.balance, bonus.balance);
        monthly.balance -= prepayment.amount - bonusShare;
        bonus.balance -= bonusShare;
        outcome.applied = prepayment.amount;
        if (prepayment.type == PrepaymentType::Reduce)
            state.recomputeAfterPayment();
        else
            state.markEndUnknown();
    }
    outcome.paymentAfter = paymentAfter(state);
    return outcome;
}

void PrepaymentApplier::shortenWhole(LoanState &state, const Prepayment &prepayment, Outcome &outcome)
{
    const int stepMonths = state.bonus().balance > 0 ? kBonusStepMonths : 1;
    const int last = state.lastPayment();
    const Yen before = state.balance();
    // The schedule as it stands, one step of whole instalments at a time.
    LoanState ahead = state;
    LoanState taken = state; // after the steps taken so far
    int months = 0;
    PaymentRow scratch;
    while (true) {
        LoanState next = ahead;
        for (int i = 0; i < stepMonths && !next.finished() && next.next() <= last; ++i)
            next.payNext(scratch, false);
        const Yen principal = before - next.balance();
        const bool atMost = prepayment.rounding == Rounding::WholeAtMost;
        if (next.finished() || next.next() > last) {
            // The steps reach the end: repaid in full, or as much as fits.
            if (!atMost || principal <= prepayment.amount) {
                outcome.applied = state.payOff();
                return;
            }
            break;
        }
        if (atMost && principal > prepayment.amount)
            break;
        taken = next;
        ahead = next;
        months += stepMonths;
        if (!atMost && principal >= prepayment.amount)
            break;
    }
    if (months == 0) {
        outcome.nothing = Outcome::Nothing::BelowOneInstalment;
        return;
    }
    outcome.applied = before - taken.balance();
    state.monthly().balance = taken.monthly().balance;
    state.bonus().balance = taken.bonus().balance;
    state.shortenBy(months);
}

Yen PrepaymentApplier::paymentAfter(const LoanState &state)
{
    const LoanState::Part &monthly = state.monthly();
    if (monthly.balance == 0)
        return 0;
    if (state.loanMethod() == Method::EqualPayment)
        return monthly.instalment;
    const Yen principal = std::min(monthly.instalment, monthly.balance);
    return principal + LoanArithmetic::interest(monthly.balance, state.rateMilli(), LoanArithmetic::kMonthly);
}

} // namespace kalvio::planner
