// The result grid's text and its clipboard form.
#include "resulttext/GridText.h"

#include <stdexcept>
#include <utility>

#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleTsv.h"

namespace kalvio {

namespace {

void CheckCell(int column, int row)
{
    if (column < 0 || column >= kGridColumns || row < 0 || row >= GridText::kRows)
        throw std::out_of_range("GridText: no cell at column " + std::to_string(column) + ", row " +
                                std::to_string(row));
}

} // namespace

const std::string &GridText::Cell(int column, int row) const
{
    CheckCell(column, row);
    return cells_[row][column];
}

void GridText::SetCell(int column, int row, std::string text)
{
    CheckCell(column, row);
    cells_[row][column] = std::move(text);
}

void GridText::ApplyResult(const CalcResult &result)
{
    if (result.fault)
        return;
    cells_[0] = ResultRowTexts::HeaderTexts(result);
    std::array<ResultRowTexts::Row, kShownRows> rows = ResultRowTexts::ShownRows(result);
    for (int row = 1; row <= kShownRows; ++row)
        cells_[row] = std::move(rows[static_cast<std::size_t>(row - 1)]);
}

void GridText::ClearPeriodRows()
{
    for (int row = 1; row <= kShownRows; ++row)
        cells_[row] = {};
}

std::string GridText::ClipboardText() const
{
    std::string text;
    for (const auto &row : cells_)
        ScheduleTsv::AppendLine(text, row);
    return text;
}

} // namespace kalvio
