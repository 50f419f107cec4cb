// Where everything of the schedule report goes: which rows fall on which
// page, where the totals go, and the columns across the page.  Plain C++ in
// whatever length unit the caller measures in, so the pagination is tested
// without a printer; only ScheduleReportPainter touches Qt.
//
// Every page has, from the top: the title block (first page only), the
// column headers, its rows, the totals (last page only, right under the last
// row), and at the foot the page number "n / m".
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kalvio {

class ScheduleReportLayout {
public:
    static constexpr int kColumns = 5;

    struct Metrics {
        double pageHeight = 0;       // the printable height
        double titleBlockHeight = 0; // title, inputs and date, with the space under them
        double headerHeight = 0;     // the column headers
        double rowHeight = 0;
        double totalsHeight = 0;
        double footerHeight = 0; // the page number, with the space above it
    };

    // A run of pages, both ends included, numbered from 1.
    struct PageRange {
        int from = 1;
        int to = 1;
    };

    struct Page {
        int number = 1;   // from 1
        int firstRow = 0; // index into the schedule's rows
        int rowCount = 0; // may be 0: a schedule without rows, or totals carried over
        bool hasTitleBlock = false;
        bool hasTotals = false;
    };

    ScheduleReportLayout(int rowCount, bool hasTotals, const Metrics &metrics);

    const std::vector<Page> &pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // How many rows a page holds; at least one, however small the page.
    int rowCapacity(bool withTitleBlock) const;

    // The numbers of the pages of a report of pageCount pages that the
    // ranges pick, in order and each once; every page when there are no
    // ranges.  Whatever lies past the last page is left out, so a range
    // chosen for a longer report is cut to this one.
    static std::vector<int> pagesIn(const std::vector<PageRange> &ranges, int pageCount);

    // "n / m"
    static std::string pageNumberText(int number, int count);

    // The left edges of the five columns and the right edge of the last,
    // across a table of the given width: the period column narrower, the
    // four value columns alike.
    static std::array<double, kColumns + 1> columnEdges(double tableWidth);

private:
    Metrics metrics_;
    std::vector<Page> pages_;
};

} // namespace kalvio
