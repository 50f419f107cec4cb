// The lender's arithmetic on whole yen: a period's interest and the equal
// instalment, both floored exactly as a lender's schedule floors them.
// Floating point cannot do this: floorl(8,400,000 x (2.3 / 1200)) is 16,099
// where the interest is 16,100, and the instalment's floor has the same trap.
#pragma once

#include <cstdint>

#include "planner/Money.h"

namespace kalvio::planner {

class LoanArithmetic {
public:
    // Rate units (0.001 %) per period: a monthly period is 1/12 of a year of
    // 100,000 units, a half-year period 1/2 of it.
    static constexpr std::int64_t kMonthly = 1'200'000;
    static constexpr std::int64_t kHalfYear = 200'000;

    // floor(balance x rate / divisor), multiplied first.
    static Yen interest(Yen balance, int rateMilli, std::int64_t divisor)
    {
        return balance * rateMilli / divisor;
    }

    // floor(P r (1+r)^n / ((1+r)^n - 1)) with r = rate / divisor, exactly;
    // floor(P / n) at a zero rate.  count >= 1.
    static Yen equalInstalment(Yen principal, int rateMilli, int count, std::int64_t divisor);
    // The same through whole big integers only: the reference the fast path
    // falls back to and is tested against.
    static Yen equalInstalmentReference(Yen principal, int rateMilli, int count, std::int64_t divisor);
    // The largest principal whose equal instalment does not exceed payment.
    static Yen largestPrincipal(Yen payment, int rateMilli, int count, std::int64_t divisor);
};

} // namespace kalvio::planner
