// Full-width forms to their half-width ASCII counterparts.
#include "text/FullWidth.h"

#include "text/Utf8.h"

namespace kalvio {

char32_t FullWidth::toHalfWidth(char32_t ch)
{
    if (ch >= 0xFF01 && ch <= 0xFF5E)
        return ch - 0xFEE0;
    if (ch == 0x3000)
        return U' ';
    if (ch == 0xFFE5)
        return 0xA5; // the full-width yen sign
    return ch;
}

std::optional<std::string> FullWidth::toHalfWidth(std::string_view utf8)
{
    auto decoded = Utf8::decode(utf8);
    if (!decoded)
        return std::nullopt;
    for (char32_t &ch : *decoded)
        ch = toHalfWidth(ch);
    return Utf8::encode(*decoded);
}

} // namespace kalvio
