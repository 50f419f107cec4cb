// The lender's floored interest and exact instalment: the fast path against
// the big-integer formula over many random loans, and the values where
// floating point goes wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "planner/LoanArithmetic.h"

namespace kalvio::planner {
namespace {

TEST(LoanArithmetic, InstalmentMatchesTheBigIntegerFormulaOverRandomLoans)
{
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<Yen> amount(1, kMaxYen);
    std::uniform_int_distribution<int> rate(0, 99'999);
    std::uniform_int_distribution<int> count(1, 999);
    std::uniform_int_distribution<int> smallRate(1, 5'000);
    for (int i = 0; i < 20'000; ++i) {
        const Yen principal = i % 3 == 0 ? amount(random) % 100'000'000 + 1 : amount(random);
        const int milli = i % 2 == 0 ? smallRate(random) : rate(random);
        const int n = count(random);
        for (const std::int64_t divisor : {LoanArithmetic::kMonthly, LoanArithmetic::kHalfYear})
            ASSERT_EQ(LoanArithmetic::equalInstalment(principal, milli, n, divisor),
                      LoanArithmetic::equalInstalmentReference(principal, milli, n, divisor))
                << principal << " " << milli << " " << n << " " << divisor;
    }
}

TEST(LoanArithmetic, InstalmentsThatAreWholeYenExactlyAreNotRoundedDown)
{
    // One payment: the principal plus one period's interest, a whole number
    // of yen that an approximation lands just below.
    EXPECT_EQ(LoanArithmetic::equalInstalment(1'200'000, 1'000, 1, LoanArithmetic::kMonthly), 1'201'000);
    EXPECT_EQ(LoanArithmetic::equalInstalment(200'000, 2'500, 1, LoanArithmetic::kHalfYear), 202'500);
    EXPECT_EQ(LoanArithmetic::equalInstalment(kMaxYen, 0, 999, LoanArithmetic::kMonthly), kMaxYen / 999);
}

TEST(LoanArithmetic, InterestIsExactWhereFloatingPointIsOneYenShort)
{
    // floorl(8,400,000 x (2.3 / 1200)) gives 16,099.
    EXPECT_EQ(std::floor(8'400'000.0L * (2.3L / 1200)), 16'099.0L);
    EXPECT_EQ(LoanArithmetic::interest(8'400'000, 2'300, LoanArithmetic::kMonthly), 16'100);
    // At 2.75 % about one balance in 12,000 comes out one yen short.
    int offByOne = 0;
    for (Yen balance = 1; balance <= 1'200'000; ++balance) {
        const Yen exact = LoanArithmetic::interest(balance, 2'750, LoanArithmetic::kMonthly);
        ASSERT_EQ(exact, balance * 2'750 / 1'200'000);
        if (static_cast<Yen>(std::floor(balance * (2.75L / 1200))) != exact)
            ++offByOne;
    }
    // Where long double is the 80-bit type, as on x86-64.
    if (std::numeric_limits<long double>::digits == 64)
        EXPECT_GT(offByOne, 50);
}

TEST(LoanArithmetic, LargestPrincipalIsTheLastOneWithinThePayment)
{
    struct Case {
        Yen payment;
        int rate;
        int count;
        std::int64_t divisor;
    };
    for (const Case &c :
         {Case{91'855, 1'500, 420, LoanArithmetic::kMonthly},
          Case{100'000, 875, 420, LoanArithmetic::kMonthly},
          Case{74'611, 1'580, 70, LoanArithmetic::kHalfYear}, Case{50'000, 0, 360, LoanArithmetic::kMonthly},
          Case{1, 99'999, 999, LoanArithmetic::kMonthly}}) {
        const Yen largest = LoanArithmetic::largestPrincipal(c.payment, c.rate, c.count, c.divisor);
        EXPECT_LE(LoanArithmetic::equalInstalment(largest, c.rate, c.count, c.divisor), c.payment)
            << c.payment;
        EXPECT_GT(LoanArithmetic::equalInstalment(largest + 1, c.rate, c.count, c.divisor), c.payment)
            << c.payment;
    }
}

} // namespace
} // namespace kalvio::planner
