// The texts of a result: the header row, the grid's rows made from the
// values the totals were summed from, rows past 100 by the same rule, and
// the kept rows stopping at the field's largest period count.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"
#include "engine/CalcMode.h"
#include "engine/RunCalculation.h"
#include "resulttext/GridCellText.h"
#include "resulttext/ResultRowTexts.h"

namespace kalvio {
namespace {

using test::operator""_x;

using test::kMonths;
using test::kYears;
using test::makeRequest;
using test::RowTexts;
using test::sameBits;

// Which totals the rows add up to, by mode.
bool totalsAreColumnSums(ModeId mode)
{
    // Modes whose totals 1 and 2 are the sums of columns 0 and 1 of the row values.
    switch (mode) {
    case ModeId::EqualInstalmentLoan:
    case ModeId::EqualPrincipalLoan:
    case ModeId::PensionFromCapital:
    case ModeId::RegularSavings:
    case ModeId::CompoundAnnuityPresentValue:
    case ModeId::SimpleAnnuityPresentValue:
        return true;
    default:
        return false;
    }
}

// Modes whose last total is the last row's balance. The two loans, the pension and the era table
// are left out.
bool lastTotalIsLastBalance(ModeId mode)
{
    return mode != ModeId::EqualInstalmentLoan && mode != ModeId::EqualPrincipalLoan &&
           mode != ModeId::PensionFromCapital && mode != ModeId::EraYearTable;
}

TEST(HeaderRow, CornerFollowsThePeriodUnit)
{
    const RowTexts loan = {"年", "　　元本返済額", "　　利息支払額", "　　合計支払額", "　　　　残元本"};
    EXPECT_EQ(ResultRowTexts::headerTexts(runCalculation(makeRequest("ganri", 1, 1, 1))), loan);
    RowTexts monthly = loan;
    monthly[0] = "月";
    EXPECT_EQ(ResultRowTexts::headerTexts(runCalculation(makeRequest("gankin", 1, 1, 1, kMonths))), monthly);
    const RowTexts pension = {"年", " 元本からの受給", " 利息からの受給", "　　　年金額", "　　　残元本"};
    EXPECT_EQ(ResultRowTexts::headerTexts(runCalculation(makeRequest("nenkin", 1, 1, 1))), pension);
    const RowTexts growth = {"年", "　　　　　元本", "", "　　　　　利息", "　　　元利累計"};
    EXPECT_EQ(ResultRowTexts::headerTexts(runCalculation(makeRequest("tanri", 1, 1, 1))), growth);
}

TEST(HeaderRow, EveryModeSetsAllFiveEvenWithoutRows)
{
    for (const CalcMode &mode : CalcMode::all()) {
        // Half a period gives no rows, yet the headers are still set. The corner is "年" in every
        // mode but the era table, where it is empty.
        const RowTexts headers =
            ResultRowTexts::headerTexts(runCalculation(makeRequest(mode.id, 1000, 1, 0.5_x)));
        EXPECT_EQ(headers[1].empty(), false) << mode.cliWord;
        EXPECT_EQ(headers[0], mode.id == ModeId::EraYearTable ? "" : "年") << mode.cliWord;
    }
}

TEST(HeaderRow, EmptyForAFaultedResult)
{
    // A −100 rate faults the result, and the header texts are then all empty.
    const CalcResult fault = runCalculation(makeRequest("ganri", 1000000, -100, 10));
    ASSERT_TRUE(fault.fault);
    EXPECT_EQ(ResultRowTexts::headerTexts(fault), RowTexts{});
}

TEST(ResultRows, EveryModeKeepsTheRowsTheGridAndTotalsCameFrom)
{
    for (const CalcMode &mode : CalcMode::all()) {
        for (const PeriodUnit unit : {kYears, kMonths}) {
            SCOPED_TRACE(std::string(mode.cliWord) + (unit == kYears ? " years" : " months"));
            // A huge amount over 999 periods, in both units, for every mode. The era table always
            // has 50 rows, and the others have one row per period, with total 0 holding that
            // count.
            const CalcResult result = runCalculation(makeRequest(mode.id, 123456789012, 3.125_x, 999, unit));
            ASSERT_FALSE(result.fault);
            const int rows = mode.id == ModeId::EraYearTable ? 50 : 999;
            ASSERT_EQ(ResultRowTexts::count(result), rows);
            if (mode.id != ModeId::EraYearTable) {
                EXPECT_EQ((*result.totalValues)[0], rows);
            }

            // The grid's rows are the computed rows' texts, then empty rows.
            const auto shown = ResultRowTexts::shownRows(result);
            // Column 0 of each shown row is its 1-based number. Columns 1 to kGridColumns−1 are
            // gridCellText of values[column−1], and rows past the count are empty.
            for (int row = 1; row <= kShownRows; ++row) {
                if (row > rows) {
                    ASSERT_EQ(shown[row - 1], RowTexts{}) << "row " << row;
                    continue;
                }
                const RowValues &values = result.rowValues[row - 1];
                ASSERT_EQ(shown[row - 1][0], std::to_string(row));
                for (int column = 1; column < kGridColumns; ++column) {
                    ASSERT_EQ(gridCellText(values[column - 1]), shown[row - 1][column])
                        << "row " << row << ", column " << column;
                }
            }

            // The totals are compared bit for bit, so each sum must add the rows from first to
            // last, as the totals were formed. Column 2 sums to total 3 in every mode with totals.
            Extended sums[3] = {0, 0, 0};
            for (const RowValues &values : result.rowValues) {
                sums[2] += values[2];
                sums[1] += values[1];
                sums[0] += values[0];
            }
            // The era table has no totals to compare.
            if (mode.id == ModeId::EraYearTable)
                continue;
            EXPECT_TRUE(sameBits(sums[2], (*result.totalValues)[3]));
            if (totalsAreColumnSums(mode.id)) {
                EXPECT_TRUE(sameBits(sums[0], (*result.totalValues)[1]));
                EXPECT_TRUE(sameBits(sums[1], (*result.totalValues)[2]));
            }
            if (lastTotalIsLastBalance(mode.id)) {
                EXPECT_TRUE(sameBits(result.rowValues.back()[3], (*result.totalValues)[4]));
            }
        }
    }
}

TEST(ResultRows, RowsPastOneHundredReadAsTheGridWouldShowThem)
{
    // 30 million at 1.5 % over 35 years of months.
    const CalcResult loan = runCalculation(makeRequest("ganri", 30000000, 1.5_x, 420, kMonths));
    ASSERT_EQ(ResultRowTexts::count(loan), 420);
    const auto shown = ResultRowTexts::shownRows(loan);
    EXPECT_EQ(ResultRowTexts::texts(loan, 1), shown[0]);
    EXPECT_EQ(ResultRowTexts::texts(loan, 100), shown[99]);
    EXPECT_EQ(ResultRowTexts::texts(loan, 101),
              (RowTexts{"101", "61,588", "30,267", "91,855", "24,152,396"}));
    // The balance left is a remainder of about 10^-42: "0", not empty.
    EXPECT_EQ(ResultRowTexts::texts(loan, 420), (RowTexts{"420", "91,741", "115", "91,855", "0"}));

    // 5,000 a month is repaid exactly: the balance of the last row is zero.
    const CalcResult exact = runCalculation(makeRequest("gankin", 1000000, 3, 200, kMonths));
    // 1,000,000 over 200 months repays exactly 5,000 a month, so the last balance is exactly zero
    // and its cell is empty. The last interest is 5,000 × 3 % / 12 = 12.5, shown as 13.
    EXPECT_TRUE(isEmptyCell(exact.rowValues[199][3]));
    EXPECT_EQ(ResultRowTexts::texts(exact, 200), (RowTexts{"200", "5,000", "13", "5,013", ""}));

    // Column 2 of the growth modes is never set; values past 10^18 turn scientific.
    const CalcResult growth = runCalculation(makeRequest("hukuri", 100000000000, 99.999_x, 102, kYears));
    EXPECT_EQ(ResultRowTexts::texts(growth, 100),
              (RowTexts{"100", "6.33511633445296E40", "", "6.33505298328962E40", "1.26701693177426E41"}));
    EXPECT_EQ(ResultRowTexts::texts(growth, 102),
              (RowTexts{"102", "2.5340211933792E41", "", "2.53399585316726E41", "5.06801704654646E41"}));
}

TEST(ResultRows, OnlyComputedRowsExist)
{
    const CalcResult ten = runCalculation(makeRequest("ganri", 1000000, 3, 10));
    // Row numbers are 1-based and end at the count, so 0 and 11 are refused for 10 rows.
    EXPECT_THROW(ResultRowTexts::texts(ten, 0), std::out_of_range);
    EXPECT_THROW(ResultRowTexts::texts(ten, 11), std::out_of_range);

    // Half a period computes no rows, so there are no totals and the count is zero.
    const CalcResult none = runCalculation(makeRequest("gankin", 1000000, 3, 0.5_x));
    EXPECT_FALSE(none.totalValues);
    EXPECT_EQ(ResultRowTexts::count(none), 0);

    const CalcResult fault = runCalculation(makeRequest("ganri", 1000000, -100, 10));
    ASSERT_TRUE(fault.fault);
    EXPECT_TRUE(fault.rowValues.empty());
    EXPECT_EQ(ResultRowTexts::count(fault), 0);
    EXPECT_THROW(ResultRowTexts::texts(fault, 1), std::out_of_range);
}

TEST(ResultRows, MorePeriodsThanTheFieldAllowsKeepTheFirstRowsAndCountAll)
{
    // 1,500 periods exceed the field's limit. Only the first kMaxKeptRows rows are kept, the last
    // of them numbered 999, while the totals cover all 1,500.
    const CalcResult result = runCalculation(makeRequest("gankin", 1500000, 3, 1500));
    ASSERT_FALSE(result.fault);
    EXPECT_EQ(ResultRowTexts::count(result), kMaxKeptRows);
    EXPECT_EQ((*result.totalValues)[0], 1500);
    EXPECT_EQ((*result.totalValues)[1], 1500000); // 1,000 a period, exactly, over all 1,500
    EXPECT_EQ(ResultRowTexts::texts(result, kMaxKeptRows)[0], "999");
}

} // namespace
} // namespace kalvio
