// The all-rows tab-separated text: the grid's clipboard layout with one line
// per computed row and nothing after the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/RunCalculation.h"
#include "resulttext/GridText.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {
namespace {

using test::operator""_x;

using test::clipboardLines;
using test::kMonths;
using test::kYears;
using test::makeRequest;

// 30,000,000 at 1.5% a year over 420 months, so the text runs well past the first 101 lines that
// are compared with the grid further down.
TEST(ScheduleTsv, LongLoanHasEveryMonthAndTheShownRowsMatchTheGrid)
{
    const CalcResult result = runCalculation(makeRequest("ganri", 30000000, 1.5_x, 420, kMonths));
    const std::string text = ScheduleTsv::allRows(result);
    // Every row, the last one included, ends in a tab and CR LF. clipboardLines drops anything
    // after the last CR LF, so this check is what shows nothing trails the final row.
    ASSERT_TRUE(text.ends_with("\t\r\n"));
    const std::vector<std::string> lines = clipboardLines(text);
    // One header line plus one line for each of the 420 months.
    ASSERT_EQ(lines.size(), 421U);
    EXPECT_EQ(lines[0], "月\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t");
    // Interest is 30,000,000 × 1.5% / 12 = 37,500; the principal is 91,855 − 37,500 = 54,355,
    // which leaves 29,945,645.
    EXPECT_EQ(lines[1], "1\t54,355\t37,500\t91,855\t29,945,645\t");
    EXPECT_EQ(lines[101], "101\t61,588\t30,267\t91,855\t24,152,396\t");
    EXPECT_EQ(lines[420], "420\t91,741\t115\t91,855\t0\t");
    // Each field, the last one included, is followed by a tab, so every line has exactly five.
    for (const std::string &line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;

    GridText grid;
    grid.applyResult(result);
    const std::vector<std::string> gridLines = clipboardLines(grid.clipboardText());
    for (std::size_t i = 0; i <= 100; ++i)
        EXPECT_EQ(lines[i], gridLines[i]) << "line " << i;
}

// Each case compares the whole text byte for byte, so line ends and empty fields count.
class ScheduleTsvBytes : public ::testing::TestWithParam<test::ExpectedText> {};

TEST_P(ScheduleTsvBytes, AreExactly)
{
    const test::ExpectedText &c = GetParam();
    EXPECT_EQ(ScheduleTsv::allRows(runCalculation(c.request())), c.expected);
}

// Expected texts: 1,000,000 / 1.03 ≈ 970,874 gives interest −29,126 with an empty third column. An
// exactly zero balance is written as an empty field. Half a year gives the header alone, and a
// rate of −100 gives no text at all.
const test::ExpectedText kTsvCases[] = {
    {"negative_interest_and_empty_column", "hukurigenka", 1000000, 3, 3, kYears,
     "年\t　　　　　元本\t\t　　　　　利息\t　　　複利現価\t\r\n"
     "1\t1,000,000\t\t-29,126\t970,874\t\r\n"
     "2\t970,874\t\t-28,278\t942,596\t\r\n"
     "3\t942,596\t\t-27,454\t915,142\t\r\n"},
    {"exact_zero_balance_is_empty", "gankin", 1000000, 3, 2, kYears,
     "年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t\r\n"
     "1\t500,000\t30,000\t530,000\t500,000\t\r\n"
     "2\t500,000\t15,000\t515,000\t\t\r\n"},
    {"no_whole_period_gives_the_header_alone", "gankin", 1000000, 3, 0.5_x, kYears,
     "年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t\r\n"},
    {"fault_gives_nothing", "ganri", 1000000, -100, 10, kYears, ""},
};

// caseName uses each case's name field as the test's name.
INSTANTIATE_TEST_SUITE_P(Requests, ScheduleTsvBytes, ::testing::ValuesIn(kTsvCases), test::caseName);

// 50 year rows under the header. Row 37 (2,018) has an empty last column and row 38 (2,019) shows
// 1 there.
TEST(ScheduleTsv, EraTableHasItsFiftyRows)
{
    const std::vector<std::string> lines =
        clipboardLines(ScheduleTsv::allRows(runCalculation(makeRequest("seireki", 0, 0, 0))));
    ASSERT_EQ(lines.size(), 51U);
    EXPECT_EQ(lines[0], "\t　　　　　西暦\t　　　　　昭和\t　　　　　平成\t　　　　　令和\t");
    EXPECT_EQ(lines[37], "37\t2,018\t93\t30\t\t");
    EXPECT_EQ(lines[38], "38\t2,019\t94\t31\t1\t");
    EXPECT_EQ(lines[50], "50\t2,031\t106\t43\t13\t");
}

// At row 24 each half is about 8.39E17 and is written in full, but their sum of 1.6775E18 is
// written in E form.
TEST(ScheduleTsv, ScientificFormsPastRowOneHundredStayAsTheGridWritesThem)
{
    const std::vector<std::string> lines = clipboardLines(
        ScheduleTsv::allRows(runCalculation(makeRequest("hukuri", 100000000000, 99.999_x, 102))));
    ASSERT_EQ(lines.size(), 103U);
    EXPECT_EQ(lines[24], "24\t838,764,336,313,608,862\t\t838,755,948,670,245,726\t1.67752028498385E18\t");
    EXPECT_EQ(lines[102], "102\t2.5340211933792E41\t\t2.53399585316726E41\t5.06801704654646E41\t");
}

} // namespace
} // namespace kalvio
