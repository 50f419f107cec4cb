// The scrolling cells of the result grid.
#include "app/grid/ResultGridDelegate.h"

#include "app/grid/ResultGridView.h"

namespace kalvio {

// Parented to the grid, so the grid deletes it.
ResultGridDelegate::ResultGridDelegate(ResultGridView &grid) : QStyledItemDelegate(&grid), grid_(grid)
{
}

void ResultGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    ResultGridView::DrawCellState state;
    state.selected = option.state.testFlag(QStyle::State_Selected);
    state.focused = option.state.testFlag(QStyle::State_HasFocus);
    // The model's rows and columns count from 0, while paintCell takes them counted from 1. Only
    // the selection and focus states are passed on, and the style's own item drawing is never
    // called.
    grid_.paintCell(*painter, index.column() + 1, index.row() + 1, option.rect, state);
}

} // namespace kalvio
