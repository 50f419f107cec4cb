// Writing values with the picture patterns and the fixed formats: reduce to
// 18 significant digits, round at the places shown, then lay out the text.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "numeric/DecimalDigits.h"
#include "numeric/NumberText.h"

namespace kalvio::numbertext {

namespace {

using detail::DecimalDigits;

constexpr int kSignificant = 18;

// Room for a sign, 36 digits, their separators and a point, with some to spare.
using Buffer = std::array<char, 80>;

struct Layout {
    int places = 0;          // decimals after rounding
    bool grouped = false;    // thousands separators in the integer part
    bool trimZeros = false;  // drop trailing zeros of the decimals and a bare point
    int exponentDigits = 15; // significant digits of the exponent form
    int exponentWidth = 0;   // minimum digits of its exponent
};

template <std::size_t N> char *writeUnsigned(char (&out)[N], std::uint64_t value)
{
    return std::to_chars(out, out + N, value).ptr;
}

std::string specialText(const BinaryParts &value)
{
    if (value.kind == BinaryParts::Kind::NaN)
        return "NAN";
    return value.negative ? "-INF" : "INF";
}

// 18 digits D with D x 10^e >= 10^18: "d.dddE<exp>".
std::string exponentText(bool negative, const DecimalDigits &reduced, const Layout &layout)
{
    auto digits = static_cast<std::uint64_t>(reduced.digits);
    int exponent = reduced.exponent + kSignificant - 1;
    if (layout.exponentDigits < kSignificant) {
        const auto divisor =
            static_cast<std::uint64_t>(detail::powerOfTen128(kSignificant - layout.exponentDigits));
        const bool up = digits % divisor >= divisor / 2; // halves away from zero
        digits = digits / divisor + (up ? 1 : 0);
        if (digits == static_cast<std::uint64_t>(detail::powerOfTen128(layout.exponentDigits))) {
            digits /= 10;
            ++exponent;
        }
    }
    char text[24];
    char *end = writeUnsigned(text, digits);
    while (end - text > 1 && end[-1] == '0')
        --end;
    char out[48];
    char *p = out;
    if (negative)
        *p++ = '-';
    *p++ = text[0];
    if (end - text > 1) {
        *p++ = '.';
        p = std::copy(text + 1, end, p);
    }
    *p++ = 'E';
    char exponentText[8];
    char *exponentEnd = writeUnsigned(exponentText, static_cast<std::uint64_t>(exponent));
    for (auto n = exponentEnd - exponentText; n < layout.exponentWidth; ++n)
        *p++ = '0';
    p = std::copy(exponentText, exponentEnd, p);
    return std::string(out, p);
}

// Lays out `units` (the value in units of 10^-places, as digits) with its
// sign, separators and point.
std::string plainText(bool negative, const char *units, int length, const Layout &layout)
{
    char padded[48];
    if (length <= layout.places) { // at least one integer digit
        const int zeros = layout.places + 1 - length;
        std::fill_n(padded, zeros, '0');
        std::copy_n(units, length, padded + zeros);
        units = padded;
        length = layout.places + 1;
    }
    const bool zero = std::all_of(units, units + length, [](char c) { return c == '0'; });
    const int integerDigits = length - layout.places;
    int decimals = layout.places;
    if (layout.trimZeros) {
        while (decimals > 0 && units[integerDigits + decimals - 1] == '0')
            --decimals;
    }
    Buffer out;
    char *p = out.data();
    if (negative && !zero)
        *p++ = '-';
    for (int i = 0; i < integerDigits; ++i) {
        if (layout.grouped && i > 0 && (integerDigits - i) % 3 == 0)
            *p++ = ',';
        *p++ = units[i];
    }
    if (decimals > 0) {
        *p++ = '.';
        p = std::copy_n(units + integerDigits, decimals, p);
    }
    return std::string(out.data(), p);
}

// Whether |value| < 2^(exponent+64) lies below a quarter unit at `places`
// decimals, so that it shows as zero whatever its digits: 2^limit <= 10^-places / 4.
bool surelyRoundsToZero(const BinaryParts &value, int places)
{
    // -2 - ceil(places x log2(10)) for places 0..18.
    static constexpr std::array<int, 19> kLimits = {-2,  -6,  -9,  -12, -16, -19, -22, -26, -29, -32,
                                                    -36, -39, -42, -46, -49, -52, -56, -59, -62};
    return value.exponent + 64 <= kLimits[static_cast<std::size_t>(places)];
}

// Whole numbers from 1 to below 10^17, the grid's amounts, without the
// 18-digit reduction: that reduction can only change the rounding to a whole
// number when the fraction lies within one unit of its last digit below a
// half, and those values (and any others) go the long way.  nullopt then.
std::optional<std::uint64_t> quickWhole(const BinaryParts &value)
{
    if (value.exponent >= 0 || value.exponent < -63)
        return std::nullopt;
    const int f = -value.exponent;
    const std::uint64_t whole = value.significand >> f;
    if (whole == 0 || whole >= detail::powerOfTen128(17))
        return std::nullopt;
    const std::uint64_t fraction = value.significand & ((std::uint64_t{1} << f) - 1);
    const std::uint64_t half = std::uint64_t{1} << (f - 1);
    if (fraction >= half) // the reduction cannot take it below a half
        return whole + 1;
    // Down unless within 10^-(18 - d) of the half, d the whole digits.
    const int digits = detail::digitCount(whole);
    const detail::UInt128 gap =
        static_cast<detail::UInt128>(half - fraction) * detail::powerOfTen128(18 - digits);
    if (gap > (static_cast<detail::UInt128>(1) << f))
        return whole;
    return std::nullopt;
}

// A whole number's text, written backwards three digits at a time.
std::string wholeText(bool negative, std::uint64_t whole, bool grouped)
{
    char out[32];
    char *p = out + sizeof out;
    while (whole >= 1000) {
        const auto group = static_cast<unsigned>(whole % 1000);
        whole /= 1000;
        *--p = static_cast<char>('0' + group % 10);
        *--p = static_cast<char>('0' + group / 10 % 10);
        *--p = static_cast<char>('0' + group / 100);
        if (grouped)
            *--p = ',';
    }
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--p = '-';
    return std::string(p, out + sizeof out);
}

std::string format(const BinaryParts &value, const Layout &layout)
{
    if (value.kind != BinaryParts::Kind::Finite)
        return specialText(value);
    if (value.significand == 0 || surelyRoundsToZero(value, layout.places))
        return plainText(false, "0", 1, layout);
    if (layout.places == 0) {
        if (const std::optional<std::uint64_t> whole = quickWhole(value))
            return wholeText(value.negative, *whole, layout.grouped);
    }
    const DecimalDigits reduced = detail::digits18(value.significand, value.exponent);
    if (reduced.exponent > 0)
        return exponentText(value.negative, reduced, layout);

    // reduced.digits x 10^exponent; keep the digits down to 10^-places.
    const auto digits = static_cast<std::uint64_t>(reduced.digits);
    const int keep = kSignificant + reduced.exponent + layout.places;
    char units[48];
    int length = 0;
    if (keep >= kSignificant) {
        length = static_cast<int>(writeUnsigned(units, digits) - units);
        std::fill_n(units + length, keep - kSignificant, '0');
        length = keep;
    } else if (keep <= 0) {
        // Only the first digit can still round up to one unit.
        const bool up = keep == 0 && digits >= 500000000000000000u;
        units[0] = up ? '1' : '0';
        length = 1;
    } else {
        const auto divisor = static_cast<std::uint64_t>(detail::powerOfTen128(kSignificant - keep));
        const bool up = digits % divisor >= divisor / 2; // halves away from zero
        length = static_cast<int>(writeUnsigned(units, digits / divisor + (up ? 1 : 0)) - units);
    }
    return plainText(value.negative, units, length, layout);
}

std::string pad(std::string text, int width, bool leftJustify)
{
    if (width < 0) { // as printf: a negative width asks for left justification
        leftJustify = true;
        width = width == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -width;
    }
    // No field is ever this wide; a wild width must not become a huge allocation.
    constexpr int kMaxWidth = 1024;
    const auto size = static_cast<std::size_t>(std::min(width, kMaxWidth));
    if (text.size() >= size)
        return text;
    if (leftJustify)
        text.append(size - text.size(), ' ');
    else
        text.insert(0, size - text.size(), ' ');
    return text;
}

} // namespace

std::string formatPattern(const BinaryParts &value, NumberPattern pattern)
{
    Layout layout;
    switch (pattern) {
    case NumberPattern::Grouped0:
        layout.grouped = true;
        break;
    case NumberPattern::Plain14:
        layout.places = 14;
        layout.trimZeros = true;
        break;
    case NumberPattern::Grouped14:
        layout.places = 14;
        layout.grouped = true;
        layout.trimZeros = true;
        break;
    }
    return format(value, layout);
}

std::string formatFixed(const BinaryParts &value, int width, int precision, bool grouped, bool leftJustify)
{
    Layout layout;
    layout.places = std::clamp(precision, 0, 18);
    layout.grouped = grouped;
    layout.exponentDigits = kSignificant;
    layout.exponentWidth = layout.places >= 1 && layout.places <= 4 ? layout.places : 0;
    return pad(format(value, layout), width, leftJustify);
}

std::string labelNumberText(const BinaryParts &value, int fixDecimal, bool putAComma, bool zeroDisplay)
{
    if (value.kind == BinaryParts::Kind::Finite && value.significand == 0)
        return zeroDisplay ? "0" : "";
    if (fixDecimal < 0)
        return formatPattern(value, putAComma ? NumberPattern::Grouped14 : NumberPattern::Plain14);
    return formatFixed(value, 1, fixDecimal, putAComma);
}

} // namespace kalvio::numbertext
