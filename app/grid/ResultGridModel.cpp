// The result table's text behind the grid view.
#include "app/grid/ResultGridModel.h"

namespace kalvio {

namespace {
// Takes grid coordinates, so the header row, the header column and the corner count as inside.
bool inGrid(int col, int row)
{
    return col >= 0 && col < ResultGridModel::kColCount && row >= 0 && row < ResultGridModel::kRowCount;
}
} // namespace

ResultGridModel::ResultGridModel(QObject *parent) : QAbstractTableModel(parent)
{
}

QString ResultGridModel::cell(int col, int row) const
{
    return inGrid(col, row) ? QString::fromStdString(text_.cell(col, row)) : QString();
}

void ResultGridModel::setCell(int col, int row, const QString &text)
{
    if (!inGrid(col, row))
        return;
    text_.setCell(col, row, text.toStdString());
    announce(row, row);
}

void ResultGridModel::applyResult(const CalcResult &result)
{
    // A faulted result leaves every cell as it was and sends no change notice.
    if (result.fault)
        return;
    text_.applyResult(result);
    // Row 0 is included here, so the corner and the horizontal header hear of the new result along
    // with rows 1 to kShownRows.
    announce(0, kShownRows);
}

void ResultGridModel::clearPeriodRows()
{
    text_.clearPeriodRows();
    announce(1, kShownRows);
}

QString ResultGridModel::clipboardText() const
{
    return QString::fromStdString(text_.clipboardText());
}

int ResultGridModel::rowCount(const QModelIndex &parent) const
{
    // Grid row 0 is shown by a header, so the model has one row fewer than the grid. The same
    // holds for columns. A child index has no rows.
    return parent.isValid() ? 0 : kRowCount - 1;
}

int ResultGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColCount - 1;
}

QVariant ResultGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Model index (row r, column c) is grid cell (c + 1, r + 1). For example, index (0, 0) shows
    // grid cell (1, 1).
    if (role == Qt::ToolTipRole)
        return toolTip(index.column() + 1, index.row() + 1);
    if (role != Qt::DisplayRole)
        return {};
    return cell(index.column() + 1, index.row() + 1);
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return {};
    if (role == Qt::ToolTipRole)
        return orientation == Qt::Horizontal ? toolTip(section + 1, 0) : toolTip(0, section + 1);
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
}

QVariant ResultGridModel::toolTip(int col, int row) const
{
    // Only a cell that the view's cut test reports as cut gets a tooltip, and it holds the cell's
    // whole text. With no test set, no cell has a tooltip.
    if (isCut_ && isCut_(col, row))
        return cell(col, row);
    return {};
}

Qt::ItemFlags ResultGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Maps a change of grid rows onto the header and data notices of the Qt model.
void ResultGridModel::announce(int firstRow, int lastRow)
{
    // Grid row 0 is the corner plus the horizontal header, so it goes out as header notices over
    // model columns 0 to kColCount - 2. The rest of the range then starts at grid row 1.
    if (firstRow == 0) {
        emit cornerChanged();
        emit headerDataChanged(Qt::Horizontal, 0, kColCount - 2);
        firstRow = 1;
    }
    // This is true when only row 0 changed, as in setCell on the header row, so no data notice is
    // needed.
    if (firstRow > lastRow)
        return;
    // Grid rows become model rows one lower. For example, setCell on grid row 5 announces vertical
    // section 4 and model row 4 across every column.
    emit headerDataChanged(Qt::Vertical, firstRow - 1, lastRow - 1);
    emit dataChanged(index(firstRow - 1, 0), index(lastRow - 1, kColCount - 2), {Qt::DisplayRole});
}

} // namespace kalvio
