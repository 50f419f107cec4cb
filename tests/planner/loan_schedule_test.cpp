// Whole schedules against figures lenders publish, and the rules behind them:
// the last payment, bonus payments, each kind of prepayment, rate steps and
// the variable-rate review rules.
#include <gtest/gtest.h>

#include <numeric>

#include "planner/LoanArithmetic.h"
#include "planner/LoanSchedule.h"
#include "planner/Planner.h"

namespace kalvio::planner {
namespace {

// Most schedules start here; the first row carries this date, so 420 monthly payments end in
// December 2061.
constexpr YearMonth kJanuary2027{2027, 1};

// Rates are in thousandths of a percent, as the case labels show: 1'500 is 1.5 %. All other
// scenario fields keep their defaults.
Scenario loan(Yen amount, int rateMilli, int months)
{
    Scenario scenario;
    scenario.amount = amount;
    scenario.rate = Rate(rateMilli);
    scenario.months = months;
    return scenario;
}

// with is the number of the payment that the prepayment comes with.
Prepayment prepay(int with, Yen amount, PrepaymentType type, Rounding rounding = Rounding::Exact)
{
    return Prepayment{with, amount, type, rounding};
}

// Every row adds up: the balance falls by the principal and prepayment paid.
void expectConsistent(const Scenario &scenario, const std::vector<PaymentRow> &rows)
{
    // The running balance starts from the full amount and must match every row; a failed ASSERT
    // returns from this helper only, so the calling test goes on.
    Yen balance = scenario.amount;
    for (const PaymentRow &row : rows) {
        ASSERT_EQ(row.payment, row.principal + row.interest) << row.number;
        ASSERT_EQ(row.bonusPayment, row.bonusPrincipal + row.bonusInterest) << row.number;
        balance -= row.principal + row.bonusPrincipal;
        if (row.prepayment > 0)
            balance = row.balance; // the prepayment's principal share is what remains
        ASSERT_EQ(row.balance, balance) << row.number;
    }
    // A finished schedule has at least one row and ends with no balance and no unpaid interest
    // left.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().balance, 0);
    EXPECT_EQ(rows.back().unpaidInterest, 0);
}

TEST(LoanSchedule, PublishedFiguresWithoutPrepayments)
{
    // totalNominal is each instalment times its count, as the figures show: 91,855 × 420 =
    // 38,579,100 against 38,579,007 actually paid, 49,618 × 420 + 74,611 × 70 = 26,062,330, and
    // 142,857 × 7 = 999,999 against the full 1,000,000 at 0 %.
    struct Case {
        const char *what;
        Scenario scenario;
        Yen monthly;
        Yen bonus;
        Yen totalPaid;    // -1: not published
        Yen totalNominal; // -1: not published
    };
    Scenario bonus = loan(20'000'000, 1'580, 420);
    bonus.bonus = BonusPart{4'000'000, {6, 12}};
    const Case cases[] = {
        {"3,000万円 1.5 % 35 年", loan(30'000'000, 1'500, 420), 91'855, 0, 38'579'007, 38'579'100},
        {"2,000万円 1.58 % 35 年 ボーナス 400万円", bonus, 49'618, 74'611, -1, 26'062'330},
        {"3,000万円 2.3 % 30 年", loan(30'000'000, 2'300, 360), 115'440, 0, -1, 115'440 * 360},
        {"0 %", loan(1'000'000, 0, 7), 142'857, 0, 1'000'000, 999'999},
    };
    for (const Case &c : cases) {
        const LoanSchedule::Run run = LoanSchedule::compute(c.scenario, kJanuary2027);
        EXPECT_EQ(run.summary.monthlyPayment, c.monthly) << c.what;
        EXPECT_EQ(run.summary.bonusPayment, c.bonus) << c.what;
        if (c.totalPaid >= 0)
            EXPECT_EQ(run.summary.totalPaid, c.totalPaid) << c.what;
        if (c.totalNominal >= 0)
            EXPECT_EQ(run.summary.totalNominal, c.totalNominal) << c.what;
        EXPECT_EQ(run.summary.payments, c.scenario.months) << c.what;
        // Without prepayments, all of the interest is what was paid beyond the amount.
        EXPECT_EQ(run.summary.totalInterest, run.summary.totalPaid - c.scenario.amount) << c.what;
        expectConsistent(c.scenario, run.rows);
    }
}

TEST(LoanSchedule, EachMonthsInterestIsFlooredAndTheLastPaymentClearsTheBalance)
{
    const Scenario scenario = loan(30'000'000, 1'500, 420);
    const LoanSchedule::Run run = LoanSchedule::compute(scenario, kJanuary2027);
    ASSERT_EQ(run.rows.size(), 420U);
    // 30,000,000 × 1,500 / 1,200,000 = 37,500 yen; the rest of the instalment goes to principal.
    EXPECT_EQ(run.rows[0].interest, 37'500);
    EXPECT_EQ(run.rows[0].principal, 91'855 - 37'500);
    EXPECT_EQ(run.rows.back().date, (YearMonth{2061, 12}));
    // The last payment absorbs the rounding: 38,579,007 - 91,855 × 419 = 91,762, which is 93 yen
    // below the instalment.
    EXPECT_EQ(run.rows.back().payment, 38'579'007 - 91'855 * 419);
    // Every later month's interest is the floored interest on the previous row's closing balance.
    for (std::size_t i = 1; i < run.rows.size(); ++i)
        ASSERT_EQ(run.rows[i].interest,
                  LoanArithmetic::interest(run.rows[i - 1].balance, 1'500, LoanArithmetic::kMonthly));
}

TEST(LoanSchedule, BonusPaymentsFallInTheBonusMonthsAtTheHalfYearRate)
{
    Scenario scenario = loan(20'000'000, 1'580, 420);
    scenario.bonus = BonusPart{4'000'000, {6, 12}};
    // Starting in April makes June the third row, at index 2.
    const LoanSchedule::Run run = LoanSchedule::compute(scenario, YearMonth{2027, 4});
    int bonusPayments = 0;
    for (const PaymentRow &row : run.rows) {
        const bool bonusMonth = row.date.month == 6 || row.date.month == 12;
        ASSERT_EQ(row.bonusPayment > 0, bonusMonth) << row.number;
        bonusPayments += bonusMonth ? 1 : 0;
    }
    // 420 months hold 70 half-years, with one bonus payment each; the first carries 4,000,000 ×
    // 1,580 / 200,000 = 31,600 yen of interest.
    EXPECT_EQ(bonusPayments, 70);
    // The first one, two months after the start, is charged a full half-year.
    EXPECT_EQ(run.rows[2].bonusInterest, Yen{4'000'000} * 1'580 / 200'000);
    expectConsistent(scenario, run.rows);
}

TEST(LoanSchedule, EqualPrincipalRepaysTheSamePrincipalEachMonth)
{
    Scenario scenario = loan(10'000'000, 2'000, 360);
    scenario.method = Method::EqualPrincipal;
    const LoanSchedule::Run run = LoanSchedule::compute(scenario, kJanuary2027);
    ASSERT_EQ(run.rows.size(), 360U);
    // 10,000,000 / 360 floors to 27,777, and 10,000,000 × 2,000 / 1,200,000 floors to 16,666; the
    // last payment takes the remainder, 10,000,000 - 27,777 × 359 = 28,057.
    EXPECT_EQ(run.rows[0].principal, 27'777);
    EXPECT_EQ(run.rows[0].interest, 16'666);
    EXPECT_EQ(run.rows.back().principal, 10'000'000 - 27'777 * 359);
    EXPECT_EQ(run.summary.totalNominal, run.summary.totalPaid);
    expectConsistent(scenario, run.rows);
}

TEST(LoanSchedule, WholeInstalmentPrepaymentShiftsTheSchedule)
{
    // 3,000万円 2.3 % 30 年, about 100万円 with payment 36.
    Scenario scenario = loan(30'000'000, 2'300, 360);
    // With WholeAtLeast, the 1,000,000 becomes 1,007,613, the principal of 16 whole instalments,
    // so the instalment itself stays at 115,440.
    scenario.prepayments = {prepay(36, 1'000'000, PrepaymentType::Shorten, Rounding::WholeAtLeast)};
    const PlanResult plan = Planner::compute(scenario, kJanuary2027);
    ASSERT_EQ(plan.prepayments.size(), 1U);
    EXPECT_EQ(plan.prepayments[0].applied, 1'007'613);
    EXPECT_EQ(plan.prepayments[0].monthsShortened, 16);
    EXPECT_EQ(plan.prepayments[0].interestSaved, 839'427);
    EXPECT_EQ(plan.prepayments[0].monthlyPaymentAfter, 115'440);
    // The rest is the old schedule from payment 53 on.
    const LoanSchedule::Run old = LoanSchedule::compute(loan(30'000'000, 2'300, 360), kJanuary2027);
    // Index 35 is payment 36: after the prepayment, the balance is the one the old schedule
    // reaches after payment 52, sixteen instalments further on.
    EXPECT_EQ(plan.rows[35].balance, old.rows[35 + 16].balance);
    EXPECT_EQ(plan.rows.back().payment, old.rows.back().payment);
    expectConsistent(scenario, plan.rows);

    // At most: one instalment fewer, within the amount.
    scenario.prepayments[0].rounding = Rounding::WholeAtMost;
    const PlanResult atMost = Planner::compute(scenario, kJanuary2027);
    EXPECT_EQ(atMost.prepayments[0].monthsShortened, 15);
    EXPECT_LE(atMost.prepayments[0].applied, 1'000'000);
    // WholeAtMost rounds down to 15 instalments, so it stays within the amount.
    EXPECT_GT(atMost.prepayments[0].applied, 1'000'000 - 72'000);
    // Not even one instalment's principal: nothing, with a note.
    scenario.prepayments[0].amount = 50'000;
    const PlanResult nothing = Planner::compute(scenario, kJanuary2027);
    // 50,000 is less than one instalment's principal at payment 36, so nothing is applied, the
    // summary equals the baseline, and a single note names payment 36.
    EXPECT_EQ(nothing.prepayments[0].applied, 0);
    EXPECT_EQ(nothing.summary, nothing.baseline);
    ASSERT_EQ(nothing.notes.size(), 1U);
    EXPECT_NE(nothing.notes[0].find("第 36 回"), std::string::npos);
}

TEST(LoanSchedule, WholeInstalmentStepsWithABonusPartAreSixMonths)
{
    Scenario scenario = loan(20'000'000, 1'580, 420);
    scenario.bonus = BonusPart{4'000'000, {6, 12}};
    scenario.prepayments = {prepay(60, 1'000'000, PrepaymentType::Shorten, Rounding::WholeAtLeast)};
    const PlanResult plan = Planner::compute(scenario, kJanuary2027);
    // With a bonus part, the shortening moves in six-month steps.
    EXPECT_EQ(plan.prepayments[0].monthsShortened % 6, 0);
    EXPECT_EQ(plan.prepayments[0].monthsShortened, 30); // five steps of about 215,000 円
    // December 2061 less 30 months is June 2059, itself a bonus month, so the last row carries a
    // bonus payment.
    EXPECT_EQ(plan.summary.lastPayment, (YearMonth{2059, 6}));
    EXPECT_EQ(plan.rows.back().bonusPayment > 0, true);
    expectConsistent(scenario, plan.rows);
}

TEST(LoanSchedule, ExactShortenKeepsTheInstalmentAndReduceKeepsTheTerm)
{
    Scenario scenario = loan(30'000'000, 1'500, 420);
    scenario.prepayments = {prepay(60, 3'000'000, PrepaymentType::Shorten)};
    const PlanResult shorten = Planner::compute(scenario, kJanuary2027);
    // Exact Shorten applies the full 3,000,000 and keeps the 91,855 instalment, so only the count
    // of payments falls, and the last payment is at most the instalment.
    EXPECT_EQ(shorten.prepayments[0].applied, 3'000'000);
    EXPECT_EQ(shorten.prepayments[0].monthlyPaymentAfter, 91'855);
    EXPECT_LT(shorten.summary.payments, 420);
    EXPECT_LE(shorten.rows.back().payment, 91'855);
    expectConsistent(scenario, shorten.rows);

    scenario.prepayments[0].type = PrepaymentType::Reduce;
    const PlanResult reduce = Planner::compute(scenario, kJanuary2027);
    EXPECT_EQ(reduce.summary.payments, 420);
    // Reduce keeps 420 payments: the balance after payment 60 is spread over the 360 left, and
    // payment 61, at index 60, is the first at the new instalment.
    const Yen balance = reduce.rows[59].balance;
    EXPECT_EQ(reduce.prepayments[0].monthlyPaymentAfter,
              LoanArithmetic::equalInstalment(balance, 1'500, 360, LoanArithmetic::kMonthly));
    EXPECT_EQ(reduce.rows[60].payment, reduce.prepayments[0].monthlyPaymentAfter);
    // Shortening saves more interest than reducing does with the same 3,000,000.
    EXPECT_GT(shorten.prepayments[0].interestSaved, reduce.prepayments[0].interestSaved);
    // The alternatives put the two side by side whichever the plan chose.
    EXPECT_EQ(reduce.allShorten, shorten.summary);
    EXPECT_EQ(reduce.allReduce, reduce.summary);
    EXPECT_EQ(shorten.allReduce, reduce.summary);
    expectConsistent(scenario, reduce.rows);
}

TEST(LoanSchedule, ReduceSplitsTheAmountBetweenThePartsByTheirBalances)
{
    Scenario scenario = loan(20'000'000, 1'580, 420);
    scenario.bonus = BonusPart{4'000'000, {6, 12}};
    const LoanSchedule::Run before = LoanSchedule::compute(scenario, kJanuary2027);
    scenario.prepayments = {prepay(12, 1'000'000, PrepaymentType::Reduce)};
    const LoanSchedule::Run after = LoanSchedule::compute(scenario, kJanuary2027);
    const PaymentRow &row = before.rows[11];
    ASSERT_EQ(row.date, (YearMonth{2027, 12}));
    // The two parts' balances are rebuilt from the schedule without the prepayment through payment
    // 12, December 2027, which includes that month's bonus principal.
    Yen monthlyBalance = 20'000'000 - 4'000'000;
    Yen bonusBalance = 4'000'000;
    for (int i = 0; i < 12; ++i) {
        monthlyBalance -= before.rows[static_cast<std::size_t>(i)].principal;
        bonusBalance -= before.rows[static_cast<std::size_t>(i)].bonusPrincipal;
    }
    // The bonus part takes its floored share of the 1,000,000 by its balance, and the monthly part
    // takes the rest.
    const Yen bonusShare = 1'000'000 * bonusBalance / (monthlyBalance + bonusBalance);
    // Index 12 is payment 13, with 420 - 12 = 408 months left.
    EXPECT_EQ(after.rows[12].payment,
              LoanArithmetic::equalInstalment(monthlyBalance - (1'000'000 - bonusShare), 1'580, 408,
                                              LoanArithmetic::kMonthly));
    // Index 17 is June 2028; the bonus payments of June and December 2027 leave 68 of the 70.
    EXPECT_EQ(after.rows[17].bonusPayment, LoanArithmetic::equalInstalment(bonusBalance - bonusShare, 1'580,
                                                                           68, LoanArithmetic::kHalfYear));
    EXPECT_EQ(after.summary.payments, 420);
}

TEST(LoanSchedule, APrepaymentReachingTheBalanceRepaysInFull)
{
    for (const Rounding rounding : {Rounding::Exact, Rounding::WholeAtLeast, Rounding::WholeAtMost}) {
        Scenario scenario = loan(5'000'000, 1'000, 120);
        scenario.prepayments = {prepay(24, 9'000'000, PrepaymentType::Shorten, rounding),
                                prepay(30, 100'000, PrepaymentType::Reduce)};
        const PlanResult plan = Planner::compute(scenario, kJanuary2027);
        // 9,000,000 is more than the balance, so for every rounding the schedule ends at payment
        // 24, and the amount applied is exactly what payment 24's principal left owing.
        ASSERT_EQ(plan.rows.size(), 24U);
        EXPECT_EQ(plan.prepayments[0].applied, plan.rows[22].balance - plan.rows[23].principal);
        EXPECT_EQ(plan.rows.back().balance, 0);
        // The later prepayment at payment 30 comes after the end, so nothing is applied and a note
        // names payment 30.
        EXPECT_EQ(plan.prepayments[1].applied, 0);
        ASSERT_EQ(plan.notes.size(), 1U);
        EXPECT_NE(plan.notes[0].find("第 30 回"), std::string::npos);
    }
}

TEST(LoanSchedule, FixedRateStepsRecomputeTheInstalmentAtOnce)
{
    Scenario scenario = loan(30'000'000, 500, 420);
    scenario.rateChanges = {{61, Rate(1'500)}, {121, Rate(2'000)}};
    const LoanSchedule::Run run = LoanSchedule::compute(scenario, kJanuary2027);
    // Index 60 is payment 61; each step recomputes from the previous balance over the months left,
    // 360 at the first step and 300 at the second, keeping 420 payments in all.
    EXPECT_EQ(run.rows[60].rateMilli, 1'500);
    EXPECT_EQ(run.rows[60].payment,
              LoanArithmetic::equalInstalment(run.rows[59].balance, 1'500, 360, LoanArithmetic::kMonthly));
    EXPECT_EQ(run.rows[120].payment,
              LoanArithmetic::equalInstalment(run.rows[119].balance, 2'000, 300, LoanArithmetic::kMonthly));
    EXPECT_EQ(run.rows.size(), 420U);
    expectConsistent(scenario, run.rows);
}

TEST(LoanSchedule, ReviewRulesLeaveTheInstalmentAndCarryUnpaidInterest)
{
    // 1,000万円 2.375 % 30 年, 5.375 % from payment 13, unpaid interest paid at the end.
    Scenario scenario = loan(10'000'000, 2'375, 360);
    scenario.rateChanges = {{13, Rate(5'375)}};
    scenario.review = UnpaidRule::AtEnd;
    const LoanSchedule::Run run = LoanSchedule::compute(scenario, kJanuary2027);
    // By payment 60, 234,720 yen of unpaid interest has built up, the most at any point.
    EXPECT_EQ(run.summary.maxUnpaidInterest, 234'720);
    EXPECT_EQ(run.summary.totalPaid, 21'043'742);
    const Yen first = run.rows[0].payment;
    EXPECT_EQ(run.rows[59].payment, first);             // unchanged until the review
    EXPECT_EQ(run.rows[60].payment, first + first / 4); // capped at 125 %
    EXPECT_EQ(run.rows[59].unpaidInterest, 234'720);
    // At 5.375 %, the interest on payment 13 takes the whole unchanged instalment, so no principal
    // is repaid and the shortfall is carried as unpaid interest.
    EXPECT_EQ(run.rows[12].principal, 0);
    EXPECT_EQ(run.rows.size(), 360U);
    expectConsistent(scenario, run.rows);

    // Paying unpaid interest first clears it before any principal.
    scenario.review = UnpaidRule::First;
    const LoanSchedule::Run firstRule = LoanSchedule::compute(scenario, kJanuary2027);
    EXPECT_EQ(firstRule.rows[59].unpaidInterest, 234'720);
    EXPECT_LT(firstRule.rows[60].unpaidInterest, 234'720);
    // Under First, payment 61 goes to unpaid interest before principal, so its principal is zero
    // and the carried amount starts to fall, while the total paid comes out higher than under
    // AtEnd.
    EXPECT_EQ(firstRule.rows[60].principal, 0);
    EXPECT_GT(firstRule.summary.totalPaid, run.summary.totalPaid);
    expectConsistent(scenario, firstRule.rows);
}

TEST(LoanSchedule, AtEndReviewsOnlyAChangedRateOrACappedInstalment)
{
    // The rate falls back before the first review: nothing to review.
    Scenario scenario = loan(10'000'000, 2'375, 360);
    scenario.rateChanges = {{13, Rate(3'000)}, {40, Rate(2'375)}};
    scenario.review = UnpaidRule::AtEnd;
    const LoanSchedule::Run run = LoanSchedule::compute(scenario, kJanuary2027);
    // Under AtEnd, the rate is back at 2.375 % before payments 61 and 121 and no instalment was
    // capped, so the instalment stays unchanged.
    EXPECT_EQ(run.rows[60].payment, run.rows[0].payment);
    EXPECT_EQ(run.rows[120].payment, run.rows[0].payment);
    // "first" recomputes at every review: the instalment moves by a few yen.
    scenario.review = UnpaidRule::First;
    const LoanSchedule::Run firstRule = LoanSchedule::compute(scenario, kJanuary2027);
    // First recomputes at the review anyway, so payment 61 differs from the first instalment.
    EXPECT_NE(firstRule.rows[60].payment, firstRule.rows[0].payment);
}

} // namespace
} // namespace kalvio::planner
