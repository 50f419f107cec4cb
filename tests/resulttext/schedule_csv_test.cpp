// The CSV file's bytes: byte order mark, headers without their padding,
// numbers without separators, empty fields for empty cells, the totals line
// as the labels show it, and quoting where a field needs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/RunCalculation.h"
#include "resulttext/ScheduleCsv.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {
namespace {

using test::operator""_x;

using test::clipboardLines;
using test::kMonths;
using test::kYears;
using test::makeRequest;

// The UTF-8 byte order mark that starts every CSV that has content.
const std::string kBom = "\xEF\xBB\xBF";

// Each case names a request and holds the whole CSV text expected from it.
class ScheduleCsvBytes : public ::testing::TestWithParam<test::ExpectedText> {};

TEST_P(ScheduleCsvBytes, AreExactly)
{
    const test::ExpectedText &c = GetParam();
    EXPECT_EQ(ScheduleCsv::text(runCalculation(c.request())), c.expected);
}

// These cases show several rules. Negative values keep their sign, and an unused column gives
// empty fields but 0 in the totals. An exact-zero balance is an empty field, yet the totals line
// writes 0. Half a year gives only the header, and a faulted result gives no bytes at all, not
// even the mark.
const test::ExpectedText kCsvCases[] = {
    {"loan_with_totals", "ganri", 1000000, 3, 10, kYears,
     kBom + "年,元本返済額,利息支払額,合計支払額,残元本\r\n"
            "1,87231,30000,117231,912769\r\n"
            "2,89847,27383,117231,822922\r\n"
            "3,92543,24688,117231,730379\r\n"
            "4,95319,21911,117231,635060\r\n"
            "5,98179,19052,117231,536881\r\n"
            "6,101124,16106,117231,435757\r\n"
            "7,104158,13073,117231,331600\r\n"
            "8,107283,9948,117231,224317\r\n"
            "9,110501,6730,117231,113816\r\n"
            "10,113816,3414,117231,0\r\n"
            "合計,1000000,172305,1172305,0\r\n"},
    {"negative_values_and_an_empty_column", "hukurigenka", 1000000, 3, 3, kYears,
     kBom + "年,元本,,利息,複利現価\r\n"
            "1,1000000,,-29126,970874\r\n"
            "2,970874,,-28278,942596\r\n"
            "3,942596,,-27454,915142\r\n"
            "合計,1000000,0,-84858,915142\r\n"},
    {"half_width_padding_and_an_empty_cell", "nenkin", 1000000, 3, 2, kYears,
     kBom + "年,元本からの受給,利息からの受給,年金額,残元本\r\n"
            "1,492611,30000,522611,507389\r\n"
            "2,507389,15222,522611,0\r\n"
            "合計,1000000,45222,1045222,0\r\n"},
    {"exact_zero_cell_is_an_empty_field", "gankin", 1000000, 3, 2, kMonths,
     kBom + "月,元本返済額,利息支払額,合計支払額,残元本\r\n"
            "1,500000,2500,502500,500000\r\n"
            "2,500000,1250,501250,\r\n"
            "合計,1000000,3750,1003750,0\r\n"},
    {"no_whole_period_gives_no_totals", "gankin", 1000000, 3, 0.5_x, kYears,
     kBom + "年,元本返済額,利息支払額,合計支払額,残元本\r\n"},
    {"fault_gives_nothing", "ganri", 1000000, -100, 10, kYears, ""},
};

INSTANTIATE_TEST_SUITE_P(Requests, ScheduleCsvBytes, ::testing::ValuesIn(kCsvCases), test::caseName);

TEST(ScheduleCsv, LongLoanHasEveryMonthThenTheTotals)
{
    // 422 lines: the header, 420 months and the totals.
    const CalcResult result = runCalculation(makeRequest("ganri", 30000000, 1.5_x, 420, kMonths));
    const std::string text = ScheduleCsv::text(result);
    ASSERT_TRUE(text.starts_with(kBom));
    const std::vector<std::string> lines = clipboardLines(text.substr(kBom.size()));
    ASSERT_EQ(lines.size(), 422U);
    EXPECT_EQ(lines[100], "100,61511,30344,91855,24213983");
    EXPECT_EQ(lines[101], "101,61588,30267,91855,24152396");
    EXPECT_EQ(lines[420], "420,91741,115,91855,0");
    EXPECT_EQ(lines[421], "合計,30000000,8579239,38579239,0");

    // Every period line is the grid's text with commas for tabs and no separators.
    const std::vector<std::string> tsv = clipboardLines(ScheduleTsv::allRows(result));
    // Builds each expected line from the TSV line. It drops the trailing tab, removes the
    // separator commas and turns tabs into commas.
    for (std::size_t i = 1; i <= 420; ++i) {
        std::string expected;
        for (const char c : tsv[i].substr(0, tsv[i].size() - 1))
            if (c != ',')
                expected += c == '\t' ? ',' : c;
        ASSERT_EQ(lines[i], expected) << "line " << i;
    }
}

TEST(ScheduleCsv, EraTableHasNoTotalsLine)
{
    // 51 lines: the header and 50 years, with no totals. A year before Reiwa ends in an empty last
    // field.
    const std::string text = ScheduleCsv::text(runCalculation(makeRequest("seireki", 0, 0, 0)));
    const std::vector<std::string> lines = clipboardLines(text.substr(kBom.size()));
    ASSERT_EQ(lines.size(), 51U);
    EXPECT_EQ(lines[0], ",西暦,昭和,平成,令和");
    EXPECT_EQ(lines[1], "1,1982,57,,");
    EXPECT_EQ(lines[37], "37,2018,93,30,");
    EXPECT_EQ(lines[38], "38,2019,94,31,1");
    EXPECT_EQ(lines[50], "50,2031,106,43,13");
    EXPECT_TRUE(text.ends_with("50,2031,106,43,13\r\n"));
}

TEST(ScheduleCsv, ScientificFormsStayAsTheGridAndLabelsWriteThem)
{
    const std::string text =
        ScheduleCsv::text(runCalculation(makeRequest("hukuri", 100000000000, 99.999_x, 102)));
    const std::vector<std::string> lines = clipboardLines(text.substr(kBom.size()));
    ASSERT_EQ(lines.size(), 104U);
    // 838,764,336,313,608,862 is still written in full, while the balance of about 1.68 × 10^18
    // turns scientific.
    EXPECT_EQ(lines[24], "24,838764336313608862,,838755948670245726,1.67752028498385E18");
    EXPECT_EQ(lines[102], "102,2.5340211933792E41,,2.53399585316726E41,5.06801704654646E41");
    // The labels show up to 18 significant digits.
    EXPECT_EQ(lines[103], "合計,2.53402119337919782E41,0,5.06801704654646186E41,5.06801704654646186E41");
}

TEST(ScheduleCsv, FieldsAreQuotedOnlyWhereNeeded)
{
    // A field is quoted only when it holds a comma, a double quote, CR or LF, and quotes inside
    // are doubled. An empty field stays unquoted.
    const struct {
        std::string text, field;
    } cases[] = {
        {"", ""},
        {"-29126", "-29126"},
        {"元本返済額", "元本返済額"},
        {"1,000", "\"1,000\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScheduleCsv::field(c.text), c.field) << c.text;
}

TEST(ScheduleCsv, PaddingIsTakenOffTheFrontOnly)
{
    // Leading full-width and half-width spaces are stripped in any mix. A full-width space inside
    // the text stays, and text that is all padding becomes empty.
    EXPECT_EQ(ScheduleCsv::withoutPadding("　　元本返済額"), "元本返済額");
    EXPECT_EQ(ScheduleCsv::withoutPadding(" 元本からの受給"), "元本からの受給");
    EXPECT_EQ(ScheduleCsv::withoutPadding("　 　年金　額"), "年金　額");
    EXPECT_EQ(ScheduleCsv::withoutPadding("　　"), "");
    EXPECT_EQ(ScheduleCsv::withoutPadding(""), "");
}

} // namespace
} // namespace kalvio
