// The result grid's text and its clipboard form.
#include "resulttext/GridText.h"

#include <stdexcept>
#include <utility>

#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {

namespace {

void checkCell(int column, int row)
{
    // The check covers the whole grid: rows 0 to kRows - 1, meaning the header, the period rows
    // and row 101.
    if (column < 0 || column >= kGridColumns || row < 0 || row >= GridText::kRows)
        throw std::out_of_range("GridText: no cell at column " + std::to_string(column) + ", row " +
                                std::to_string(row));
}

} // namespace

const std::string &GridText::cell(int column, int row) const
{
    checkCell(column, row);
    return cells_[row][column];
}

void GridText::setCell(int column, int row, std::string text)
{
    checkCell(column, row);
    cells_[row][column] = std::move(text);
}

void GridText::applyResult(const CalcResult &result)
{
    // Nothing is written, so the earlier result's texts stay as they were.
    if (result.fault)
        return;
    cells_[0] = ResultRowTexts::headerTexts(result);
    std::array<ResultRowTexts::Row, kShownRows> rows = ResultRowTexts::shownRows(result);
    // All 100 period rows are replaced, and those past the last computed row get empty texts, so a
    // shorter result leaves nothing of a longer earlier one.
    for (int row = 1; row <= kShownRows; ++row)
        cells_[row] = std::move(rows[static_cast<std::size_t>(row - 1)]);
}

void GridText::clearPeriodRows()
{
    for (int row = 1; row <= kShownRows; ++row)
        cells_[row] = {};
}

std::string GridText::clipboardText() const
{
    std::string text;
    // Every row is written, empty ones too, so an empty row still gives one tab per cell and the
    // CR LF.
    for (const auto &row : cells_)
        ScheduleTsv::appendLine(text, row);
    return text;
}

} // namespace kalvio
