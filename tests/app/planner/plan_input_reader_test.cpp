// The planner window's inputs read into a scenario, and problems placed at
// the field they belong to with the library's words.
#include <gtest/gtest.h>

#include "app/planner/model/PlanInputReader.h"

namespace kalvio::planner_window {
namespace {

// The base loan each test edits: 30,000,000 at 1.500 % over 35, first payment in month 1 of 2027,
// typed as text with thousands commas the way the fields show it.
PlanInputs loan()
{
    PlanInputs inputs;
    inputs.amount = "30,000,000";
    inputs.rate = "1.500";
    inputs.term = "35";
    inputs.firstYear = 2027;
    inputs.firstMonth = 1;
    return inputs;
}

TEST(PlanInputReader, ReadsTheLoanWithBonusShareRateChangeAndPrepaymentByYearMonth)
{
    PlanInputs inputs = loan();
    inputs.bonusKind = BonusKind::Share;
    inputs.bonusShare = "20.0";
    // The change falls five years after the first payment month, so it starts with payment 5 × 12
    // + 1 = 61.
    inputs.rateChanges.push_back({WhenKind::YearMonth, "", 2032, 1, "2.000"});
    PrepaymentInput prepayment;
    prepayment.when = WhenKind::YearMonth;
    prepayment.year = 2031;
    prepayment.month = 12;
    // Prepaid in the month four years and eleven months after the first payment, so payment 4 × 12
    // + 11 + 1 = 60 carries it.
    prepayment.amount = "1,000,000";
    prepayment.type = planner::PrepaymentType::Reduce;
    inputs.prepayments.push_back(prepayment);

    const PlanInputReader::Outcome outcome = PlanInputReader::read(inputs);
    // GoogleTest streams the message only when the assertion fails, so problem is read only when
    // there is no scenario.
    ASSERT_TRUE(outcome.scenario) << outcome.problem->message;
    const planner::Scenario &scenario = *outcome.scenario;
    EXPECT_EQ(scenario.amount, 30'000'000);
    // The rate is held as an integer of thousandths: "1.500" becomes 1,500.
    EXPECT_EQ(scenario.rate.milli(), 1'500);
    // A term of 35 counted in years: 35 × 12 = 420 payments, with the unit kept in termInYears.
    EXPECT_EQ(scenario.months, 420);
    EXPECT_TRUE(scenario.termInYears);
    ASSERT_TRUE(scenario.bonus);
    // A 20.0 % share of 30,000,000 gives a bonus part of 6,000,000; with no months chosen the
    // bonus falls in months 6 and 12.
    EXPECT_EQ(scenario.bonus->amount, 6'000'000);
    EXPECT_EQ(scenario.bonus->months, (std::vector<int>{6, 12}));
    ASSERT_EQ(scenario.rateChanges.size(), 1U);
    EXPECT_EQ(scenario.rateChanges[0].fromPayment, 61);
    ASSERT_EQ(scenario.prepayments.size(), 1U);
    EXPECT_EQ(scenario.prepayments[0].withPayment, 60);
    EXPECT_EQ(scenario.prepayments[0].type, planner::PrepaymentType::Reduce);
}

TEST(PlanInputReader, ProblemsAreMarkedAtTheirField)
{
    // One bad input: what names it in failures, change edits a fresh loan(), and field and row say
    // where the problem must be marked, row -1 for fields outside any list.
    struct Case {
        const char *what;
        void (*change)(PlanInputs &);
        PlanField field;
        int row;
        const char *message; // part of it
    };
    const Case cases[] = {
        {"no amount", [](PlanInputs &i) { i.amount = "0"; }, PlanField::Amount, -1, "1 から 999,999,999,999"},
        {"rate too high", [](PlanInputs &i) { i.rate = "120.000"; }, PlanField::Rate, -1, "99.999"},
        {"term over 83 years", [](PlanInputs &i) { i.term = "90"; }, PlanField::Term, -1, "83"},
        {"term in months over 999",
         [](PlanInputs &i) {
             // In months the limit named in the message is 999, so 1,000 fails.
             i.termUnit = TermUnit::Months;
             i.term = "1,000";
         },
         PlanField::Term, -1, "999"},
        {"bonus not below the loan",
         [](PlanInputs &i) {
             i.bonusKind = BonusKind::Amount;
             // A bonus equal to the whole loan is refused; it must be below it.
             i.bonusAmount = "30,000,000";
         },
         PlanField::Bonus, -1, "借入額"},
        {"prepayment after the term",
         [](PlanInputs &i) {
             // The loan has 420 payments, so payment 421 lies after the term.
             i.prepayments.push_back({WhenKind::Payment, "421", 0, 0, "100", {}, {}});
         },
         PlanField::PrepaymentWhen, 0, "1 から 420"},
        {"prepayment before the first payment",
         [](PlanInputs &i) {
             // A default row first puts the bad prepayment at row 1, so the reported row is
             // checked beyond 0.
             i.prepayments.push_back({});
             // Month 12 of 2026 comes before the first payment, and the message names the range
             // from the first to the last of the 420 payments.
             i.prepayments.push_back({WhenKind::YearMonth, "", 2026, 12, "100", {}, {}});
         },
         PlanField::PrepaymentWhen, 1, "2027年1月から2061年12月"},
        {"prepayment of nothing",
         [](PlanInputs &i) {
             // The amount field is the one marked when a prepayment is 0.
             i.prepayments.push_back({WhenKind::Payment, "12", 0, 0, "0", {}, {}});
         },
         PlanField::PrepaymentAmount, 0, "整数"},
        {"two rate changes at one payment",
         [](PlanInputs &i) {
             i.rateChanges.push_back({WhenKind::Payment, "61", 0, 0, "2.000"});
             // Both rows name payment 61; the second row, 1, is the one reported.
             i.rateChanges.push_back({WhenKind::Payment, "61", 0, 0, "3.000"});
         },
         PlanField::RateChangeWhen, 1, "2 つあります"},
        {"review rules with equal principal",
         [](PlanInputs &i) {
             i.method = planner::Method::EqualPrincipal;
             i.review = true;
         },
         PlanField::Review, -1, "元金均等"},
    };
    // Each case starts from a fresh loan() so no change carries into the next.
    for (const Case &c : cases) {
        PlanInputs inputs = loan();
        c.change(inputs);
        const PlanInputReader::Outcome outcome = PlanInputReader::read(inputs);
        ASSERT_TRUE(outcome.problem) << c.what;
        EXPECT_FALSE(outcome.scenario) << c.what;
        EXPECT_EQ(outcome.problem->field, c.field) << c.what;
        EXPECT_EQ(outcome.problem->row, c.row) << c.what;
        // The message is searched for the expected fragment, so only part of it must match.
        EXPECT_NE(outcome.problem->message.find(c.message), std::string::npos)
            << c.what << ": " << outcome.problem->message;
    }
}

TEST(PlanInputReader, InputsFromAScenarioReadBackToIt)
{
    PlanInputs inputs = loan();
    inputs.bonusKind = BonusKind::Amount;
    inputs.bonusAmount = "6,000,000";
    // Bonus months 7 and 12 replace the default pair, so the round trip must carry them.
    inputs.bonusMonth1 = 7;
    inputs.bonusMonth2 = 12;
    inputs.review = true;
    inputs.unpaid = planner::UnpaidRule::First;
    // The rate change is given by payment number here; fromScenario shows it as year and month,
    // payment 61 being month 1 five years after the first payment.
    inputs.rateChanges.push_back({WhenKind::Payment, "61", 0, 0, "2.250"});
    inputs.prepayments.push_back({WhenKind::Payment, "60", 0, 0, "1,000,000",
                                  planner::PrepaymentType::Shorten, planner::Rounding::WholeAtMost});
    const std::optional<planner::Scenario> scenario = PlanInputReader::read(inputs).scenario;
    ASSERT_TRUE(scenario);
    const PlanInputs shown = PlanInputs::fromScenario(*scenario, {2030, 5});
    EXPECT_EQ(shown.amount, "30,000,000");
    EXPECT_EQ(shown.bonusAmount, "6,000,000");
    EXPECT_EQ(shown.rateChanges[0].year, 2032);
    EXPECT_EQ(shown.rateChanges[0].month, 1);
    // Reading the shown inputs must give an equal scenario, so both ways of stating a time read to
    // the same payment.
    EXPECT_EQ(PlanInputReader::read(shown).scenario, scenario);
}

} // namespace
} // namespace kalvio::planner_window
