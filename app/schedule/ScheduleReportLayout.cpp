// The report's pagination.
#include "app/schedule/ScheduleReportLayout.h"

#include <algorithm>
#include <cmath>

namespace kalvio {

ScheduleReportLayout::ScheduleReportLayout(int rowCount, bool hasTotals, const Metrics &metrics)
    : metrics_(metrics)
{
    rowCount = std::max(rowCount, 0);
    int next = 0;
    do {
        Page page;
        page.number = static_cast<int>(pages_.size()) + 1;
        page.hasTitleBlock = pages_.empty();
        page.firstRow = next;
        page.rowCount = std::min(rowCapacity(page.hasTitleBlock), rowCount - next);
        next += page.rowCount;
        pages_.push_back(page);
    } while (next < rowCount);

    if (!hasTotals)
        return;
    Page &last = pages_.back();
    const double used = (last.hasTitleBlock ? metrics_.titleBlockHeight : 0.0) + metrics_.headerHeight +
                        last.rowCount * metrics_.rowHeight;
    const double room = metrics_.pageHeight - metrics_.footerHeight - used;
    if (room >= metrics_.totalsHeight) {
        last.hasTotals = true;
        return;
    }
    // The totals never stand alone on a page of their own: the last row goes
    // over with them, so they stay right under it.
    Page carried;
    carried.number = last.number + 1;
    carried.hasTotals = true;
    if (last.rowCount > 1) {
        --last.rowCount;
        carried.firstRow = last.firstRow + last.rowCount;
        carried.rowCount = 1;
    } else {
        carried.firstRow = last.firstRow + last.rowCount;
    }
    pages_.push_back(carried);
}

std::vector<int> ScheduleReportLayout::pagesIn(const std::vector<PageRange> &ranges, int pageCount)
{
    std::vector<int> numbers;
    for (int number = 1; number <= pageCount; ++number) {
        const bool picked =
            ranges.empty() || std::any_of(ranges.begin(), ranges.end(), [number](const PageRange &r) {
                return r.from <= number && number <= r.to;
            });
        if (picked)
            numbers.push_back(number);
    }
    return numbers;
}

int ScheduleReportLayout::rowCapacity(bool withTitleBlock) const
{
    const double room = metrics_.pageHeight - metrics_.footerHeight - metrics_.headerHeight -
                        (withTitleBlock ? metrics_.titleBlockHeight : 0.0);
    if (metrics_.rowHeight <= 0)
        return 1;
    // A hair of tolerance so that rows that fit exactly are not lost to rounding.
    const double rows = std::floor(room / metrics_.rowHeight + 1e-9);
    return std::max(1, static_cast<int>(std::min(rows, 1e6)));
}

std::string ScheduleReportLayout::pageNumberText(int number, int count)
{
    return std::to_string(number) + " / " + std::to_string(count);
}

std::array<double, ScheduleReportLayout::kColumns + 1> ScheduleReportLayout::columnEdges(double tableWidth)
{
    // The period column holds at most three digits; the value columns up to
    // an exponent form of about twenty characters.
    const double periodShare = 0.12;
    const double periodWidth = tableWidth * periodShare;
    const double valueWidth = (tableWidth - periodWidth) / (kColumns - 1);
    std::array<double, kColumns + 1> edges{};
    edges[0] = 0;
    edges[1] = periodWidth;
    for (int i = 2; i <= kColumns; ++i)
        edges[i] = periodWidth + valueWidth * (i - 1);
    edges[kColumns] = tableWidth;
    return edges;
}

} // namespace kalvio
