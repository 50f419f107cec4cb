// Taking Extended values apart into their exact binary parts and putting them
// back together, for long double (80-bit x87 layout) and the Boost type.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "numeric/NumberText.h"

namespace kalvio {

namespace {

// The 80-bit format: the lowest exponent of a normal number's top bit, and
// the exponent of one unit in the last place of the subnormals.
constexpr int kMinTopExponent = -16382;
// The largest exponent a finite value's top bit may have; fromParts turns any value whose top bit
// lands higher into infinity.
constexpr int kMaxTopExponent = 16383;
// -16382 - 63 = -16445: a subnormal's 64-bit mantissa, whose top bit is clear, has its last place
// at 2^-16445.
constexpr int kSubnormalUnitExponent = kMinTopExponent - 63;

// Shifts the significand left until its top bit is set and lowers the exponent by the same count,
// so the value is unchanged; for example 1 x 2^0 becomes 2^63 x 2^-63. A zero significand is
// returned unshifted.
BinaryParts normalised(bool negative, std::uint64_t significand, int exponent)
{
    BinaryParts parts;
    parts.negative = negative;
    if (significand == 0)
        return parts;
    const int shift = std::countl_zero(significand);
    parts.significand = significand << shift;
    parts.exponent = exponent - shift;
    return parts;
}

// significand x 2^exponent brought to a 64-bit significand whose last place
// is at least 2^minUnitExponent, rounded to nearest, ties to even.  Returns
// the (possibly unnormalised) significand and its exponent; a carry out of
// the top bit is folded back.
struct Rounded {
    std::uint64_t significand;
    int exponent;
};
Rounded roundToUnit(std::uint64_t significand, int exponent, int minUnitExponent)
{
    if (exponent >= minUnitExponent)
        return {significand, exponent};
    // A shift over 64 leaves the whole value below half of one unit (significand < 2^64 <=
    // 2^(shift-1)), so it rounds to zero.
    const int shift = minUnitExponent - exponent;
    if (shift > 64)
        return {0, minUnitExponent};
    // The 128-bit width lets the mask and the half be formed for a shift of exactly 64, which a
    // 64-bit shift could not do.
    const unsigned __int128 wide = significand;
    std::uint64_t kept = shift == 64 ? 0 : significand >> shift;
    const unsigned __int128 rest = wide & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    // Example: significand 14, shift 2: kept 3, rest 2 equals half 2, kept is odd, so 3.5 rounds
    // to 4.
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept; // cannot wrap: kept < 2^63 after a shift of at least one
    return {kept, minUnitExponent};
}

} // namespace

// The branch is chosen at compile time: a 64-digit long double is read byte by byte as the x87
// layout, any other through frexp.
template <> BinaryParts toParts<long double>(const long double &value)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // Bytes 0 to 7 hold the mantissa with its explicit top bit; bytes 8 and 9 hold the sign
        // and the 15-bit biased exponent, read as on a little-endian host.
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &value, sizeof bytes);
        std::uint64_t mantissa;
        std::memcpy(&mantissa, bytes, sizeof mantissa);
        const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
        const bool negative = (top & 0x8000u) != 0;
        const int biased = static_cast<int>(top & 0x7FFFu);
        BinaryParts parts;
        parts.negative = negative;
        if (biased == 0x7FFF) {
            // Shifting out the explicit top bit leaves only the fraction, so infinity is an
            // all-ones exponent with a zero fraction whatever that bit is.
            parts.kind = (mantissa << 1) == 0 ? BinaryParts::Kind::Infinity : BinaryParts::Kind::NaN;
            return parts;
        }
        if (biased == 0) // subnormal (or pseudo-denormal): no implicit bias step
            return normalised(negative, mantissa, kSubnormalUnitExponent);
        if ((mantissa >> 63) == 0) { // unnormal: not a valid operand
            parts.kind = BinaryParts::Kind::NaN;
            return parts;
        }
        parts.significand = mantissa;
        // Example: 1.0L has biased exponent 16383 and mantissa 2^63, giving exponent -63, and 2^63
        // x 2^-63 = 1.
        parts.exponent = biased - 16383 - 63;
        return parts;
    } else {
        BinaryParts parts;
        parts.negative = std::signbit(value);
        if (std::isnan(value)) {
            parts.kind = BinaryParts::Kind::NaN;
            return parts;
        }
        if (std::isinf(value)) {
            parts.kind = BinaryParts::Kind::Infinity;
            return parts;
        }
        if (value == 0)
            return parts;
        int exponent = 0;
        // frexp gives a fraction in [0.5, 1), so scaling by 2^64 puts the significand in [2^63,
        // 2^64).
        const long double fraction = std::frexp(std::fabs(value), &exponent);
        parts.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        parts.exponent = exponent - 64;
        return normalised(parts.negative, parts.significand, parts.exponent);
    }
}

