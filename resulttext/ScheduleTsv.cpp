// The all-rows tab-separated text.
#include "resulttext/ScheduleTsv.h"

#include "resulttext/ResultRowTexts.h"

namespace kalvio {

void ScheduleTsv::AppendLine(std::string &text, const std::array<std::string, kGridColumns> &cells)
{
    for (const std::string &cell : cells) {
        text += cell;
        text += '\t';
    }
    text += "\r\n";
}

std::string ScheduleTsv::AllRows(const CalcResult &result)
{
    if (result.fault)
        return {};
    const int rows = ResultRowTexts::Count(result);
    std::string text;
    text.reserve(static_cast<std::size_t>(rows + 1) * 48);
    AppendLine(text, ResultRowTexts::HeaderTexts(result));
    for (int row = 1; row <= rows; ++row)
        AppendLine(text, ResultRowTexts::Texts(result, row));
    return text;
}

} // namespace kalvio
