// kalvio-cli's safe message lines.
#include "cli/ErrorLine.h"

#include <cstdio>
#include <optional>

#include "text/Utf8.h"

namespace kalvio {

namespace {

// Length of the UTF-8 sequence a lead byte announces; 0 for a byte that
// cannot start one.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Characters that move the cursor, ring, change colours or reorder the
// line when printed raw.
bool mustEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string escaped(char32_t c)
{
    switch (c) {
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case U'\t':
        return "\\t";
    default:
        break;
    }
    char buffer[16];
    if (c < 0x80)
        std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
    else
        std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
    return buffer;
}

// The text made printable, cut after `longest` characters (an escape counts
// as the one character it stands for) with "…" when anything is left out.
std::string printable(std::string_view text, std::size_t longest)
{
    std::string out;
    std::size_t shown = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (shown == longest)
            return out + "…";
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[pos]));
        std::optional<std::u32string> decoded;
        if (length > 0 && pos + length <= text.size())
            decoded = Utf8::decode(text.substr(pos, length));
        if (!decoded || decoded->size() != 1) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(text[pos]));
            out += buffer;
            ++pos;
        } else {
            const char32_t c = decoded->front();
            out += mustEscape(c) ? escaped(c) : std::string(text.substr(pos, length));
            pos += length;
        }
        ++shown;
    }
    return out;
}

} // namespace

std::string ErrorLine::quote(std::string_view argument)
{
    return "\"" + printable(argument, kLongestEcho) + "\"";
}

std::string ErrorLine::safe(std::string_view message)
{
    return printable(message, kLongestLine);
}

} // namespace kalvio
