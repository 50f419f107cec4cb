// The schedule's table model.
#include "app/planner/ScheduleTableModel.h"

#include <QColor>

#include "app/planner/model/PlanPresentation.h"

namespace kalvio {

using planner_window::PlanPresentation;

// marks must hold one entry per row, because data() indexes it by row. The cached texts are
// cleared on every call. A reset happens only when the row count changes: recomputing a 420-row
// plan into another 420 rows emits one dataChanged over every cell instead.
void ScheduleTableModel::setPlan(const std::vector<planner::PaymentRow> &rows, std::vector<int> marks)
{
    // Same row count: the view keeps its scroll position and current cell.
    const bool sameShape = rows.size() == rows_.size();
    if (!sameShape)
        beginResetModel();
    rows_ = rows;
    marks_ = std::move(marks);
    cells_.assign(rows_.size(), std::nullopt);
    if (!sameShape)
        endResetModel();
    else if (!rows_.empty())
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, kMarkColumn));
}

int ScheduleTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScheduleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kMarkColumn + 1;
}

const planner::PlanTexts::Row &ScheduleTableModel::cells(int row) const
{
    // A row's texts are formatted on first request and kept in the mutable cache until the next
    // setPlan.
    std::optional<planner::PlanTexts::Row> &cached = cells_[static_cast<std::size_t>(row)];
    if (!cached)
        cached = planner::PlanTexts::cells(rows_[static_cast<std::size_t>(row)]);
    return *cached;
}

QVariant ScheduleTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int marks = marks_[static_cast<std::size_t>(index.row())];
    // For BackgroundRole one tint wins by priority: prepayment, then rate change, then unpaid,
    // then bonus. A row marked both bonus and prepayment therefore takes the prepayment's tint.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (index.column() == kMarkColumn)
            return QString::fromStdString(PlanPresentation::markText(marks));
        return QString::fromStdString(cells(index.row())[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
        if (index.column() == kMarkColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        // Column 1 is centred; the other data columns are right-aligned.
        return QVariant::fromValue((index.column() == 1 ? Qt::AlignHCenter : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (marks & PlanPresentation::Prepayment)
            return QColor(0xff, 0xf3, 0xc4);
        if (marks & PlanPresentation::RateChange)
            return QColor(0xdc, 0xf5, 0xdc);
        if (marks & PlanPresentation::Unpaid)
            return QColor(0xfc, 0xe0, 0xe0);
        if (marks & PlanPresentation::Bonus)
            return QColor(0xe2, 0xee, 0xfb);
        return {};
    case kMarksRole:
        return marks;
    default:
        return {};
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class. Any section other than
    // kMarkColumn indexes PlanTexts::headers() directly.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kMarkColumn)
        return QStringLiteral("備考");
    return QString::fromStdString(planner::PlanTexts::headers()[static_cast<std::size_t>(section)]);
}

} // namespace kalvio
