// Fuzz target for the number texts: any bytes as decimal text, and any ten
// bytes as an 80-bit value, must give texts that read back as promised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numeric/NumberText.h"

namespace {

using kalvio::BinaryParts;
namespace numbertext = kalvio::numbertext;

// Aborts instead of returning, so a failed check ends the run as a crash that the fuzzer records
// with its input.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameParts(const BinaryParts &a, const BinaryParts &b)
{
    return a.kind == b.kind && a.negative == b.negative && a.significand == b.significand &&
           a.exponent == b.exponent;
}

// Digits, grouping commas, the point, the minus sign, E of the exponent form and padding blanks
// are the only characters a finite value may print with.
bool onlyNumberCharacters(const std::string &text)
{
    return text.find_first_not_of("0123456789,.-E ") == std::string::npos;
}

void checkValue(const BinaryParts &parts, unsigned selector)
{
    // All three patterns run on every value; non-finite values skip the character check because
    // they print as words such as INF.
    for (auto pattern : {kalvio::NumberPattern::Grouped0, kalvio::NumberPattern::Plain14,
                         kalvio::NumberPattern::Grouped14}) {
        const std::string text = numbertext::formatPattern(parts, pattern);
        require(!text.empty());
        require(parts.kind != BinaryParts::Kind::Finite || onlyNumberCharacters(text));
    }
    // The selector gives precision 0 to 19 from its value mod 20, width -20 to 19 from bits 5 and
    // up, and the grouping and left-justify flags from bits 0 and 1.
    const int precision = static_cast<int>(selector % 20);
    const int width = static_cast<int>((selector >> 5) % 40) - 20;
    const std::string fixed =
        numbertext::formatFixed(parts, width, precision, (selector & 1) != 0, (selector & 2) != 0);
    require(fixed.size() >= static_cast<std::size_t>(width < 0 ? -width : width));
    if (parts.kind != BinaryParts::Kind::Finite)
        return;
    require(onlyNumberCharacters(fixed));
    // Plain fixed text without separators reads back to the same text.
    const std::string plain = numbertext::formatFixed(parts, 0, precision, false);
    // Exponent forms are not read back; for the rest the text, not the value, is compared, since
    // the precision may have dropped digits.
    if (plain.find('E') == std::string::npos) {
        const auto back = numbertext::parseDecimal(plain);
        require(back.has_value());
        require(numbertext::formatFixed(*back, 0, precision, false) == plain);
    }
    const auto shortest = numbertext::parseDecimal(numbertext::shortestText(parts));
    require(shortest.has_value() && sameParts(*shortest, parts));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const auto parsed = numbertext::parseDecimal(text)) {
        require(parsed->kind == BinaryParts::Kind::Finite);
        // Parsed values must be finite and normalised: zero, or a significand with bit 63 set.
        require(parsed->significand == 0 || (parsed->significand >> 63) != 0);
        checkValue(*parsed, size);
        // Through long double and back unchanged.
        require(sameParts(kalvio::toParts(kalvio::fromParts<long double>(*parsed)), *parsed));
    }
    // The first ten bytes become an arbitrary 80-bit pattern, NaNs and infinities included, and
    // the last byte serves as selector.
    if (size >= 10) {
        long double value = 0;
        std::memcpy(&value, data, 10);
        checkValue(kalvio::toParts(value), data[size - 1]);
    }
    return 0;
}
