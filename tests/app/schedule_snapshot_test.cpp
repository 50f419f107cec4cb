// What the schedule commands make of the last calculation: the suggested
// file name and the report's text, rows past 100 and totals included.
#include "app/schedule/ScheduleSnapshot.h"

#include "EngineTestSupport.h"
#include "engine/RunCalculation.h"
#include "resulttext/ResultRowTexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kalvio {
namespace {

// Runs the engine on a request built from the mode, numbers and unit, then stores the three input
// texts as the labels show them; the file stem and the report are built from both the computed
// result and these texts.
ScheduleSnapshot snapshotOf(const char *mode, bool years, Extended principal, Extended rate, int periods,
                            std::string principalText, std::string rateText, std::string periodsText)
{
    ScheduleSnapshot snapshot;
    snapshot.result = runCalculation(
        test::makeRequest(mode, principal, rate, periods, years ? test::kYears : test::kMonths));
    snapshot.principalText = std::move(principalText);
    snapshot.rateText = std::move(rateText);
    snapshot.periodsText = std::move(periodsText);
    return snapshot;
}

// One mode and unit, with the label texts it shows and the file stem and report title it must
// produce.
struct NameCase {
    const char *mode;
    bool years;
    const char *principal;
    const char *rate;
    const char *periods;
    const char *stem;
    const char *title;
};

// Lets gtest print a failing parameter as its mode and unit instead of as raw bytes.
void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.mode << (c.years ? " years" : " months");
}

class SuggestedNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SuggestedNameTest, SaysWhatTheFileHolds)
{
    const NameCase &c = GetParam();
    // Every case calculates the same 1000000, 3 and 10, so the differing stems come from the label
    // texts: "1,000,000" loses its comma and "1.500" its trailing zeros, giving 1000000円 and 1.5%.
    const ScheduleSnapshot snapshot =
        snapshotOf(c.mode, c.years, 1000000, 3, 10, c.principal, c.rate, c.periods);
    EXPECT_EQ(snapshot.fileStem(), c.stem);
    // The date passed to report() plays no part in the title.
    EXPECT_EQ(snapshot.report(2026, 1, 5).title, c.title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SuggestedNameTest, ::testing::Values(
    NameCase{"ganri", true, "1,000,000", "3.000", "10", "元利均等_1000000円_3%_10年", "元利均等　返済予定表"},
    NameCase{"gankin", false, "30,000,000", "1.500", "420", "元金均等_30000000円_1.5%_420か月", "元金均等　返済予定表"},
    NameCase{"teiki", true, "10,000", "0.125", "999", "定期積み金_10000円_0.125%_999年", "定期積み金　積立予定表"},
    NameCase{"nenkingenka", true, "1", "12.500", "1", "複利年金現価_1円_12.5%_1年", "複利年金現価　現価計算表"},
    NameCase{"seireki", true, "0", "0.000", "0", "西暦と元号", "西暦と元号　対照表"}));
// clang-format on

TEST(ScheduleReportTextTest, EveryComputedRowAndTheTotalsAsTheLabelsShowThem)
{
    // 999 months of equal instalments on 30,000,000 at 1.5%: far more rows than 100.
    const ScheduleSnapshot snapshot =
        snapshotOf("ganri", false, 30000000, 1.5, 999, "30,000,000", "1.500", "999");
    const ScheduleReport report = snapshot.report(2026, 12, 12);
    ASSERT_EQ(report.rows.size(), 999u);
    // The rows are zero-based and ResultRowTexts counts from 1, so index 100 is the 101st period,
    // a row past the first hundred.
    EXPECT_EQ(report.rows[100], ResultRowTexts::texts(snapshot.result, 101));
    EXPECT_EQ(report.rows[998][0], "999");
    EXPECT_EQ(report.headers,
              (ScheduleReport::Row{"月", "元本返済額", "利息支払額", "合計支払額", "残元本"}));
    ASSERT_TRUE(report.totals.has_value());
    EXPECT_EQ((*report.totals)[0], "合計");
    // The principal column of the totals adds up to the whole principal.
    EXPECT_EQ((*report.totals)[1], "30,000,000");
    ASSERT_EQ(report.inputs.size(), 3u);
    EXPECT_EQ(report.inputs[0].value + report.inputs[0].unit, "30,000,000円");
    EXPECT_EQ(report.inputs[1].value + report.inputs[1].unit, "1.500%");
    EXPECT_EQ(report.inputs[2].value + report.inputs[2].unit, "999か月");
    // The date line is made from the year, month and day passed to report().
    EXPECT_EQ(report.dateLine, "作成日　2026年12月12日");
}

TEST(ScheduleReportTextTest, EraTableHasNoInputsAndNoTotals)
{
    // The era table uses none of the input numbers, and always gives 50 rows.
    const ScheduleReport report = snapshotOf("seireki", true, 0, 0, 0, "0", "0.000", "0").report(2026, 1, 1);
    EXPECT_EQ(report.rows.size(), 50u);
    EXPECT_TRUE(report.inputs.empty());
    EXPECT_FALSE(report.totals.has_value());
    EXPECT_EQ(report.headers[0], "");
    EXPECT_EQ(report.headers[4], "令和");
    // The last column is empty for 2018 and starts at 1 for 2019, as row 38 shows.
    EXPECT_EQ(report.rows[36], (ScheduleReport::Row{"37", "2,018", "93", "30", ""}));
    EXPECT_EQ(report.rows[37], (ScheduleReport::Row{"38", "2,019", "94", "31", "1"}));
    EXPECT_EQ(report.rows[49], (ScheduleReport::Row{"50", "2,031", "106", "43", "13"}));
}

} // namespace
} // namespace kalvio
