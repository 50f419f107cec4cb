// The planner window's model from inputs to the texts it shows and copies:
// the copies are kalvio-cli plan's bytes, the last plan stays while the
// inputs are invalid, and the file state follows opening and saving.
#include <gtest/gtest.h>

#include "app/planner/model/JapaneseEra.h"
#include "app/planner/model/PlanPresentation.h"
#include "app/planner/model/PlanSession.h"
#include "planner/PlanTexts.h"
#include "planner/Planner.h"
#include "planner/ScenarioFile.h"

namespace kalvio::planner_window {
namespace {

// The loan of the walk-through: 3,000万円, 1.5 %, 35 years, a 20 % bonus
// part, 100万円 prepaid with the 60th payment.
PlanInputs walkThrough(planner::PrepaymentType type)
{
    // Amount, rate and term are left at the PlanInputs defaults.
    PlanInputs inputs;
    inputs.firstYear = 2027;
    inputs.firstMonth = 1;
    inputs.bonusKind = BonusKind::Share;
    inputs.bonusShare = "20.0";
    inputs.prepayments.push_back(
        {WhenKind::Payment, "60", 0, 0, "1,000,000", type, planner::Rounding::Exact});
    return inputs;
}

// Returns "(none)" for a missing label, so a missing row fails the comparison with a readable
// value instead of an empty one.
std::string valueOf(const std::vector<SummaryItem> &items, const std::string &label)
{
    for (const SummaryItem &item : items)
        if (item.label == label)
            return item.value;
    return "(none)";
}

TEST(PlanSession, CopiesAreWhatTheCliPrints)
{
    PlanSession session({2027, 1});
    ASSERT_TRUE(session.update(walkThrough(planner::PrepaymentType::Shorten)));
    // The copies are checked against a second path: the session's file text read back as a
    // scenario and computed as kalvio-cli plan does.
    const planner::Scenario scenario = planner::ScenarioFile::read(*session.fileText());
    const planner::PlanResult cli = planner::Planner::compute(scenario);
    EXPECT_EQ(session.summaryText(), planner::PlanTexts::summary(cli));
    EXPECT_EQ(session.scheduleTsv(), planner::PlanTexts::scheduleTsv(cli));
    EXPECT_EQ(session.scheduleCsv(), planner::PlanTexts::scheduleCsv(cli));
}

TEST(PlanSession, SummaryAndComparisonOfTheTwoPrepaymentTypes)
{
    PlanSession session({2027, 1});
    ASSERT_TRUE(session.update(walkThrough(planner::PrepaymentType::Shorten)));
    const PlanOutcome &outcome = session.outcome();
    const std::vector<SummaryItem> summary = PlanPresentation::summary(outcome);
    EXPECT_EQ(valueOf(summary, "毎月返済額"), PlanPresentation::yen(outcome.result.summary.monthlyPayment));
    // With no bonus months chosen, the bonus row names June and December.
    EXPECT_NE(valueOf(summary, "ボーナス時加算額").find("（6月・12月）"), std::string::npos);
    EXPECT_EQ(valueOf(summary, "完済年月"),
              JapaneseEra::yearMonthWithEra(outcome.result.summary.lastPayment.year,
                                            outcome.result.summary.lastPayment.month));

    const Comparison comparison = PlanPresentation::comparison(outcome);
    // Column 0 is the plan without prepayment, 1 shortening and 2 lowering the payment.
    ASSERT_EQ(comparison.columns, (std::vector<std::string>{"繰上返済なし", "期間短縮型", "返済額軽減型"}));
    // Shortening saves more interest and time; lowering keeps the term and lowers the instalment.
    const planner::PlanSummary &shorten = outcome.allShorten->summary;
    const planner::PlanSummary &reduce = outcome.allReduce->summary;
    EXPECT_LT(shorten.totalInterest, reduce.totalInterest);
    EXPECT_LT(shorten.payments, outcome.result.baseline.payments);
    // Lowering keeps the same number of payments as the baseline.
    EXPECT_EQ(reduce.payments, outcome.result.baseline.payments);
    // Row 6 of the lowering column reads zero months, in line with the equal payment counts above.
    EXPECT_EQ(comparison.cells[6][2], "0 か月");
    // Row 4 of the first column is the baseline's total interest; row 5 of the shortening column
    // is the interest it saves, baseline minus shortened total.
    EXPECT_EQ(comparison.cells[4][0], PlanPresentation::yen(outcome.result.baseline.totalInterest));
    EXPECT_EQ(comparison.cells[5][1],
              PlanPresentation::yen(outcome.result.baseline.totalInterest - shorten.totalInterest));
    // In the lowering plan the payment after the first prepayment is below the baseline
    // instalment.
    EXPECT_LT(outcome.allReduce->outcomes[0].paymentAfter, outcome.result.baseline.monthlyPayment);

    const std::vector<int> marks = PlanPresentation::rowMarks(outcome);
    // Marks are indexed from 0: marks[59] is payment 60, the prepayment, and marks[5] is payment
    // 6.
    EXPECT_EQ(marks[59] & PlanPresentation::Prepayment, PlanPresentation::Prepayment);
    EXPECT_EQ(marks[5] & PlanPresentation::Bonus, PlanPresentation::Bonus); // June 2027
    // Payment 60 falls in month 12 with the first payment in month 1, so it carries both the bonus
    // and the prepayment marks.
    EXPECT_EQ(PlanPresentation::markText(marks[59]), "ボーナス・繰上返済"); // December 2031
}

TEST(PlanSession, InvalidInputsKeepTheLastPlan)
{
    PlanSession session({2027, 1});
    // Default inputs are valid, so the session has a plan before the broken update.
    ASSERT_TRUE(session.update(PlanInputs{}));
    const std::string before = session.summaryText();
    PlanInputs broken = session.inputs();
    broken.rate = "100.000";
    // update returns false and keeps the summary of the last good plan, but gives no file text
    // while the inputs are invalid.
    EXPECT_FALSE(session.update(broken));
    ASSERT_TRUE(session.problem());
    EXPECT_EQ(session.problem()->field, PlanField::Rate);
    EXPECT_EQ(session.summaryText(), before);
    EXPECT_FALSE(session.fileText());
    // A bonus month outside a one-month loan is the computation's complaint.
    PlanInputs oneMonth = session.inputs();
    // The rate is put back first so the bonus is the only problem left.
    oneMonth.rate = "1.500";
    oneMonth.termUnit = TermUnit::Months;
    oneMonth.term = "1";
    oneMonth.bonusKind = BonusKind::Amount;
    oneMonth.bonusAmount = "100";
    EXPECT_FALSE(session.update(oneMonth));
    // The problem lands on BonusMonths even though the change was to the bonus kind and amount.
    EXPECT_EQ(session.problem()->field, PlanField::BonusMonths);
}

TEST(PlanSession, FileStateFollowsOpeningEditingAndSaving)
{
    PlanSession session({2027, 1});
    // start() loads inputs without marking the session modified; the name stays "無題" until a save
    // gives a path.
    session.start(PlanInputs{});
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(session.displayName(), "無題");
    // The default plan's file text, kept to open later as another file.
    const std::string text = *session.fileText();

    PlanInputs changed = session.inputs();
    changed.amount = "20,000,000";
    session.update(changed);
    EXPECT_TRUE(session.modified());
    // saved() takes the file name from the path for displayName and clears modified.
    session.saved("/tmp/a/ローン.kalvioplan");
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(session.displayName(), "ローン.kalvioplan");

    // open returns nothing on success and a message when it refuses, so EXPECT_FALSE means the
    // file was taken; the amount returns to the default plan's 30,000,000.
    EXPECT_FALSE(session.open("/tmp/b.kalvioplan", text));
    EXPECT_EQ(session.inputs().amount, "30,000,000");
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(*session.fileText(), text) << "a file opened and saved again keeps its bytes";

    // A format given as a number is refused with a message naming the field, and filePath still
    // holds the last file opened.
    const std::optional<std::string> refused = session.open("/tmp/c.kalvioplan", "{\"format\": 1}");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("format"), std::string::npos);
    EXPECT_EQ(session.filePath(), "/tmp/b.kalvioplan") << "a refused file changes nothing";
}

TEST(JapaneseEra, YearsWithTheirEra)
{
    // 2019 and 1989 are first years of their eras, shown as 元年 instead of 1.
    const std::pair<int, const char *> cases[] = {
        {2027, "令和9年"}, {2019, "令和元年"}, {2018, "平成30年"}, {1989, "平成元年"}, {1988, "昭和63年"}};
    for (const auto &[year, era] : cases)
        EXPECT_EQ(JapaneseEra::eraYear(year), era) << year;
    // Month 12 of 2061 is the last of 420 payments that begin in month 1 of 2027.
    EXPECT_EQ(JapaneseEra::yearMonthWithEra(2061, 12), "2061年12月（令和43年12月）");
}

} // namespace
} // namespace kalvio::planner_window
