// Solving for the amount, the term and the rate: each answer fits its target
// and the next step up (one unit more, one month less, 0.001 % more) does not.
#include <gtest/gtest.h>

#include "planner/LoanArithmetic.h"
#include "planner/PlanSolver.h"

namespace kalvio::planner {
namespace {

// Gives the monthly instalment of an equal-payment loan through LoanArithmetic with kMonthly. The
// rate is the raw integer handed to Rate, so 1'500 is the rate that the summary test prints as
// 1.500 %.
Yen monthly(Yen amount, int rate, int months)
{
    return LoanArithmetic::equalInstalment(amount, rate, months, LoanArithmetic::kMonthly);
}

TEST(PlanSolver, AmountIsTheLargestWholeUnitWithinThePayment)
{
    struct Case {
        Yen payment;
        int rate;
        int months;
        Yen unit;
        Yen amount;
    };
    // Units 1 and 10'000 at 91'855 both land on 30'000'000. Unit 100'000 rounds down to
    // 32'600'000. A zero rate gives 100'000 × 420 = 42'000'000.
    for (const Case &c :
         {Case{91'855, 1'500, 420, 1, 30'000'000 + 0}, Case{91'855, 1'500, 420, 10'000, 30'000'000},
          Case{100'000, 1'500, 420, 100'000, 32'600'000}, Case{100'000, 0, 420, 10'000, 42'000'000}}) {
        PlanSolver::AmountQuestion question;
        question.payment = c.payment;
        question.rate = Rate(c.rate);
        question.months = c.months;
        question.unit = c.unit;
        const PlanSolver::AmountAnswer answer = PlanSolver::amount(question);
        // The three checks define the answer: it is a multiple of the unit, its instalment fits
        // the payment, and one unit more does not fit.
        EXPECT_EQ(answer.amount % c.unit, 0);
        EXPECT_LE(monthly(answer.amount, c.rate, c.months), c.payment);
        EXPECT_GT(monthly(answer.amount + c.unit, c.rate, c.months), c.payment);
        // With unit 1 only the bounds are checked, so the listed amount of the first case is never
        // compared.
        if (c.unit > 1)
            EXPECT_EQ(answer.amount, c.amount) << c.payment << " " << c.unit;
    }
}

TEST(PlanSolver, AmountWithABonusTargetAddsTheBonusPart)
{
    PlanSolver::AmountQuestion question;
    question.payment = 49'618;
    question.bonusPayment = 74'611;
    question.rate = Rate(1'580);
    question.months = 420;
    question.firstPayment = YearMonth{2027, 1};
    const PlanSolver::AmountAnswer answer = PlanSolver::amount(question);
    // The bonus target pays for a 4,000,000 bonus part, which the answer's amount includes.
    EXPECT_EQ(answer.bonusAmount, 4'000'000);
    EXPECT_EQ(answer.amount, 20'000'000);
}

TEST(PlanSolver, PaymentFromIncomeAndOtherLoans)
{
    // The yearly income times the ratio is spread over 12 months, less the other loans' monthly
    // payments. For example, 6,000,000 × 25 % / 12 = 125,000, and 125,000 − 30,000 = 95,000.
    EXPECT_EQ(PlanSolver::paymentFromIncome(6'000'000, Rate(25'000), 0), 125'000);
    EXPECT_EQ(PlanSolver::paymentFromIncome(6'000'000, Rate(25'000), 30'000), 95'000);
    // 5,550,000 × 33.333 % / 12 = 154,165.125, and the result drops the fraction.
    EXPECT_EQ(PlanSolver::paymentFromIncome(5'550'000, Rate(33'333), 0), 154'165);
}

TEST(PlanSolver, MonthsAndRateAreTheEdgesOfTheTarget)
{
    const std::optional<int> months = PlanSolver::months(30'000'000, Rate(1'500), 91'855);
    ASSERT_TRUE(months);
    EXPECT_EQ(*months, 420);
    // One month fewer must no longer fit, so 420 is the shortest term within the payment.
    EXPECT_GT(monthly(30'000'000, 1'500, *months - 1), 91'855);
    EXPECT_FALSE(PlanSolver::months(30'000'000, Rate(5'000), 100'000)); // the interest alone is 125,000

    const std::optional<Rate> rate = PlanSolver::highestRate(30'000'000, 420, 91'855);
    ASSERT_TRUE(rate);
    // The highest rate that still fits 91,855 is exactly 1.500 %, matching the amount test above.
    EXPECT_EQ(rate->milli(), 1'500);
    // 70,000 is below even the zero-rate instalment of 30,000,000 / 420 ≈ 71,429, so no rate fits.
    EXPECT_FALSE(PlanSolver::highestRate(30'000'000, 420, 70'000));
    // A payment far above any instalment gives the cap Rate::kMaxMilli rather than no answer.
    EXPECT_EQ(PlanSolver::highestRate(1'000, 12, 1'000'000)->milli(), Rate::kMaxMilli);
}

} // namespace
} // namespace kalvio::planner
