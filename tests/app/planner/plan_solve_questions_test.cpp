// The solve-for answers of the planner window: the library's figures and
// words, and the plan each answer becomes.
#include <gtest/gtest.h>

#include "app/planner/model/PlanInputReader.h"
#include "app/planner/model/PlanSolveQuestions.h"
#include "planner/Planner.h"

namespace kalvio::planner_window {
namespace {

// Default inputs with only the first payment set, so the loan is the PlanInputs default.
PlanInputs plan()
{
    PlanInputs inputs;
    inputs.firstYear = 2027;
    inputs.firstMonth = 1;
    return inputs;
}

// Computes the plan an answer's inputs describe, so each answer is checked against the library's
// own figures.
planner::PlanResult computed(const PlanInputs &inputs)
{
    return planner::Planner::compute(*PlanInputReader::read(inputs).scenario);
}

TEST(PlanSolveQuestions, EachAnswerBecomesAPlanThatMeetsIt)
{
    // 91,855 is the monthly payment the planner window shows for the default loan, so the amount
    // comes back as 30,000,000.
    const SolveAnswer amount = PlanSolveQuestions::amountFromPayment(plan(), "91,855", "");
    ASSERT_TRUE(amount.asPlan) << amount.text;
    EXPECT_EQ(amount.asPlan->amount, "30,000,000");
    EXPECT_NE(amount.text.find("借入可能額　30,000,000 円"), std::string::npos) << amount.text;

    // A bonus limit turns the answer into a bonus given as an amount, and the computed plan must
    // keep both payments within their limits.
    const SolveAnswer withBonus = PlanSolveQuestions::amountFromPayment(plan(), "80,000", "150,000");
    ASSERT_TRUE(withBonus.asPlan);
    EXPECT_EQ(withBonus.asPlan->bonusKind, BonusKind::Amount);
    const planner::PlanResult bonusPlan = computed(*withBonus.asPlan);
    EXPECT_LE(bonusPlan.summary.monthlyPayment, 80'000);
    EXPECT_LE(bonusPlan.summary.bonusPayment, 150'000);

    const SolveAnswer months = PlanSolveQuestions::months(plan(), "100,000");
    ASSERT_TRUE(months.asPlan) << months.text;
    EXPECT_LE(computed(*months.asPlan).summary.monthlyPayment, 100'000);
    // The answer text opens with the caption for the shortest term.
    EXPECT_EQ(months.text.substr(0, std::string("最短の返済期間").size()), "最短の返済期間");

    const SolveAnswer rate = PlanSolveQuestions::rate(plan(), "91,855");
    ASSERT_TRUE(rate.asPlan) << rate.text;
    // Payment 91,855 solves back to the default rate, 1.500.
    EXPECT_EQ(rate.asPlan->rate, "1.500");
}

TEST(PlanSolveQuestions, FromIncomeAndWithoutAnswer)
{
    const SolveAnswer income = PlanSolveQuestions::amountFromIncome(plan(), "6,000,000", "25.0", "20,000");
    ASSERT_TRUE(income.asPlan) << income.text;
    // 6,000,000 x 25 % / 12 - 20,000 = 105,000 a month.
    EXPECT_EQ(income.text.substr(0, income.text.find("　")), "毎月の返済額の上限 105,000 円");
    EXPECT_LE(computed(*income.asPlan).summary.monthlyPayment, 105'000);

    // 1,000,000 × 10 % / 12 is about 8,333 a month; less 9,000 that leaves nothing, so no plan.
    EXPECT_FALSE(PlanSolveQuestions::amountFromIncome(plan(), "1,000,000", "10.0", "9,000").asPlan);
    // A payment too small for the term or rate questions, and a payment of 0, are expected to give
    // no plan either.
    EXPECT_FALSE(PlanSolveQuestions::months(plan(), "1,000").asPlan);
    EXPECT_FALSE(PlanSolveQuestions::rate(plan(), "10").asPlan);
    EXPECT_FALSE(PlanSolveQuestions::amountFromPayment(plan(), "0", "").asPlan);
}

} // namespace
} // namespace kalvio::planner_window
