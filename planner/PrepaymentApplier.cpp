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
Yen BonusShare(Yen amount, Yen monthlyBalance, Yen bonusBalance)
{
    using boost::multiprecision::int128_t;
    if (bonusBalance == 0)
        return 0;
    return static_cast<Yen>(int128_t(amount) * bonusBalance / (monthlyBalance + bonusBalance));
}

} // namespace

PrepaymentApplier::Outcome PrepaymentApplier::Apply(LoanState &state, const Prepayment &prepayment)
{
    Outcome outcome;
    if (state.Finished()) {
        outcome.nothing = Outcome::Nothing::LoanEnded;
        return outcome;
    }
    if (prepayment.amount >= state.Balance()) {
        outcome.applied = state.PayOff();
        return outcome;
    }
    if (prepayment.type == PrepaymentType::Shorten && prepayment.rounding != Rounding::Exact) {
        ShortenWhole(state, prepayment, outcome);
    } else {
        if (prepayment.type == PrepaymentType::Reduce)
            state.LastPayment(); // the term the new instalment runs over
        LoanState::Part &monthly = state.Monthly();
        LoanState::Part &bonus = state.Bonus();
        const Yen bonusShare = BonusShare(prepayment.amount, monthly.balance, bonus.balance);
        monthly.balance -= prepayment.amount - bonusShare;
        bonus.balance -= bonusShare;
        outcome.applied = prepayment.amount;
        if (prepayment.type == PrepaymentType::Reduce)
            state.RecomputeAfterPayment();
        else
            state.MarkEndUnknown();
    }
    outcome.paymentAfter = PaymentAfter(state);
    return outcome;
}

void PrepaymentApplier::ShortenWhole(LoanState &state, const Prepayment &prepayment, Outcome &outcome)
{
    const int stepMonths = state.Bonus().balance > 0 ? kBonusStepMonths : 1;
    const int last = state.LastPayment();
    const Yen before = state.Balance();
    // The schedule as it stands, one step of whole instalments at a time.
    LoanState ahead = state;
    LoanState taken = state; // after the steps taken so far
    int months = 0;
    PaymentRow scratch;
    while (true) {
        LoanState next = ahead;
        for (int i = 0; i < stepMonths && !next.Finished() && next.Next() <= last; ++i)
            next.PayNext(scratch, false);
        const Yen principal = before - next.Balance();
        const bool atMost = prepayment.rounding == Rounding::WholeAtMost;
        if (next.Finished() || next.Next() > last) {
            // The steps reach the end: repaid in full, or as much as fits.
            if (!atMost || principal <= prepayment.amount) {
                outcome.applied = state.PayOff();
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
    outcome.applied = before - taken.Balance();
    state.Monthly().balance = taken.Monthly().balance;
    state.Bonus().balance = taken.Bonus().balance;
    state.ShortenBy(months);
}

Yen PrepaymentApplier::PaymentAfter(const LoanState &state)
{
    const LoanState::Part &monthly = state.Monthly();
    if (monthly.balance == 0)
        return 0;
    if (state.LoanMethod() == Method::EqualPayment)
        return monthly.instalment;
    const Yen principal = std::min(monthly.instalment, monthly.balance);
    return principal + LoanArithmetic::Interest(monthly.balance, state.Rate(), LoanArithmetic::kMonthly);
}

} // namespace kalvio::planner
