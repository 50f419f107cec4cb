// The running state of a loan between two payments, and one payment's step:
// the rate in force, each part's balance, instalment and unpaid interest, and
// when its instalment is recomputed (a rate change, a review under the
// 5-year / 125 % rules).  Copyable, so that a prepayment can look ahead on a
// copy.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "planner/Money.h"
#include "planner/PaymentCalendar.h"
#include "planner/PaymentRow.h"
#include "planner/Scenario.h"

namespace kalvio::planner {

class LoanState {
public:
    // One part of the loan: the monthly part, or the bonus part repaid
    // twice a year at the half-year rate.
    struct Part {
        Yen balance = 0;
        // Equal payment: the instalment; equal principal: the principal part.
        Yen instalment = 0;
        Yen unpaid = 0;
        int recomputeRate = 0; // the rate of the last recompute
        bool capped = false;   // the last review hit the 125 % cap
        bool recomputeDue = false;
        bool reviewDue = false;
    };

    // calendar must outlive the state and its copies.
    LoanState(const Scenario &scenario, const PaymentCalendar &calendar);

    // Makes payment next() and fills the row's payment columns (not the
    // prepayment, unpaid interest and balance).  Without events, rate changes
    // and reviews are left out: a look-ahead at today's terms.
    void payNext(PaymentRow &row, bool withEvents = true);

    bool finished() const { return monthly_.balance == 0 && bonus_.balance == 0 && unpaid() == 0; }
    int next() const { return next_; }
    int rateMilli() const { return rate_; }
    Method loanMethod() const { return method_; }
    Yen balance() const { return monthly_.balance + bonus_.balance; }
    Yen unpaid() const { return monthly_.unpaid + bonus_.unpaid; }
    Part &monthly() { return monthly_; }
    Part &bonus() { return bonus_; }
    const Part &monthly() const { return monthly_; }
    const Part &bonus() const { return bonus_; }
    const PaymentCalendar &calendar() const { return *calendar_; }

    // The scheduled last payment.  After an exact shortening prepayment it is
    // found again (lazily) the first time a recompute needs it.
    int lastPayment();
    void shortenBy(int months);
    void markEndUnknown() { endKnown_ = false; }

    // Each part's instalment recomputed over its remaining payments after
    // the one just made, at the rate in force (a prepayment that lowers the
    // instalment).
    void recomputeAfterPayment();

    // Paying in full: balances and unpaid interest to zero; returns the sum.
    Yen payOff();

private:
    struct PartPayment {
        Yen payment = 0;
        Yen principal = 0;
        Yen interest = 0;
        Yen nominal = 0;
    };

    PartPayment payPart(Part &part, std::int64_t divisor, bool last);
    void recompute(Part &part, int remaining, std::int64_t divisor);
    void review(Part &part, int remaining, std::int64_t divisor);

    const PaymentCalendar *calendar_;
    Method method_;
    std::optional<UnpaidRule> review_;
    // [k]: the rate from payment k, or -1; shared by the copies.
    std::shared_ptr<const std::vector<int>> changeAt_;
    int rate_;
    int next_ = 1;
    int lastPayment_;
    bool endKnown_ = true;
    Part monthly_;
    Part bonus_;
};

} // namespace kalvio::planner
