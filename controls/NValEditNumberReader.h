// Reads a text the way the entry field reads pasted or written-in text:
// full-width forms, one leading currency or leading character, thousands
// separators in groups of three, an optional sign and decimal point.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/Extended.h"

namespace kalvio {

class NValEditNumberReader {
public:
    // leadingChar: the field's LeadingChar (a space when it has none).
    // nullopt when the text is not a number (the field then takes 0).
    static std::optional<Extended> read(std::string_view text, char leadingChar);
    // Like read, but a number too large for the type reads as the type's
    // largest value of its sign instead of as no number, for readers that
    // cut a too large value down to their limit.
    static std::optional<Extended> readSaturated(std::string_view text, char leadingChar);

    // A pasted text made ready for read: the white space around it (spaces,
    // full-width spaces, tabs, line ends) and one trailing unit of those
    // given ("円", "%", "％") taken off.  Anything else stays for read to judge.
    static std::string pastedNumber(std::string_view text, const std::vector<std::string> &units);

private:
    static std::optional<Extended> parse(std::string_view text, char leadingChar, bool saturate);
};

} // namespace kalvio
