// The report's pagination: every row once and in order, the headers on every
// page, the totals right under the last row, page numbers "n / m".
#include "app/schedule/ScheduleReportLayout.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

// A first page holds 35 rows under its title block, every later page 45.
ScheduleReportLayout::Metrics smallPage()
{
    ScheduleReportLayout::Metrics m;
    m.pageHeight = 100;
    m.titleBlockHeight = 20;
    m.headerHeight = 5;
    m.rowHeight = 2;
    m.totalsHeight = 4;
    m.footerHeight = 5;
    return m;
}

struct PaginationCase {
    int rows;
    bool totals;
    int pages;
    int rowsOnLastPage;
};

class PaginationTest : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(PaginationTest, EveryRowOnceInOrderAndTotalsUnderTheLastRow)
{
    const PaginationCase c = GetParam();
    const ScheduleReportLayout layout(c.rows, c.totals, smallPage());
    const auto &pages = layout.pages();
    ASSERT_EQ(layout.pageCount(), c.pages);

    int next = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto &page = pages[i];
        EXPECT_EQ(page.number, static_cast<int>(i) + 1);
        EXPECT_EQ(page.hasTitleBlock, i == 0) << "page " << page.number;
        EXPECT_EQ(page.firstRow, next) << "page " << page.number;
        EXPECT_LE(page.rowCount, layout.rowCapacity(page.hasTitleBlock)) << "page " << page.number;
        const bool last = i + 1 == pages.size();
        EXPECT_EQ(page.hasTotals, c.totals && last) << "page " << page.number;
        if (!last) {
            EXPECT_GT(page.rowCount, 0) << "page " << page.number;
        }
        next += page.rowCount;
    }
    EXPECT_EQ(next, c.rows);
    EXPECT_EQ(pages.back().rowCount, c.rowsOnLastPage);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PaginationTest, ::testing::Values(
    // 35 + 21 x 45 = 980, the last 19 rows with the totals on page 23.
    PaginationCase{999, true, 23, 19},
    PaginationCase{999, false, 23, 19},
    PaginationCase{1, true, 1, 1},
    PaginationCase{0, true, 1, 0},
    PaginationCase{0, false, 1, 0},
    // Two rows short of a full first page: the totals take exactly their room.
    PaginationCase{33, true, 1, 33},
    // One row short: no room for the totals, the last row goes over with them.
    PaginationCase{34, true, 2, 1},
    PaginationCase{35, true, 2, 1},
    PaginationCase{35, false, 1, 35},
    // The same on a later page.
    PaginationCase{78, true, 2, 43},
    PaginationCase{80, true, 3, 1},
    PaginationCase{80, false, 2, 45}),
    [](const auto &info) { return std::to_string(info.param.rows) + (info.param.totals ? "RowsWithTotals" : "RowsNoTotals"); });
// clang-format on

TEST(ReportLayoutTest, APageTooSmallForARowStillTakesOne)
{
    auto metrics = smallPage();
    metrics.pageHeight = 10;
    const ScheduleReportLayout layout(3, true, metrics);
    EXPECT_EQ(layout.rowCapacity(true), 1);
    int rows = 0;
    for (const auto &page : layout.pages())
        rows += page.rowCount;
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(layout.pages().back().hasTotals);
}

TEST(ReportLayoutTest, PageNumbersAndColumns)
{
    EXPECT_EQ(ScheduleReportLayout::pageNumberText(1, 23), "1 / 23");
    EXPECT_EQ(ScheduleReportLayout::pageNumberText(23, 23), "23 / 23");

    const auto edges = ScheduleReportLayout::columnEdges(500);
    EXPECT_EQ(edges.front(), 0);
    EXPECT_EQ(edges.back(), 500);
    const double valueWidth = edges[2] - edges[1];
    EXPECT_LT(edges[1] - edges[0], valueWidth);
    for (int c = 2; c < ScheduleReportLayout::kColumns; ++c)
        EXPECT_NEAR(edges[c + 1] - edges[c], valueWidth, 1e-9);
}

TEST(ReportLayoutTest, PagesPickedByRangesInOrderEachOnceCutToTheReport)
{
    using Ranges = std::vector<ScheduleReportLayout::PageRange>;
    struct Case {
        const char *name;
        Ranges ranges;
        int pageCount;
        std::vector<int> picked;
    };
    const Case cases[] = {
        {"no ranges: every page", {}, 4, {1, 2, 3, 4}},
        {"one run", {{2, 3}}, 4, {2, 3}},
        {"runs out of order and overlapping", {{3, 4}, {1, 1}, {2, 3}}, 5, {1, 2, 3, 4}},
        {"a run past the end is cut", {{3, 9}}, 4, {3, 4}},
        {"wholly past the end: nothing", {{5, 9}}, 4, {}},
        {"a report without pages", {{1, 2}}, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScheduleReportLayout::pagesIn(c.ranges, c.pageCount), c.picked) << c.name;
}

} // namespace
} // namespace kalvio
