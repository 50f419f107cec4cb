// Header sections of the result grid, each one fixed cell.
#include "app/grid/ResultGridHeader.h"

#include "app/grid/ResultGridView.h"

#include <QPainter>

namespace kalvio {

namespace {
// Each section spans one cell plus the grid line after it, so the header sections line up with the
// cells: 120 + 1 = 121 pixels per column and 20 + 1 = 21 per row.
constexpr int kColPitch = ResultGridView::kColWidth + ResultGridView::kGridLineWidth;
constexpr int kRowPitch = ResultGridView::kRowHeight + ResultGridView::kGridLineWidth;
} // namespace

ResultGridHeader::ResultGridHeader(Qt::Orientation orientation, ResultGridView &grid)
    : QHeaderView(orientation, &grid), grid_(grid)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
    setDefaultSectionSize(orientation == Qt::Horizontal ? kColPitch : kRowPitch);
    setSectionResizeMode(QHeaderView::Fixed);
}

QSize ResultGridHeader::sizeHint() const
{
    // A header is one row pitch thick when horizontal and one column pitch wide when vertical. Its
    // length is the total of its sections.
    return orientation() == Qt::Horizontal ? QSize(length(), kRowPitch) : QSize(kColPitch, length());
}

void ResultGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    // Section n is model column or row n, which is grid column or row n + 1, because grid row 0
    // and column 0 are the headers themselves. So horizontal section 0 paints grid cell (1, 0).
    const int col = horizontal ? logicalIndex + 1 : 0;
    const int row = horizontal ? 0 : logicalIndex + 1;
    grid_.paintFixedSection(*painter, col, row, rect);
}

} // namespace kalvio