template <> BinaryParts toParts<double>(const double &value)
{
    // NaN is taken first because its exponent field is all ones too, which the check below reads
    // as infinity.
    if (std::isnan(value)) {
        BinaryParts parts;
        parts.kind = BinaryParts::Kind::NaN;
        parts.negative = std::signbit(value);
        return parts;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        BinaryParts parts;
        parts.kind = BinaryParts::Kind::Infinity;
        parts.negative = negative;
        return parts;
    }
    // Subnormal doubles have no hidden bit and their last place is at 2^-1074.
    if (biased == 0)
        return normalised(negative, fraction, -1074);
    // The hidden bit 2^52 is restored; 1075 is the bias 1023 plus 52 fraction bits. Example: 1.0
    // gives 2^52 x 2^-52, normalised to 2^63 x 2^-63.
    return normalised(negative, fraction | (std::uint64_t{1} << 52), biased - 1075);
}

template <> long double fromParts<long double>(const BinaryParts &parts)
{
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    if (parts.kind == BinaryParts::Kind::NaN)
        return parts.negative ? -std::numeric_limits<long double>::quiet_NaN()
                              : std::numeric_limits<long double>::quiet_NaN();
    if (parts.kind == BinaryParts::Kind::Infinity)
        return parts.negative ? -infinity : infinity;
    const BinaryParts n = normalised(parts.negative, parts.significand, parts.exponent);
    if (n.significand == 0)
        return parts.negative ? -0.0L : 0.0L;
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // Rounding to a last place of 2^-16445 changes only values below the normal range.
        const Rounded r = roundToUnit(n.significand, n.exponent, kSubnormalUnitExponent);
        if (r.significand == 0)
            return parts.negative ? -0.0L : 0.0L;
        // Normalised again because rounding can carry into a new top bit, lifting the largest
        // subnormal to the smallest normal.
        const BinaryParts m = normalised(parts.negative, r.significand, r.exponent);
        const int top = m.exponent + 63;
        if (top > kMaxTopExponent)
            return parts.negative ? -infinity : infinity;
        std::uint64_t mantissa = m.significand;
        unsigned biased = 0;
        // Example: 1 x 2^-16445 normalises to top -16445, below -16382, so it is stored with
        // biased exponent 0 and mantissa 1.
        if (top >= kMinTopExponent)
            biased = static_cast<unsigned>(top + 16383);
        else
            mantissa = r.significand; // subnormal: last place at 2^-16445
        // Zeroed so that the bytes past the tenth (padding in a 12- or 16-byte long double) are
        // defined.
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &mantissa, sizeof mantissa);
        const unsigned field = biased | (parts.negative ? 0x8000u : 0u);
        bytes[8] = static_cast<unsigned char>(field & 0xFF);
        bytes[9] = static_cast<unsigned char>(field >> 8);
        long double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    } else {
        // ldexp does the rounding and the range checks for other long double formats.
        const long double magnitude = std::ldexp(static_cast<long double>(n.significand), n.exponent);
        return parts.negative ? -magnitude : magnitude;
    }
}

template <> BinaryParts toParts<BoostExtended>(const BoostExtended &value)
{
    using Backend = BoostExtended::backend_type;
    const Backend &b = value.backend();
    BinaryParts parts;
    parts.negative = b.sign();
    // The backend marks zero, infinity and NaN with special exponent values rather than with its
    // bits.
    switch (b.exponent()) {
    case Backend::exponent_zero:
        return parts;
    case Backend::exponent_infinity:
        parts.kind = BinaryParts::Kind::Infinity;
        return parts;
    case Backend::exponent_nan:
        parts.kind = BinaryParts::Kind::NaN;
        return parts;
    default:
        break;
    }
    std::uint64_t significand = 0;
    boost::multiprecision::default_ops::eval_convert_to(&significand, b.bits());
    // The backend's exponent is that of the top bit, so the unit exponent is 63 lower.
    return normalised(parts.negative, significand, static_cast<int>(b.exponent()) - 63);
}

template <> BoostExtended fromParts<BoostExtended>(const BinaryParts &parts)
{
    using Backend = BoostExtended::backend_type;
    BoostExtended value;
    Backend &b = value.backend();
    b.sign() = parts.negative;
    if (parts.kind == BinaryParts::Kind::NaN) {
        b.exponent() = Backend::exponent_nan;
        return value;
    }
    if (parts.kind == BinaryParts::Kind::Infinity) {
        b.exponent() = Backend::exponent_infinity;
        return value;
    }
    const BinaryParts n = normalised(parts.negative, parts.significand, parts.exponent);
    if (n.significand == 0) {
        b.exponent() = Backend::exponent_zero;
        return value;
    }
    const int top = n.exponent + 63;
    // Out-of-range values become infinity or zero without rounding toward the range, unlike the
    // long double conversion.
    if (top > kMaxTopExponent) {
        b.exponent() = Backend::exponent_infinity;
    } else if (top < kMinTopExponent) {
        b.exponent() = Backend::exponent_zero; // no subnormals in this type
    } else {
        // The significand is normalised, so its top bit fills the limb's top bit as the backend
        // stores it.
        b.bits() = static_cast<boost::multiprecision::limb_type>(n.significand);
        b.exponent() = static_cast<Backend::exponent_type>(top);
    }
    return value;
}

} // namespace kalvio
