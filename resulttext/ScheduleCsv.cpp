// The CSV form of a result.
#include "resulttext/ScheduleCsv.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "resulttext/ResultRowTexts.h"

namespace kalvio {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIdeographicSpace = "\u3000";

// A spreadsheet reads "1,000,000" as text; the same digits without the
// separators as a number.
std::string WithoutSeparators(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

void AppendLine(std::string &text, const std::array<std::string, kGridColumns> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        text += ScheduleCsv::Field(fields[i]);
    }
    text += "\r\n";
}

} // namespace

std::string ScheduleCsv::Field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string_view ScheduleCsv::WithoutPadding(std::string_view header)
{
    for (;;) {
        if (header.starts_with(' '))
            header.remove_prefix(1);
        else if (header.starts_with(kIdeographicSpace))
            header.remove_prefix(kIdeographicSpace.size());
        else
            return header;
    }
}

std::string ScheduleCsv::Text(const CalcResult &result)
{
    if (result.fault)
        return {};
    const int rows = ResultRowTexts::Count(result);
    std::string text;
    text.reserve(kByteOrderMark.size() + static_cast<std::size_t>(rows + 2) * 40);
    text += kByteOrderMark;

    std::array<std::string, kGridColumns> fields = ResultRowTexts::HeaderTexts(result);
    for (std::string &field : fields)
        field = std::string(WithoutPadding(field));
    AppendLine(text, fields);

    for (int row = 1; row <= rows; ++row) {
        fields = ResultRowTexts::Texts(result, row);
        for (std::string &field : fields)
            field = WithoutSeparators(std::move(field));
        AppendLine(text, fields);
    }

    if (std::optional<ResultRowTexts::Row> totals = ResultRowTexts::TotalsTexts(result)) {
        for (std::string &field : *totals)
            field = WithoutSeparators(std::move(field));
        AppendLine(text, *totals);
    }
    return text;
}

} // namespace kalvio
