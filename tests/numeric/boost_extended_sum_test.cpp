// Sums and differences of the Boost number type are rounded once, to nearest
// with ties to even, also where the operands' exponents lie 65 apart (the
// case Boost 1.74 rounded as a tie).
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <random>

#include "numeric/NumberText.h"

namespace kalvio {
namespace {

BoostExtended make(std::uint64_t significand, int exponent, bool negative = false)
{
    BinaryParts parts;
    parts.negative = negative;
    parts.significand = significand;
    parts.exponent = exponent;
    return fromParts<BoostExtended>(parts);
}

::testing::AssertionResult sameValue(const BoostExtended &actual, const BoostExtended &expected)
{
    const BinaryParts a = toParts(actual);
    const BinaryParts e = toParts(expected);
    if (a.negative == e.negative && a.significand == e.significand && a.exponent == e.exponent)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shortestText(actual) << " instead of " << shortestText(expected);
}

// a has an odd significand S at 2^11 (one unit is 2048); b lies between a
// quarter and a half unit, so a - b and a + b both round back to a.
TEST(BoostExtendedSumTest, AQuarterToAHalfUnitAwayRoundsBackToTheLargerOperand)
{
    struct Case {
        const char *name;
        std::uint64_t significand;
        std::uint64_t small;
    };
    const Case cases[] = {
        {"odd significand, as in a savings total", 10847944763459999459u, 798},
        {"odd significand, just under half a unit", 0x8000000000000001u, 1023},
        {"even significand", 10847944763459999458u, 798},
        {"all ones", 0xFFFFFFFFFFFFFFFFu, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BoostExtended a = make(c.significand, 11);
        const BoostExtended b = static_cast<BoostExtended>(c.small);
        EXPECT_TRUE(sameValue(a - b, a));
        EXPECT_TRUE(sameValue(a + b, a));
        EXPECT_TRUE(sameValue(a + -b, a));
        EXPECT_TRUE(sameValue(-a + b, -a));
        EXPECT_TRUE(sameValue(b - a, -a));
        BoostExtended inPlace = a;
        inPlace -= b;
        EXPECT_TRUE(sameValue(inPlace, a));
    }
}

TEST(BoostExtendedSumTest, APowerOfTwoStepsDownToItsFinerUnit)
{
    // Below 2^75 one unit is 2048: 2^75 - 1500 lies nearer 2^75 - 2048 than 2^75.
    const BoostExtended a = make(0x8000000000000000u, 12);
    EXPECT_TRUE(sameValue(a - BoostExtended(1500), make(0xFFFFFFFFFFFFFFFFu, 11)));
    // Exactly half of the finer unit ties to the even one, 2^75 itself.
    EXPECT_TRUE(sameValue(a - BoostExtended(1024), a));
}

// Where long double is the 80-bit type it is the reference: every sum and
// difference of random operands, their exponents 55 to 75 apart, agrees.
TEST(BoostExtendedSumTest, AgreesWithTheEightyBitLongDouble)
{
    if (LDBL_MANT_DIG != 64)
        GTEST_SKIP() << "long double is not the 80-bit type here";
    std::mt19937_64 random(65);
    for (int i = 0; i < 200000; ++i) {
        BinaryParts x;
        x.significand = random() | 0x8000000000000000u;
        x.exponent = 20;
        BinaryParts y;
        y.significand = random() | 0x8000000000000000u;
        y.exponent = x.exponent - 55 - static_cast<int>(random() % 21);
        y.negative = random() % 2 == 1;
        if (random() % 4 == 0)
            y.significand &= ~std::uint64_t{0} << (random() % 64); // fewer set bits, powers of two
        const long double lx = fromParts<long double>(x);
        const long double ly = fromParts<long double>(y);
        const BoostExtended bx = fromParts<BoostExtended>(x);
        const BoostExtended by = fromParts<BoostExtended>(y);
        ASSERT_TRUE(sameValue(bx - by, fromParts<BoostExtended>(toParts(lx - ly)))) << i;
        ASSERT_TRUE(sameValue(bx + by, fromParts<BoostExtended>(toParts(lx + ly)))) << i;
        ASSERT_TRUE(sameValue(by - bx, fromParts<BoostExtended>(toParts(ly - lx)))) << i;
    }
}

} // namespace
} // namespace kalvio
