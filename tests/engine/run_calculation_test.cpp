// The request around the row steps: dummy values, period unit, shown and
// computed rows, totals, the scientific cell form and faults.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "EngineTestSupport.h"
#include "ShownResult.h"
#include "engine/CalcFault.h"
#include "numeric/NumberText.h"

namespace kalvio {
namespace {

using test::kMonths;
using test::operator""_x;
using test::calculate;
using test::kYears;
using test::makeRequest;
using test::RowTexts;
using test::sameBits;
using test::ShownResult;

const char *const kAllModes[] = {"ganri", "gankin",      "nenkin",      "teiki",      "hukuri",
                                 "tanri", "hukurigenka", "nenkingenka", "tanrigenka", "seireki"};

// Each zero input is replaced by its dummy (1,000,000, 3 percent, 10 periods), and the request is
// flagged once through the single missingAmount flag. The cells must then read exactly as when the
// dummies are typed in.
TEST(MissingAmounts, EachZeroGetsItsDummyAndOneNotice)
{
    // Computed from the dummy values themselves, so any case below whose zeros are replaced
    // differently shows up as a cell mismatch.
    const ShownResult reference = calculate(makeRequest("ganri", 1000000, 3, 10));
    struct Case {
        Extended principal, rate, periods;
    };
    // The last case has all three inputs zero at once, and it must still give just the one flag.
    for (const Case c : {Case{0, 3, 10}, Case{1000000, 0, 10}, Case{1000000, 3, 0}, Case{0, 0, 0}}) {
        const ShownResult result = calculate(makeRequest("ganri", c.principal, c.rate, c.periods));
        EXPECT_TRUE(result.missingAmount);
        EXPECT_EQ(result.principal, 1000000);
        EXPECT_EQ(result.ratePercent, 3);
        EXPECT_EQ(result.periods, 10);
        EXPECT_EQ(result.cellTexts, reference.cellTexts);
    }
    // Nonzero inputs are kept as given, however small they are: a principal of 5, a rate of 0.001
    // percent and one period.
    const ShownResult given = calculate(makeRequest("gankin", 5, 0.001_x, 1));
    EXPECT_FALSE(given.missingAmount);
    EXPECT_EQ(given.principal, 5);
    EXPECT_EQ(given.ratePercent, 0.001_x);
    EXPECT_EQ(given.periods, 1);
}

// The dummy rate is shown again as 3 (annual) even with months, while the rows use the monthly
// share: 1,000,000 x 3 / 12 / 100 = 2,500 in the first row's column 2.
TEST(MissingAmounts, TheRateShownAgainIsTheAnnualOne)
{
    const ShownResult result = calculate(makeRequest("ganri", 0, 0, 120, kMonths));
    EXPECT_EQ(result.ratePercent, 3);
    EXPECT_EQ(result.cellTexts[0][2], "2,500");
}

// Neither value is zero, so no dummy replaces it. With no whole period there are no rows and no
// totals, and this is not a fault.
TEST(PeriodRows, NoWholePeriodComputesNothing)
{
    for (const Extended periods : {0.5_x, -3.0_x}) {
        const ShownResult result = calculate(makeRequest("hukuri", 1000, 3, periods));
        EXPECT_FALSE(result.fault);
        EXPECT_FALSE(result.missingAmount);
        EXPECT_FALSE(result.totalValues);
        for (const RowTexts &row : result.cellTexts)
            EXPECT_EQ(row, RowTexts{});
    }
}

// All 120 monthly rows are computed and counted in the totals, but only rows 1 to 100 fit the
// grid. The last column's total is the balance after the final row, which is 0.
TEST(PeriodRows, MonthsCountEveryRowButShowOneHundred)
{
    const ShownResult result = calculate(makeRequest("ganri", 1000000, 3, 120, kMonths));
    EXPECT_EQ(result.periods, 120);
    EXPECT_EQ(result.cellTexts[99][0], "100");
    ASSERT_TRUE(result.totalValues);
    EXPECT_EQ((*result.totalValues)[0], 120);
    // The principal is repaid in full only when all 120 rows are summed.
    EXPECT_TRUE(test::isNear((*result.totalValues)[1], 1000000, 1e-6_x));
    EXPECT_EQ((*result.totalValues)[4], 0);
}

// A total interest near 7,272,983 is reached only if rows 101 to 360 are summed as well.
TEST(PeriodRows, LongLoanSumsRowsPastTheShownOnes)
{
    const ShownResult result = calculate(makeRequest("ganri", 30000000, 1.5_x, 360, kMonths));
    ASSERT_TRUE(result.totalValues);
    EXPECT_EQ((*result.totalValues)[0], 360);
    EXPECT_TRUE(test::isNear((*result.totalValues)[2], 7272983, 1));
}

// At the entry field's largest count, every mode finishes without a fault. seireki ignores the
// count: its count total stays 0 and only its first 50 rows are filled.
TEST(PeriodRows, NineHundredNinetyNineInEveryMode)
{
    for (const char *mode : kAllModes) {
        const ShownResult result = calculate(makeRequest(mode, 1000, 0.5_x, 999, kMonths));
        ASSERT_FALSE(result.fault) << mode;
        ASSERT_TRUE(result.totalValues) << mode;
        const bool seireki = std::string(mode) == "seireki";
        EXPECT_EQ((*result.totalValues)[0], seireki ? 0 : 999) << mode;
        EXPECT_EQ(result.cellTexts[seireki ? 49 : 99][0], seireki ? "50" : "100") << mode;
    }
    // Exactly 999 equal interest amounts of 1,000 x (6 / 12) / 100 = 5.
    const ShownResult tanri = calculate(makeRequest("tanri", 1000, 6, 999, kMonths));
    // 999 x 5 = 4,995.
    EXPECT_EQ((*tanri.totalValues)[3], 4995);
    // The principal of 1,000 plus 4,995 of interest.
    EXPECT_EQ((*tanri.totalValues)[4], 5995);
    // 999,000 over 999 periods repays 1,000 each time, and the repayments must add back to the
    // whole principal.
    const ShownResult gankin = calculate(makeRequest("gankin", 999000, 3, 999));
    EXPECT_TRUE(test::isNear((*gankin.totalValues)[1], 999000, 1e-6_x));
}

// For these modes the total of column 3 (a sum of rows) and of column 4 (a running balance) must
// have identical bits. This is checked at the extreme rates and at 999 rows, so any change to how
// either one is accumulated has to keep them equal.
TEST(Totals, RunningBalanceEqualsTheSumBitForBit)
{
    for (const char *mode : {"teiki", "nenkingenka", "tanrigenka"}) {
        for (const Extended rate : {3.0_x, 0.001_x, 47.125_x, 99.999_x}) {
            for (const Extended periods : {1.0_x, 10.0_x, 360.0_x, 999.0_x}) {
                const ShownResult result = calculate(makeRequest(mode, 123456789, rate, periods, kMonths));
                ASSERT_TRUE(result.totalValues);
                EXPECT_TRUE(sameBits((*result.totalValues)[3], (*result.totalValues)[4]))
                    << mode << " " << shortestText((*result.totalValues)[3]) << " vs "
                    << shortestText((*result.totalValues)[4]);
            }
        }
    }
}

// ganri and nenkin compute the same numbers and differ only in their headers.
TEST(Totals, PensionAndInstalmentLoanAgree)
{
    const ShownResult loan = calculate(makeRequest("ganri", 20000000, 2, 25));
    const ShownResult pension = calculate(makeRequest("nenkin", 20000000, 2, 25));
    EXPECT_EQ(loan.cellTexts, pension.cellTexts);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(sameBits((*loan.totalValues)[i], (*pension.totalValues)[i]));
    EXPECT_NE(loan.headerTexts, pension.headerTexts);
}

TEST(Totals, GrowthModesShowTheLastStartAmountAndNoColumnTwo)
{
    // 1,000,000 x 1.03^9 is about 1,304,773.184: the amount at the start of the tenth period, not
    // its end.
    const ShownResult hukuri = calculate(makeRequest("hukuri", 1000000, 3, 10));
    EXPECT_TRUE(test::isNear((*hukuri.totalValues)[1], 1304773.184_x, 0.0005_x));
    for (const char *mode : {"hukuri", "tanri", "hukurigenka"}) {
        const ShownResult result = calculate(makeRequest(mode, 1000000, 3, 150));
        EXPECT_EQ((*result.totalValues)[2], 0) << mode;
        for (const RowTexts &row : result.cellTexts)
            EXPECT_EQ(row[2], "") << mode;
    }
}

// Each call returns a full ShownResult, and only one cell of it is checked.
TEST(Cells, TinyRemaindersShowZeroAndExactZeroStaysEmpty)
{
    // The balance left is about -1.4e-12: "0", never "-0" or empty.
    EXPECT_EQ(calculate(makeRequest("ganri", 1000000, 3, 10)).cellTexts[9][4], "0");
    EXPECT_EQ(calculate(makeRequest("nenkin", 20000000, 2, 25)).cellTexts[24][4], "0");
    // 1,000,000 / 10 = 100,000 is repaid ten times exactly, so the balance is an exact zero and
    // the cell stays empty. Dividing by 3 is inexact, which leaves a tiny remainder that shows as
    // "0".
    EXPECT_EQ(calculate(makeRequest("gankin", 1000000, 3, 10)).cellTexts[9][4], "");
    EXPECT_EQ(calculate(makeRequest("gankin", 1000000, 3, 3)).cellTexts[2][4], "0");
}

TEST(Cells, LargeValuesTurnScientific)
{
    // A scientific cell has one digit, an optional fraction of up to 14 digits, then E and the
    // exponent.
    const std::regex scientific(R"(\d(\.\d{1,14})?E\d+)");
    const ShownResult hukuri = calculate(makeRequest("hukuri", 1000000, 99.999_x, 100));
    // Row 39's end is still written out with digit grouping. Row 40's end has moved into the
    // scientific form with E18, while its start (column 1) repeats row 39's end in the grouped
    // form.
    EXPECT_EQ(hukuri.cellTexts[38][4], "549,648,621,687,890,293");
    EXPECT_TRUE(std::regex_match(hukuri.cellTexts[39][4], scientific)) << hukuri.cellTexts[39][4];
    EXPECT_EQ(hukuri.cellTexts[39][4].substr(hukuri.cellTexts[39][4].size() - 3), "E18");
    EXPECT_EQ(hukuri.cellTexts[39][1], "549,648,621,687,890,293");
    // From row 41 on, every filled column is in scientific form.
    for (int row = 41; row <= 100; ++row)
        for (int column : {1, 3, 4})
            EXPECT_TRUE(std::regex_match(hukuri.cellTexts[row - 1][column], scientific))
                << row << ":" << column << " " << hukuri.cellTexts[row - 1][column];

    // The same switch at a lower rate: the first year is written out and year 30 is scientific.
    const ShownResult big = calculate(makeRequest("hukuri", 100000000000, 90, 30));
    EXPECT_TRUE(std::regex_match(big.cellTexts[29][4], scientific)) << big.cellTexts[29][4];
    EXPECT_FALSE(std::regex_match(big.cellTexts[0][4], scientific));

    // The largest principal, top rate and longest term still produce a readable scientific row
    // 100.
    const ShownResult savings = calculate(makeRequest("teiki", 999999999999, 99.999_x, 999));
    EXPECT_TRUE(std::regex_match(savings.cellTexts[99][4], scientific)) << savings.cellTexts[99][4];
}

// Discounted amounts shrink toward zero. From row 22 on, they must print as "0" without a minus
// sign.
TEST(Cells, DiscountedValuesFallToZeroWithoutSign)
{
    const ShownResult result = calculate(makeRequest("hukurigenka", 1000000, 99.999_x, 100));
    for (int row = 22; row <= 100; ++row) {
        EXPECT_EQ(result.cellTexts[row - 1][1], "0") << row;
        EXPECT_EQ(result.cellTexts[row - 1][3], "0") << row;
        EXPECT_EQ(result.cellTexts[row - 1][4], "0") << row;
    }
    // 1,000,000 / 1.99999 is about 500,002.5, and minus 1,000,000 gives about -499,997.5.
    EXPECT_EQ(result.cellTexts[0][3], "-499,997");
}

TEST(Cells, FractionalPeriodsTakeTheWholeRowsOnly)
{
    // 2.5 periods give two whole rows. Each repays 1,000,000 / 2.5 = 400,000, which leaves 200,000
    // after row 2, and row 3 stays empty.
    const ShownResult gankin = calculate(makeRequest("gankin", 1000000, 3, 2.5_x));
    EXPECT_EQ(gankin.cellTexts[0][1], "400,000");
    EXPECT_EQ(gankin.cellTexts[1][4], "200,000");
    EXPECT_EQ(gankin.cellTexts[2], RowTexts{});
    EXPECT_EQ((*gankin.totalValues)[0], 2);
    // Through exp and ln: the annuity of 2.5 periods, 1e6 x 0.03 / (1 - 1.03^-2.5).
    const ShownResult ganri = calculate(makeRequest("ganri", 1000000, 3, 2.5_x));
    EXPECT_EQ(ganri.cellTexts[0][3], "421,155");
}

// seireki ignores its inputs. Zeros raise no notice and are reported back unchanged, and the
// headers carry leading full-width spaces.
TEST(Seireki, FiftyFixedRowsWhateverTheInputs)
{
    const RowTexts headers = {"", "　　　　　西暦", "　　　　　昭和", "　　　　　平成", "　　　　　令和"};
    const ShownResult first = calculate(makeRequest("seireki", 0, 0, 0));
    EXPECT_FALSE(first.missingAmount);
    EXPECT_EQ(first.principal, 0);
    EXPECT_EQ(first.ratePercent, 0);
    EXPECT_EQ(first.periods, 0);
    EXPECT_EQ(first.headerTexts, headers);
    // Each era's column is empty before the era began and counts on after
    // the next one began.
    const RowTexts rows[] = {
        {"1", "1,982", "57", "", ""},       // the first row
        {"7", "1,988", "63", "", ""},       // the last year before Heisei
        {"8", "1,989", "64", "1", ""},      // Heisei 1
        {"37", "2,018", "93", "30", ""},    // the last year before Reiwa
        {"38", "2,019", "94", "31", "1"},   // Reiwa 1
        {"39", "2,020", "95", "32", "2"},   // Reiwa 2
        {"45", "2,026", "101", "38", "8"},  // this year
        {"50", "2,031", "106", "43", "13"}, // the last row
    };
    // The row number in column 0 selects which grid row to compare.
    for (const RowTexts &row : rows)
        EXPECT_EQ(first.cellTexts[static_cast<std::size_t>(std::stoi(row[0]) - 1)], row) << row[0];
    for (int row = 51; row <= 100; ++row)
        EXPECT_EQ(first.cellTexts[row - 1], RowTexts{}) << row;
    // Totals exist for seireki, but every one of them is zero.
    ASSERT_TRUE(first.totalValues);
    for (const Extended &total : *first.totalValues)
        EXPECT_EQ(total, 0);

    // Other inputs, months included, leave cells and headers unchanged, and the period count is
    // reported back as given.
    for (const Extended periods : {5.0_x, 999.0_x}) {
        const ShownResult other = calculate(makeRequest("seireki", 123, 4.5_x, periods, kMonths));
        EXPECT_EQ(other.cellTexts, first.cellTexts);
        EXPECT_EQ(other.headerTexts, headers);
        EXPECT_EQ(other.periods, periods);
    }
}

struct FaultCase {
    // Used as the instantiated test's name, so it must be unique and contain only letters, digits
    // and underscores.
    const char *name;
    const char *mode;
    Extended principal, rate, periods;
    CalcFault::Kind kind;
};

class Faults : public ::testing::TestWithParam<FaultCase> {};

// A fault discards the whole result: no row values, no totals, and empty headers and cells.
TEST_P(Faults, EndTheRequestWithItsKindAndNoTexts)
{
    const FaultCase &c = GetParam();
    const ShownResult result = calculate(makeRequest(c.mode, c.principal, c.rate, c.periods));
    // This is an assert, so a missing fault stops the test before the next line dereferences it.
    ASSERT_TRUE(result.fault);
    EXPECT_EQ(*result.fault, c.kind) << CalcFault::message(*result.fault);
    EXPECT_TRUE(result.rowValues.empty());
    EXPECT_FALSE(result.totalValues);
    for (const std::string &header : result.headerTexts)
        EXPECT_EQ(header, "");
    for (const RowTexts &row : result.cellTexts)
        EXPECT_EQ(row, RowTexts{});
}

// Inputs that no entry field can produce, used to reach the invalid-operation fault.
const Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// A rate of -100 makes the factor 1 + -100 / 100 = 0. A rate of -150 makes it negative, and with
// 2.5 periods that base is raised to a fractional power. tanrigenka at -50 reaches 1 + 2 x -0.5 =
// 0 in its second row. A count that fits 32 bits overflows, while one beyond 32 bits is invalid,
// and a NaN rate faults even in seireki.
const FaultCase kFaults[] = {
    {"ganri_rate_minus_100", "ganri", 1000000, -100, 10, CalcFault::Kind::DivisionByZero},
    {"nenkin_rate_below_minus_100_fraction", "nenkin", 1000000, -150, 2.5_x,
     CalcFault::Kind::InvalidOperation},
    {"hukurigenka_rate_minus_100", "hukurigenka", 1000000, -100, 10, CalcFault::Kind::DivisionByZero},
    {"nenkingenka_rate_minus_100", "nenkingenka", 1000000, -100, 10, CalcFault::Kind::DivisionByZero},
    {"tanrigenka_rate_minus_100", "tanrigenka", 1000000, -100, 10, CalcFault::Kind::DivisionByZero},
    {"tanrigenka_rate_minus_50_second_row", "tanrigenka", 1000000, -50, 10, CalcFault::Kind::DivisionByZero},
    {"ganri_huge_periods", "ganri", 1000000, 3, 1000000, CalcFault::Kind::Overflow},
    {"teiki_huge_periods", "teiki", 1000000, 3, 1000000, CalcFault::Kind::Overflow},
    {"hukuri_principal_overflow", "hukuri", 1e4930_x, 99.999_x, 999, CalcFault::Kind::Overflow},
    {"tanri_principal_overflow", "tanri", 1e4932_x, 50, 3, CalcFault::Kind::Overflow},
    {"hukuri_largest_32_bit_count", "hukuri", 1000000, 3, 2147483647, CalcFault::Kind::Overflow},
    {"periods_beyond_32_bits", "gankin", 1000000, 3, 3e9_x, CalcFault::Kind::InvalidOperation},
    {"negative_periods_beyond_32_bits", "gankin", 1000000, 3, -3e9_x, CalcFault::Kind::InvalidOperation},
    {"infinite_principal", "tanri", kInf, 3, 10, CalcFault::Kind::InvalidOperation},
    {"nan_rate", "seireki", 1, kNaN, 10, CalcFault::Kind::InvalidOperation},
};

// The lambda turns each case's name field into its test id.
INSTANTIATE_TEST_SUITE_P(OutsideTheFieldLimits, Faults, ::testing::ValuesIn(kFaults),
                         [](const auto &info) { return std::string(info.param.name); });

// The window shows the message; kalvio-cli shows the sentence without the
// English name of the fault.
TEST(Faults, MessagesForTheWindowAndJapaneseOnlySentences)
{
    struct Texts {
        CalcFault::Kind kind;
        const char *message;
        const char *sentence;
    };
    for (const Texts &t : {
             Texts{CalcFault::Kind::DivisionByZero,
                   "計算中にゼロによる除算が起きたため、計算を中止しました。(division by zero)",
                   "計算中にゼロによる除算が起きたため、計算を中止しました。"},
             Texts{CalcFault::Kind::InvalidOperation,
                   "計算中に無効な浮動小数点演算が起きたため、計算を中止しました。(invalid operation)",
                   "計算中に無効な浮動小数点演算が起きたため、計算を中止しました。"},
             Texts{CalcFault::Kind::Overflow, "計算中に桁あふれが起きたため、計算を中止しました。(overflow)",
                   "計算中に桁あふれが起きたため、計算を中止しました。"},
         }) {
        // The window's message is the sentence followed by the fault's English name in
        // parentheses.
        EXPECT_EQ(CalcFault::message(t.kind), t.message);
        EXPECT_EQ(CalcFault::sentence(t.kind), t.sentence);
    }
    // What the exception carries inside the engine is the window's message.
    EXPECT_STREQ(CalcFault(CalcFault::Kind::Overflow).what(),
                 CalcFault::message(CalcFault::Kind::Overflow).c_str());
}

// Each mode is given a negative rate above -100, and none of them may fault over 30 periods.
TEST(Faults, NegativeRatesAboveMinus100AreNoFault)
{
    for (const char *mode : kAllModes) {
        // Simple discounting divides by 1 + k x rate, which reaches 0 at k = 100 / -rate.
        const Extended rate = std::string(mode) == "tanrigenka" ? -3 : -50;
        const ShownResult result = calculate(makeRequest(mode, 1000000, rate, 30));
        // gtest builds the streamed message only when the expectation fails, so the fault is
        // dereferenced only when it is present.
        EXPECT_FALSE(result.fault) << mode << ": " << CalcFault::message(*result.fault);
    }
}

} // namespace
} // namespace kalvio
