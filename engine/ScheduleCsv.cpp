// The CSV form of a result.
#include "engine/ScheduleCsv.h"

#include <algorithm>
#include <array>

#include "engine/CalcMode.h"
#include "engine/ResultRowTexts.h"
#include "engine/TotalsLabelStyle.h"

namespace kalvio {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kTotalsLabel = "合計";

// A spreadsheet reads "1,000,000" as text; the same digits without the
// separators as a number.
std::string WithoutSeparators(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// Fields are joined by commas, each quoted only if it needs it, and every line, the last included,
// ends in CR LF.
void AppendLine(std::string &text, const std::array<std::string, kGridColumns> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        text += ScheduleCsv::Field(fields[i]);
    }
    text += "\r\n";
}

// The totals line is left out when the result has no totals, when its mode is not in the mode
// table, or in the era year table, whose columns are years and not amounts.
bool HasTotalsLine(const CalcResult &result)
{
    const CalcMode *mode = CalcMode::Find(result.CalcMode);
    return result.TotalValues && mode != nullptr && mode->Step != RowStepKind::Seireki;
}

} // namespace

std::string ScheduleCsv::Field(std::string_view text)
{
    // A field with no comma, quote, CR or LF goes out as it is; any other is wrapped in quotes
    // with each inner quote doubled, so a"b,c becomes "a""b,c".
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
    // Leading ASCII and ideographic spaces are stripped in any mix until neither starts the text;
    // padding at the end stays.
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
    // A faulted result gives empty text, with no header line either.
    if (result.Fault)
        return {};
    const int rows = ResultRowTexts::Count(result);
    std::string text;
    // A capacity hint of about 40 bytes for each of the rows, the header and the totals line.
    text.reserve(kByteOrderMark.size() + static_cast<std::size_t>(rows + 2) * 40);
    text += kByteOrderMark;

    std::array<std::string, kGridColumns> fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = std::string(WithoutPadding(result.HeaderTexts[i]));
    AppendLine(text, fields);

    for (int row = 1; row <= rows; ++row) {
        fields = ResultRowTexts::Texts(result, row);
        for (std::string &field : fields)
            field = WithoutSeparators(std::move(field));
        AppendLine(text, fields);
    }

    if (HasTotalsLine(result)) {
        // Every field is overwritten here, so whatever the last row left in the array never
        // reaches this line.
        fields[0] = std::string(kTotalsLabel);
        for (std::size_t i = 1; i < fields.size(); ++i)
            fields[i] = WithoutSeparators(TotalsLabelStyle::Text((*result.TotalValues)[i]));
        AppendLine(text, fields);
    }
    return text;
}

} // namespace kalvio
