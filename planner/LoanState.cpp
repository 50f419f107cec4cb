// One payment of a loan, as a lender's schedule makes it.
#include "planner/LoanState.h"

#include <algorithm>

#include "planner/LoanArithmetic.h"

namespace kalvio::planner {

namespace {

// Reviews fall every 60 payments: at payments 61, 121, ...
constexpr int kReviewInterval = 60;

} // namespace

// Splits the loan into a monthly part and a bonus part (the scenario's bonus amount, or 0), and
// both parts start with the opening rate as the rate of their last recompute.
LoanState::LoanState(const Scenario &scenario, const PaymentCalendar &calendar)
    : calendar_(&calendar), method_(scenario.method), review_(scenario.review), rate_(scenario.rate.milli()),
      lastPayment_(scenario.months)
{
    // Index k holds the rate in 0.001 % from payment k, or -1 for no change. The table has months
    // + 2 slots, so a look-up clamped to its last slot past the term always reads -1. Changes
    // outside payments 1..months are dropped.
    auto changeAt = std::make_shared<std::vector<int>>(static_cast<std::size_t>(scenario.months) + 2, -1);
    for (const RateChange &change : scenario.rateChanges)
        if (change.fromPayment >= 1 && change.fromPayment <= scenario.months)
            (*changeAt)[static_cast<std::size_t>(change.fromPayment)] = change.rate.milli();
    // Held as a shared const pointer, so the look-ahead copies made by lastPayment() and by
    // prepayments share one table instead of copying it.
    changeAt_ = std::move(changeAt);
    const Yen bonusAmount = scenario.bonus ? scenario.bonus->amount : 0;
    monthly_.balance = scenario.amount - bonusAmount;
    bonus_.balance = bonusAmount;
    monthly_.recomputeRate = bonus_.recomputeRate = rate_;
    // With no bonus month inside the term, the bonus instalment stays 0.
    const int bonusCount = calendar.bonusCount(1, scenario.months);
    if (method_ == Method::EqualPayment) {
        monthly_.instalment = LoanArithmetic::equalInstalment(monthly_.balance, rate_, scenario.months,
                                                              LoanArithmetic::kMonthly);
        if (bonusAmount > 0 && bonusCount > 0)
            bonus_.instalment =
                LoanArithmetic::equalInstalment(bonusAmount, rate_, bonusCount, LoanArithmetic::kHalfYear);
    } else {
        // Equal principal keeps the floored principal per payment, e.g. 30,000,000 over 420 months
        // gives 71,428. The remainder is cleared when payPart is told the payment is the last.
        monthly_.instalment = monthly_.balance / scenario.months;
        if (bonusCount > 0)
            bonus_.instalment = bonusAmount / bonusCount;
    }
}

// Returns the cached end unless markEndUnknown() cleared it. It never goes below the payments
// already made: max(copy's last, next_ - 1).
int LoanState::lastPayment()
{
    if (!endKnown_) {
        // Where the loan ends at today's terms: run a copy to its end.
        LoanState copy = *this;
        // The copy is marked known so that its own calls to lastPayment() return at once instead
        // of starting another copy.
        copy.endKnown_ = true;
        PaymentRow scratch;
        // Bounded by the old end, and run without events, so the new end reflects today's rate and
        // instalments only.
        while (!copy.finished() && copy.next_ <= lastPayment_)
            copy.payNext(scratch, false);
        lastPayment_ = std::max(copy.next_ - 1, next_ - 1);
        endKnown_ = true;
    }
    return lastPayment_;
}

void LoanState::shortenBy(int months)
{
    // Resolves a lazily unknown end first, so the shortening counts from the true end.
    lastPayment_ = lastPayment() - months;
}

void LoanState::payNext(PaymentRow &row, bool withEvents)
{
    const int k = next_;
    if (withEvents) {
        // Payments past the table's end read its last slot, which is always -1.
        const int newRate = (*changeAt_)[std::min(static_cast<std::size_t>(k), changeAt_->size() - 1)];
        // For example, k = 61 gives (61 - 1) % 60 == 0. Reviews apply only to equal-payment loans
        // with a review rule.
        const bool reviewPoint =
            review_ && method_ == Method::EqualPayment && k > 1 && (k - 1) % kReviewInterval == 0;
        // A recompute uses the term as it stood before the event.
        if (newRate >= 0 || reviewPoint)
            lastPayment();
        if (newRate >= 0) {
            rate_ = newRate;
            // With a review rule, a new rate waits for the next review, which compares rate_ with
            // recomputeRate. Under equal principal, the interest follows the new rate while the
            // principal instalment stays.
            if (method_ == Method::EqualPayment && !review_)
                monthly_.recomputeDue = bonus_.recomputeDue = true;
        }
        if (reviewPoint)
            monthly_.reviewDue = bonus_.reviewDue = true;
    }
    row.number = k;
    row.date = calendar_->dateOf(k);
    row.rateMilli = rate_;

    if (monthly_.balance > 0 || monthly_.unpaid > 0) {
        if (monthly_.recomputeDue || monthly_.reviewDue) {
            // Counts the current payment: with the end at 420 and k = 61, 360 payments remain.
            const int remaining = lastPayment() - k + 1;
            if (monthly_.recomputeDue)
                recompute(monthly_, remaining, LoanArithmetic::kMonthly);
            else
                review(monthly_, remaining, LoanArithmetic::kMonthly);
            monthly_.recomputeDue = monthly_.reviewDue = false;
        }
        // A payment at or past lastPayment_ is the last and clears the whole part.
        const PartPayment paid = payPart(monthly_, LoanArithmetic::kMonthly, k >= lastPayment_);
        row.payment = paid.payment;
        row.principal = paid.principal;
        row.interest = paid.interest;
        row.scheduledPayment = paid.nominal;
    } else {
        row.payment = row.principal = row.interest = row.scheduledPayment = 0;
    }

    // A bonus part still owed at the last payment is cleared with it, in
    // whatever month that falls.
    if ((bonus_.balance > 0 || bonus_.unpaid > 0) && (calendar_->isBonus(k) || k >= lastPayment_)) {
        if (bonus_.recomputeDue || bonus_.reviewDue) {
            // Bonus payments from this one to the end, both included. At 0 nothing is recomputed,
            // but the flags are still cleared.
            const int remaining = calendar_->bonusCount(k, lastPayment());
            if (remaining > 0) {
                if (bonus_.recomputeDue)
                    recompute(bonus_, remaining, LoanArithmetic::kHalfYear);
                else
                    review(bonus_, remaining, LoanArithmetic::kHalfYear);
            }
            bonus_.recomputeDue = bonus_.reviewDue = false;
        }
        // The last bonus payment is the one at the loan's end, or the only bonus payment left
        // before it.
        const bool last = k >= lastPayment_ || calendar_->bonusCount(k, lastPayment_) <= 1;
        const PartPayment paid = payPart(bonus_, LoanArithmetic::kHalfYear, last);
        row.bonusPayment = paid.payment;
        row.bonusPrincipal = paid.principal;
        row.bonusInterest = paid.interest;
        row.scheduledBonusPayment = paid.nominal;
    } else {
        row.bonusPayment = row.bonusPrincipal = row.bonusInterest = row.scheduledBonusPayment = 0;
    }
    ++next_;
}

LoanState::PartPayment LoanState::payPart(Part &part, std::int64_t divisor, bool last)
{
    PartPayment paid;
    const Yen interest = LoanArithmetic::interest(part.balance, rate_, divisor);
    if (method_ == Method::EqualPrincipal) {
        // Equal principal never leaves unpaid interest: it pays the whole floored interest plus
        // the instalment, or the whole balance when the balance is no more than the instalment.
        paid.principal = last || part.balance <= part.instalment ? part.balance : part.instalment;
        paid.interest = interest;
        paid.payment = paid.nominal = paid.principal + interest;
        part.balance -= paid.principal;
        return paid;
    }
    const Yen owed = part.balance + interest + part.unpaid;
    // This also ends the part early when one instalment covers everything owed. The nominal is the
    // instalment plus unpaid interest, which leaves out the last payment's rounding.
    if (last || owed <= part.instalment) {
        // The last payment: the balance, its interest and any unpaid interest.
        paid.payment = owed;
        paid.principal = part.balance;
        paid.interest = interest + part.unpaid;
        paid.nominal = part.instalment + part.unpaid;
        part.balance = 0;
        part.unpaid = 0;
        return paid;
    }
    // The instalment pays, in order: unpaid interest (under "first" only), then this period's
    // interest, then principal. For example, an instalment of 100,000 against interest of 120,000
    // pays 100,000 of interest, adds 20,000 to unpaid and repays no principal.
    Yen left = part.instalment;
    if (review_ == UnpaidRule::First) {
        const Yen toUnpaid = std::min(left, part.unpaid);
        part.unpaid -= toUnpaid;
        left -= toUnpaid;
        paid.interest += toUnpaid;
    }
    const Yen toInterest = std::min(left, interest);
    left -= toInterest;
    paid.interest += toInterest;
    part.unpaid += interest - toInterest;
    paid.principal = std::min(left, part.balance);
    part.balance -= paid.principal;
    left -= paid.principal;
    // Only when the principal is paid off before the unpaid interest.
    part.unpaid -= left;
    paid.interest += left;
    paid.payment = paid.nominal = part.instalment;
    return paid;
}

void LoanState::recompute(Part &part, int remaining, std::int64_t divisor)
{
    if (remaining < 1 || method_ != Method::EqualPayment)
        return;
    part.instalment = LoanArithmetic::equalInstalment(part.balance, rate_, remaining, divisor);
    part.recomputeRate = rate_;
    part.capped = false;
}

// The cap is 1.25 times the previous instalment, floored. With a previous instalment of 80,000 the
// cap is 100,000, so a fresh 104,000 becomes 100,000 and sets capped, and a later "at-end" review
// then runs again even at an unchanged rate.
void LoanState::review(Part &part, int remaining, std::int64_t divisor)
{
    // "at-end" reviews only a changed rate or a capped instalment; "first"
    // reviews every time.
    if (remaining < 1 || (review_ == UnpaidRule::AtEnd && rate_ == part.recomputeRate && !part.capped))
        return;
    const Yen fresh = LoanArithmetic::equalInstalment(part.balance, rate_, remaining, divisor);
    const Yen cap = part.instalment + part.instalment / 4; // floor(1.25 x previous)
    part.capped = fresh > cap;
    part.instalment = std::min(fresh, cap);
    part.recomputeRate = rate_;
}

// remaining excludes the payment just made: with the end at 420 and 100 payments made, 320 remain.
// Parts already paid off keep their instalment, and equal principal takes the floored balance /
// remaining.
void LoanState::recomputeAfterPayment()
{
    const int paid = next_ - 1;
    const int last = lastPayment();
    auto recompute = [this](Part &part, int remaining, std::int64_t divisor) {
        if (remaining < 1 || part.balance == 0)
            return;
        if (method_ == Method::EqualPayment)
            part.instalment = LoanArithmetic::equalInstalment(part.balance, rate_, remaining, divisor);
        else
            part.instalment = part.balance / remaining;
        part.recomputeRate = rate_;
        part.capped = false;
    };
    recompute(monthly_, last - paid, LoanArithmetic::kMonthly);
    recompute(bonus_, calendar_->bonusCount(paid + 1, last), LoanArithmetic::kHalfYear);
}

Yen LoanState::payOff()
{
    // The total is taken before zeroing, because balance() and unpaid() read the fields cleared
    // next.
    const Yen owed = balance() + unpaid();
    monthly_.balance = bonus_.balance = monthly_.unpaid = bonus_.unpaid = 0;
    return owed;
}

} // namespace kalvio::planner
