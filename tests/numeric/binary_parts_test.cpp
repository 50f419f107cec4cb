// Exact decomposition of both number types into sign, significand and
// binary exponent, and the way back, including the edges of the range.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "numeric/NumberText.h"

namespace kalvio {
namespace {

using Kind = BinaryParts::Kind;
// Significand with only bit 63 set; toParts shifts every non-zero finite significand up to that
// bit, so this is the significand of any exact power of two, e.g. 1.0 is kTop x 2^-63.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Checks all four fields of a finite result; zeros are expected as significand 0 with exponent 0,
// with their sign held only in negative.
void expectParts(const BinaryParts &parts, bool negative, std::uint64_t significand, int exponent)
{
    EXPECT_EQ(parts.kind, Kind::Finite);
    EXPECT_EQ(parts.negative, negative);
    EXPECT_EQ(parts.significand, significand);
    EXPECT_EQ(parts.exponent, exponent);
}

// Compares the first ten bytes, which hold the sign, exponent and 64-bit significand of the 80-bit
// format, so padding bytes after them cannot decide the result; -0.0 differs from 0.0 here
// although == calls them equal.
bool sameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(BinaryPartsTest, LongDoubleValues)
{
    expectParts(toParts(1.0L), false, kTop, -63);
    expectParts(toParts(-1.0L), true, kTop, -63);
    expectParts(toParts(0.0L), false, 0, 0);
    expectParts(toParts(-0.0L), true, 0, 0);
    // 0.75 is binary 0.11: the two top bits set with exponent -64, so (2^63 + 2^62) x 2^-64 = 0.5
    // + 0.25.
    expectParts(toParts(0.75L), false, kTop | (kTop >> 1), -64);
    // The largest value has all 64 significand bits set: (2^64 - 1) x 2^16320, just under 2^16384.
    expectParts(toParts(LDBL_MAX), false, ~std::uint64_t{0}, 16320);
    expectParts(toParts(LDBL_MIN), false, kTop, -16382 - 63);
    // Subnormals come out normalised, with an exponent below the normal range.
    expectParts(toParts(std::numeric_limits<long double>::denorm_min()), false, kTop, -16445 - 63);
    // 3 x 2^-16445 normalises to 1.5 x 2^63 x 2^-16507: the top two bits, and an exponent one
    // above that of denorm_min.
    expectParts(toParts(3 * std::numeric_limits<long double>::denorm_min()), false, kTop | (kTop >> 1),
                -16445 - 62);
    EXPECT_EQ(toParts(std::numeric_limits<long double>::infinity()).kind, Kind::Infinity);
    EXPECT_TRUE(toParts(-std::numeric_limits<long double>::infinity()).negative);
    EXPECT_EQ(toParts(std::numeric_limits<long double>::quiet_NaN()).kind, Kind::NaN);
    // The double's 53-bit significand moved up to bit 63 leaves its low bits zero, so toParts does
    // no rounding here.
    expectParts(toParts(0.1), false, 0xCCCCCCCCCCCCD000u, -67); // a double widens exactly
}

TEST(BinaryPartsTest, LongDoubleRoundTripsBitForBit)
{
    const long double values[] = {1.0L,
                                  -2.5L,
                                  1.0L / 3,
                                  LDBL_MAX,
                                  -LDBL_MAX,
                                  LDBL_MIN,
                                  LDBL_MIN / 3,
                                  std::numeric_limits<long double>::denorm_min(),
                                  -0.0L,
                                  0.0L,
                                  std::numeric_limits<long double>::infinity(),
                                  172305.066L,
                                  1e-4000L,
                                  1e4000L};
    for (long double v : values) {
        EXPECT_TRUE(sameBits(fromParts<long double>(toParts(v)), v)) << static_cast<double>(v);
    }
    // NaN is checked with isnan only, so its payload bits need not come back.
    EXPECT_TRUE(std::isnan(fromParts<long double>(toParts(std::numeric_limits<long double>::quiet_NaN()))));
}

TEST(BinaryPartsTest, FromPartsRoundsWhatTheTypeCannotHold)
{
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    // 1.5 and 2.5 units of the smallest subnormal: ties to even.
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, 3, -16446}), 2 * tiny);
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, 5, -16446}), 2 * tiny);
    // 7 x 2^-16446 is 3.5 units of denorm_min; the tie goes to the even 4 units, not 3.
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, 7, -16446}), 4 * tiny);
    // Half the smallest subnormal goes to zero, a little more to the smallest.
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, kTop, -16446 - 63}), 0.0L);
    // kTop + 1 is half a unit plus a 2^-63 part of it, just enough to leave the tie and round up.
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, kTop + 1, -16446 - 63}), tiny);
    // 2^-20000 lies far below half of denorm_min and rounds to zero, but the negative flag still
    // gives -0.
    EXPECT_TRUE(std::signbit(fromParts<long double>({Kind::Finite, true, 1, -20000})));
    // Rounding up from the largest subnormal gives the smallest normal.
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, ~std::uint64_t{0}, -16446}), LDBL_MIN);
    // 2^63 x 2^16321 is 2^16384, past LDBL_MAX, so it becomes infinity.
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, kTop, 16321}),
              std::numeric_limits<long double>::infinity());
    EXPECT_EQ(fromParts<long double>({Kind::Finite, false, 1, 0}), 1.0L); // unnormalised input
}

