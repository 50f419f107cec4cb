// The grid's clipboard text: 102 CR LF lines of five tab-terminated cells,
// filled the way the window fills the grid.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/RunCalculation.h"
#include "resulttext/GridText.h"

namespace kalvio {
namespace {

TEST(GridText, FreshGridIsEmptyLinesOfFiveTabs)
{
    // 102 lines of 7 bytes each: five tabs and CR LF. They are the header row, 100 period rows and
    // row 101.
    const std::string text = GridText().clipboardText();
    EXPECT_EQ(text.size(), 102U * 7U);
    const std::vector<std::string> lines = test::clipboardLines(text);
    ASSERT_EQ(lines.size(), 102U);
    for (const std::string &line : lines)
        EXPECT_EQ(line, "\t\t\t\t\t");
}

TEST(GridText, TenPeriodsFillLinesOneToEleven)
{
    GridText grid;
    // 1,000,000 at 3 % over 10 years gives a first interest of 30,000. That leaves 117,231 −
    // 30,000 = 87,231 of principal.
    grid.applyResult(runCalculation(test::makeRequest("ganri", 1000000, 3, 10)));
    const std::vector<std::string> lines = test::clipboardLines(grid.clipboardText());
    ASSERT_EQ(lines.size(), 102U);
    EXPECT_EQ(lines[0], "年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t");
    EXPECT_EQ(lines[1], "1\t87,231\t30,000\t117,231\t912,769\t");
    EXPECT_EQ(lines[10], "10\t113,816\t3,414\t117,231\t0\t");
    for (std::size_t i = 11; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], "\t\t\t\t\t") << i;
}

TEST(GridText, EraTableBeginsWithATab)
{
    GridText grid;
    grid.applyResult(runCalculation(test::makeRequest("seireki", 0, 0, 0)));
    const std::vector<std::string> lines = test::clipboardLines(grid.clipboardText());
    EXPECT_EQ(lines[0], "\t　　　　　西暦\t　　　　　昭和\t　　　　　平成\t　　　　　令和\t");
    // Before an era begins its column is left empty. Row 38, year 2019, fills both the Heisei and
    // the Reiwa column.
    EXPECT_EQ(lines[1], "1\t1,982\t57\t\t\t");
    EXPECT_EQ(lines[38], "38\t2,019\t94\t31\t1\t");
}

TEST(GridText, ResultsAndClearLeaveRow101AndClearKeepsTheHeaders)
{
    GridText grid;
    // Row 101 is set by hand. A 150-period result fills rows only up to 100, so row 101 keeps its
    // text.
    grid.setCell(2, 101, "kept");
    grid.applyResult(runCalculation(test::makeRequest("gankin", 1000000, 3, 150)));
    EXPECT_EQ(grid.cell(0, 100), "100");
    EXPECT_EQ(grid.cell(2, 101), "kept");
    // A shorter table replaces the longer one's rows.
    grid.applyResult(runCalculation(test::makeRequest("gankin", 1000000, 3, 2)));
    EXPECT_EQ(grid.cell(0, 3), "");
    // Clearing empties the period rows but keeps the header row and row 101.
    grid.clearPeriodRows();
    EXPECT_EQ(grid.cell(0, 0), "年");
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(grid.cell(2, 101), "kept");
}

TEST(GridText, FaultedResultChangesNothing)
{
    GridText grid;
    grid.applyResult(runCalculation(test::makeRequest("ganri", 1000000, 3, 10)));
    const std::string before = grid.clipboardText();
    // A rate of −100 makes the result faulted, and applying it must leave every cell as it was.
    grid.applyResult(runCalculation(test::makeRequest("ganri", 1000000, -100, 10)));
    EXPECT_EQ(grid.clipboardText(), before);
}

TEST(GridText, CellsOutsideTheGridAreRefused)
{
    GridText grid;
    // Columns run 0 to 4 and rows 0 to 101. Anything outside throws std::out_of_range, and so do
    // negative indices.
    EXPECT_THROW(grid.setCell(5, 0, "x"), std::out_of_range);
    EXPECT_THROW(grid.setCell(0, 102, "x"), std::out_of_range);
    EXPECT_THROW((void)grid.cell(-1, 0), std::out_of_range);
}

} // namespace
} // namespace kalvio
