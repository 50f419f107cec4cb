// The questions asked the other way round: how much can be borrowed for a
// given instalment (or income and repayment ratio), how short a term and how
// high a rate a given instalment allows.  Equal-payment loans.
#pragma once

#include <optional>
#include <vector>

#include "planner/Money.h"
#include "planner/Rate.h"
#include "planner/YearMonth.h"

namespace kalvio::planner {

class PlanSolver {
public:
    struct AmountQuestion {
        Yen payment = 0;                 // the monthly target
        std::optional<Yen> bonusPayment; // the bonus target, if a bonus part is wanted
        Rate rate;
        int months = 0;
        std::vector<int> bonusMonths = {6, 12};
        YearMonth firstPayment; // where the bonus months fall
        Yen unit = 10'000;      // 1, 10,000 or 100,000
    };
    struct AmountAnswer {
        Yen amount = 0;      // the whole loan
        Yen bonusAmount = 0; // its bonus part
    };

    // The largest loan, in whole units, whose instalments stay within the
    // targets; each part is rounded down to the unit.  The bonus part needs
    // a bonus payment within the term (otherwise it is 0).
    static AmountAnswer amount(const AmountQuestion &question);
    // The monthly target an income allows: floor(income x ratio / 1200) -
    // other loans' monthly repayments; ratio in 0.001 % as a Rate; may be
    // below 1 (nothing can be borrowed).
    static Yen paymentFromIncome(Yen annualIncome, Rate ratio, Yen otherMonthly);
    // The shortest term (1 to 999 months) whose instalment stays within
    // payment; none when even 999 months do not.
    static std::optional<int> months(Yen amount, Rate rate, Yen payment);
    // The highest rate (0.001 % steps, up to 99.999 %) whose instalment
    // stays within payment; none when not even 0 % does.
    static std::optional<Rate> highestRate(Yen amount, int months, Yen payment);
};

} // namespace kalvio::planner