TEST(BinaryPartsTest, BoostValues)
{
    expectParts(toParts(BoostExtended(1)), false, kTop, -63);
    expectParts(toParts(BoostExtended(-0.75)), true, kTop | (kTop >> 1), -64);
    expectParts(toParts(BoostExtended(0)), false, 0, 0);
    expectParts(toParts(-BoostExtended(0)), true, 0, 0);
    // Its largest and smallest normal values decompose exactly as LDBL_MAX and LDBL_MIN do above.
    expectParts(toParts(std::numeric_limits<BoostExtended>::max()), false, ~std::uint64_t{0}, 16320);
    expectParts(toParts(std::numeric_limits<BoostExtended>::min()), false, kTop, -16382 - 63);
    EXPECT_EQ(toParts(std::numeric_limits<BoostExtended>::infinity()).kind, Kind::Infinity);
    EXPECT_EQ(toParts(std::numeric_limits<BoostExtended>::quiet_NaN()).kind, Kind::NaN);
    const BoostExtended third = BoostExtended(1) / 3;
    EXPECT_EQ(fromParts<BoostExtended>(toParts(third)), third);
    EXPECT_EQ(fromParts<BoostExtended>(toParts(std::numeric_limits<BoostExtended>::max())),
              std::numeric_limits<BoostExtended>::max());
    // No subnormals in this type: they flush to a signed zero, like its arithmetic.
    const BoostExtended flushed = fromParts<BoostExtended>({Kind::Finite, true, kTop, -16383 - 63});
    EXPECT_EQ(flushed, 0);
    EXPECT_TRUE(toParts(flushed).negative);
    EXPECT_TRUE(boost::multiprecision::isinf(fromParts<BoostExtended>({Kind::Finite, false, kTop, 16321})));
    EXPECT_TRUE(boost::multiprecision::isnan(fromParts<BoostExtended>({Kind::NaN, false, 0, 0})));
}

TEST(BinaryPartsTest, BothTypesAgreeOnArithmetic)
{
    // 1172305 / 7 is not exact in binary, so the parts match only if both types round the quotient
    // to the same 64 bits.
    const long double l = 1172305.0L / 7;
    const BoostExtended b = BoostExtended(1172305) / 7;
    const BinaryParts lp = toParts(l);
    const BinaryParts bp = toParts(b);
    EXPECT_EQ(lp.significand, bp.significand);
    EXPECT_EQ(lp.exponent, bp.exponent);
    EXPECT_EQ(lp.negative, bp.negative);
}

} // namespace
} // namespace kalvio
