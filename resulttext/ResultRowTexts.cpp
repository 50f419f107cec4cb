// Texts of a result's rows, made from its values.
#include "resulttext/ResultRowTexts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/CalcMode.h"
#include "resulttext/GridCellText.h"
#include "resulttext/TotalsLabelStyle.h"

namespace kalvio {

int ResultRowTexts::count(const CalcResult &result)
{
    // The count comes straight from rowValues, so any cap on kept rows is set where the result is
    // made.
    return result.fault ? 0 : static_cast<int>(result.rowValues.size());
}

ResultRowTexts::Row ResultRowTexts::headerTexts(const CalcResult &result)
{
    Row texts;
    if (result.fault)
        return texts;
    // For the era year table column 0 stays empty; for the other modes it follows the result's
    // period unit.
    if (result.mode != ModeId::EraYearTable)
        texts[0] = result.periodUnit == PeriodUnit::Years ? "年" : "月";
    const CalcMode &mode = CalcMode::of(result.mode);
    // Grid columns 1 to 4 take the mode's headers 0 to 3 unchanged, padding included.
    for (std::size_t column = 1; column < texts.size(); ++column)
        texts[column] = std::string(mode.headers[column - 1]);
    return texts;
}

ResultRowTexts::Row ResultRowTexts::texts(const CalcResult &result, int row)
{
    if (row < 1 || row > count(result))
        throw std::out_of_range("ResultRowTexts: no computed row " + std::to_string(row));
    // Row n reads rowValues[n - 1], and each value is empty when exactly zero, else grouped: 93311
    // gives "93,311".
    const RowValues &values = result.rowValues[static_cast<std::size_t>(row - 1)];
    return {rowNumberText(row), gridCellText(values[0]), gridCellText(values[1]), gridCellText(values[2]),
            gridCellText(values[3])};
}

std::array<ResultRowTexts::Row, kShownRows> ResultRowTexts::shownRows(const CalcResult &result)
{
    std::array<Row, kShownRows> rows;
    // Rows past min(count, 100) keep empty strings, so a 420-row result formats only rows 1 to
    // 100.
    const int shown = std::min(count(result), kShownRows);
    for (int row = 1; row <= shown; ++row)
        rows[static_cast<std::size_t>(row - 1)] = texts(result, row);
    return rows;
}

std::optional<ResultRowTexts::Row> ResultRowTexts::totalsTexts(const CalcResult &result)
{
    if (result.fault || !result.totalValues || result.mode == ModeId::EraYearTable)
        return std::nullopt;
    Row texts;
    texts[0] = "合計";
    // Columns 1 to 4 take totalValues entries 1 to 4, and entry 0 is not shown.
    for (std::size_t i = 1; i < texts.size(); ++i)
        texts[i] = TotalsLabelStyle::text((*result.totalValues)[i]);
    return texts;
}

} // namespace kalvio
