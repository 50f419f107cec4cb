// The all-rows tab-separated text.
#include "resulttext/ScheduleTsv.h"

#include "resulttext/ResultRowTexts.h"

namespace kalvio {

void ScheduleTsv::appendLine(std::string &text, const std::array<std::string, kGridColumns> &cells)
{
    // A row of empty cells still gives one tab per cell and then the CR LF.
    for (const std::string &cell : cells) {
        text += cell;
        text += '\t';
    }
    text += "\r\n";
}

std::string ScheduleTsv::allRows(const CalcResult &result)
{
    if (result.fault)
        return {};
    const int rows = ResultRowTexts::count(result);
    std::string text;
    // The reserve guesses 48 bytes for each line, counting the header and every row.
    text.reserve(static_cast<std::size_t>(rows + 1) * 48);
    appendLine(text, ResultRowTexts::headerTexts(result));
    // Rows 1 to count are all in range, so texts() does not throw here.
    for (int row = 1; row <= rows; ++row)
        appendLine(text, ResultRowTexts::texts(result, row));
    return text;
}

} // namespace kalvio
