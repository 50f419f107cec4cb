// The locale's full-width to half-width mapping: the full-width ASCII forms
// (U+FF01..U+FF5E) become their ASCII characters, the ideographic space
// becomes a space and the full-width yen sign the yen sign; everything else
// is left as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvio {

class FullWidth {
public:
    static char32_t toHalfWidth(char32_t ch);
    // nullopt when the text is not well-formed UTF-8.
    static std::optional<std::string> toHalfWidth(std::string_view utf8);
};

} // namespace kalvio
