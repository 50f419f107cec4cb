// The entry field's text-to-number rule.
#include "controls/NValEditNumberReader.h"

#include <limits>
#include <string>

#include "numeric/NumberText.h"
#include "text/FullWidth.h"

namespace kalvio {

namespace {

// In the Japanese code page the yen sign is the byte of the backslash, so a
// yen amount reads like one written with "\": the leading currency sign goes.
std::string yenAsBackslash(std::string text)
{
    static constexpr std::string_view yen = "\xC2\xA5"; // U+00A5 in UTF-8
    for (std::size_t at = text.find(yen); at != std::string::npos; at = text.find(yen, at + 1))
        text.replace(at, yen.size(), 1, '\\');
    return text;
}

bool isAllowed(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' || ch == ',';
}

bool isSign(char ch)
{
    return ch == '+' || ch == '-';
}

// An optional sign, digits with at most one point, at least a digit or the point.
std::optional<Extended> readPlain(const std::string &s, bool saturate)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && isSign(s[pos])) {
        negative = s[pos] == '-';
        ++pos;
    }
    if (pos == s.size())
        return std::nullopt;
    std::string digits = negative ? "-" : "";
    bool point = false;
    bool anyDigit = false;
    for (; pos < s.size(); ++pos) {
        const char ch = s[pos];
        if (ch == '.') {
            if (point)
                return std::nullopt;
            point = true;
            if (!anyDigit)
                digits += '0';
            digits += '.';
        } else if (ch >= '0' && ch <= '9') {
            anyDigit = true;
            digits += ch;
        } else {
            return std::nullopt;
        }
    }
    if (digits.back() == '.')
        digits += '0';
    auto value = parseDecimal<Extended>(digits);
    if (!value) {
        // Beyond the range of the number type.
        if (!saturate)
            return std::nullopt;
        const Extended largest = std::numeric_limits<Extended>::max();
        return negative ? -largest : largest;
    }
    if (*value == 0)
        return Extended(0); // no signed zero from a text
    return value;
}

} // namespace

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80"; // U+3000 in UTF-8

std::string_view trimmed(std::string_view text)
{
    for (;;) {
        const std::size_t before = text.size();
        while (!text.empty() &&
               (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
            text.remove_prefix(1);
        while (!text.empty() &&
               (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
            text.remove_suffix(1);
        if (text.substr(0, kIdeographicSpace.size()) == kIdeographicSpace)
            text.remove_prefix(kIdeographicSpace.size());
        if (text.size() >= kIdeographicSpace.size() &&
            text.substr(text.size() - kIdeographicSpace.size()) == kIdeographicSpace)
            text.remove_suffix(kIdeographicSpace.size());
        if (text.size() == before)
            return text;
    }
}

bool dropSuffix(std::string_view &text, std::string_view suffix)
{
    if (suffix.empty() || text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

} // namespace

std::string NValEditNumberReader::pastedNumber(std::string_view text, const std::vector<std::string> &units)
{
    text = trimmed(text);
    for (const std::string &unit : units) {
        if (dropSuffix(text, unit)) {
            text = trimmed(text);
            break;
        }
    }
    return std::string(text);
}

std::optional<Extended> NValEditNumberReader::read(std::string_view text, char leadingChar)
{
    return parse(text, leadingChar, false);
}

std::optional<Extended> NValEditNumberReader::readSaturated(std::string_view text, char leadingChar)
{
    return parse(text, leadingChar, true);
}

std::optional<Extended> NValEditNumberReader::parse(std::string_view text, char leadingChar, bool saturate)
{
    if (text.empty())
        return std::nullopt;
    std::optional<std::string> half = FullWidth::toHalfWidth(text);
    if (!half || half->empty())
        return std::nullopt;
    half = yenAsBackslash(std::move(*half));
    const char first = half->front();
    const bool dropLeading = leadingChar != ' ' ? first == leadingChar : (first == '$' || first == '\\');
    std::string s = dropLeading ? half->substr(1) : *half;

    // Positions count from 1, the point's is one past the end when there is
    // none: a separator stands a multiple of four places before the point,
    // never first and never after the point.
    const std::size_t length = s.size();
    const std::size_t pointPos = s.find('.') == std::string::npos ? length + 1 : s.find('.') + 1;
    std::size_t separators = 0;
    for (std::size_t pos = length; pos >= 1; --pos) {
        const char ch = s[pos - 1];
        if (!isAllowed(ch))
            return std::nullopt;
        if (ch == ',') {
            if (pos >= pointPos || pos == 1 || (pointPos - pos) % 4 != 0)
                return std::nullopt;
            ++separators;
        }
    }
    if (separators > 0) {
        // A leading sign is not a digit of the first group: the field's own
        // text for a negative number must read back as that number.
        const long signLength = isSign(s[0]) ? 1 : 0;
        const long groups =
            (static_cast<long>(pointPos) - static_cast<long>(separators) - 2 - signLength) / 3;
        if (static_cast<long>(separators) != groups)
            return std::nullopt;
        std::string plain;
        plain.reserve(s.size());
        for (char ch : s) {
            if (ch != ',')
                plain += ch;
        }
        s = std::move(plain);
    }
    return readPlain(s, saturate);
}

} // namespace kalvio
