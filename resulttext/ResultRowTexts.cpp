// Texts of the computed rows, the shown ones kept, the later ones made on demand.
#include "resulttext/ResultRowTexts.h"

#include <stdexcept>

#include "resulttext/GridCellText.h"
#include "resulttext/TotalsLabelStyle.h"

namespace kalvio {

int ResultRowTexts::Count(const CalcResult &result)
{
    return result.fault ? 0 : static_cast<int>(result.rowValues.size());
}

ResultRowTexts::Row ResultRowTexts::Texts(const CalcResult &result, int row)
{
    if (row < 1 || row > Count(result))
        throw std::out_of_range("ResultRowTexts: no computed row " + std::to_string(row));
    if (row <= kShownRows)
        return result.cellTexts[static_cast<std::size_t>(row - 1)];
    const RowValues &values = result.rowValues[static_cast<std::size_t>(row - 1)];
    return {RowNumberText(row), GridCellText(values[0]), GridCellText(values[1]), GridCellText(values[2]),
            GridCellText(values[3])};
}

std::optional<ResultRowTexts::Row> ResultRowTexts::TotalsTexts(const CalcResult &result)
{
    if (result.fault || !result.totalValues || result.mode == ModeId::EraYearTable)
        return std::nullopt;
    Row texts;
    texts[0] = "合計";
    for (std::size_t i = 1; i < texts.size(); ++i)
        texts[i] = TotalsLabelStyle::Text((*result.totalValues)[i]);
    return texts;
}

} // namespace kalvio
