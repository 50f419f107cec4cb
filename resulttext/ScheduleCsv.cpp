// The CSV form of a result.
#include "resulttext/ScheduleCsv.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "resulttext/ResultRowTexts.h"

namespace kalvio {

namespace {

// The UTF-8 byte order mark, written once at the very start of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The full-width blank that pads the grid's headers; its whole byte size is stepped over at once.
constexpr std::string_view kIdeographicSpace = "\u3000";

// A spreadsheet reads "1,000,000" as text; the same digits without the
// separators as a number.
std::string withoutSeparators(std::string text)
{
    // For example, "-29,126" becomes "-29126".
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// Each field is quoted on its own through field(), and CR LF ends every line, the last one too.
void appendLine(std::string &text, const std::array<std::string, kGridColumns> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        text += ScheduleCsv::field(fields[i]);
    }
    text += "\r\n";
}

} // namespace

std::string ScheduleCsv::field(std::string_view text)
{
    // Text without a comma, quote, CR or LF is returned as it is; otherwise each quote is doubled,
    // so a"b gives "a""b".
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

std::string_view ScheduleCsv::withoutPadding(std::string_view header)
{
    // Half-width and full-width blanks may be mixed, and they are taken off one at a time until
    // neither starts the text, so an all-blank header becomes empty; trailing blanks stay.
    for (;;) {
        if (header.starts_with(' '))
            header.remove_prefix(1);
        else if (header.starts_with(kIdeographicSpace))
            header.remove_prefix(kIdeographicSpace.size());
        else
            return header;
    }
}

std::string ScheduleCsv::text(const CalcResult &result)
{
    if (result.fault)
        return {};
    const int rows = ResultRowTexts::count(result);
    std::string text;
    // A rough size of 40 bytes for each line (the header, every row and the totals) to avoid
    // repeated growth.
    text.reserve(kByteOrderMark.size() + static_cast<std::size_t>(rows + 2) * 40);
    text += kByteOrderMark;

    std::array<std::string, kGridColumns> fields = ResultRowTexts::headerTexts(result);
    for (std::string &field : fields)
        field = std::string(withoutPadding(field));
    appendLine(text, fields);

    for (int row = 1; row <= rows; ++row) {
        fields = ResultRowTexts::texts(result, row);
        for (std::string &field : fields)
            field = withoutSeparators(std::move(field));
        appendLine(text, fields);
    }

    if (std::optional<ResultRowTexts::Row> totals = ResultRowTexts::totalsTexts(result)) {
        for (std::string &field : *totals)
            field = withoutSeparators(std::move(field));
        appendLine(text, *totals);
    }
    return text;
}

} // namespace kalvio
