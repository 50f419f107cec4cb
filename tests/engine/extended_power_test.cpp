// The power rule under both Extended types: the squaring order fixes the
// rounding of whole powers; zero bases and exponents; faults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "EngineTestSupport.h"
#include "engine/ExtendedPower.h"
#include "numeric/NumberText.h"

namespace kalvio {
namespace {

template <class E> class ExtendedPower : public ::testing::Test {
};
using BothTypes = ::testing::Types<long double, BoostExtended>;
TYPED_TEST_SUITE(ExtendedPower, BothTypes);

template <class E> void expectSameBits(const E &actual, const E &expected)
{
    EXPECT_TRUE(test::sameBits(actual, expected)) << shortestText(actual) << " vs " << shortestText(expected);
}

template <class E> std::optional<CalcFault::Kind> faultOf(const E &base, const E &exponent)
{
    try {
        power(base, exponent);
    } catch (const CalcFault &fault) {
        return fault.kind();
    }
    return std::nullopt;
}

TYPED_TEST(ExtendedPower, WholeExponentsSquareFromTheLowestBit)
{
    using E = TypeParam;
    for (const E &base : {E(1.03L), E(1.0025L), E(0.97L), E(-1.37L), E(1.99999L)}) {
        // 10 = 1010b: the result takes base^2 and base^8.
        const E x2 = base * base;
        const E x4 = x2 * x2;
        const E x8 = x4 * x4;
        const E ten = (E(1) * x2) * x8;
        expectSameBits(power(base, E(10)), ten);
        expectSameBits(power(base, E(-10)), E(1) / ten);
        // 13 = 1101b: base, base^4, base^8.
        const E thirteen = ((E(1) * base) * x4) * x8;
        expectSameBits(power(base, E(13)), thirteen);
        expectSameBits(power(base, E(1)), base);
    }
}

TYPED_TEST(ExtendedPower, ZeroExponentAndZeroBase)
{
    using E = TypeParam;
    EXPECT_EQ(power(E(0), E(0)), E(1));
    EXPECT_EQ(power(E(-5), E(0)), E(1));
    EXPECT_EQ(power(E(0), E(3)), E(0));
    EXPECT_EQ(power(E(0), E(2.5L)), E(0));
    EXPECT_EQ(faultOf(E(0), E(-2)), CalcFault::Kind::DivisionByZero);
    EXPECT_EQ(faultOf(E(0), E(-2.5L)), CalcFault::Kind::DivisionByZero);
}

TYPED_TEST(ExtendedPower, OtherExponentsGoThroughExpAndLn)
{
    using E = TypeParam;
    using std::abs;
    const E root = power(E(2), E(0.5L));
    EXPECT_LT(abs(root * root - E(2)), E(1e-17L));
    // Whole but beyond 32 bits: also the exp/ln path, near e^300.
    const E far = power(E(1.0000001L), E(3e9L));
    EXPECT_GT(far, E(1e130L));
    EXPECT_LT(far, E(1e131L));
    EXPECT_EQ(faultOf(E(-0.5L), E(2.5L)), CalcFault::Kind::InvalidOperation);
}

TYPED_TEST(ExtendedPower, OverflowIsAFault)
{
    using E = TypeParam;
    EXPECT_EQ(faultOf(E(10), E(5000)), CalcFault::Kind::Overflow);
    EXPECT_EQ(faultOf(E(1.03L), E(1000000)), CalcFault::Kind::Overflow);
    EXPECT_EQ(faultOf(E(10), E(5000.5L)), CalcFault::Kind::Overflow);
    // A result that underflows is no fault until it is divided by.
    EXPECT_EQ(power(E(1e-3000L), E(2)), E(0));
    EXPECT_EQ(faultOf(E(1e3000L), E(-2)), CalcFault::Kind::Overflow);
}

TYPED_TEST(ExtendedPower, RisingPowersKeepTheBitsOfEachPower)
{
    using E = TypeParam;
    // Monthly and yearly growth factors of the field's rates, a falling one,
    // a negative one and zero; every row of the longest table and past the
    // next power of two, so each square is made and used again.
    for (const E &base : {E(1) + E(3.125L) / E(1200), E(1.99999L), E(0.5L), E(-1.37L), E(0)}) {
        RisingPowers<E> powers(base);
        for (std::int32_t k = 1; k <= 1100; ++k) {
            const E expected = power(base, E(k));
            const E actual = powers.of(k);
            ASSERT_TRUE(test::sameBits(actual, expected))
                << "k = " << k << ": " << shortestText(actual) << " vs " << shortestText(expected);
        }
    }
}

TYPED_TEST(ExtendedPower, RisingPowersOutOfTurnOrPastTheKeptOnesStillMatch)
{
    using E = TypeParam;
    const E base = E(1) + E(7.5L) / E(1200);
    RisingPowers<E> powers(base);
    for (const std::int32_t k : {1, 2, 3, 777, 4, 5000, 6}) // 4 and 6 come after a jump
        EXPECT_TRUE(test::sameBits(powers.of(k), power(base, E(k)))) << "k = " << k;
    RisingPowers<E> inTurn(base);
    for (std::int32_t k = 1; k <= RisingPowers<E>::kKeptPowers + 3; ++k)
        ASSERT_TRUE(test::sameBits(inTurn.of(k), power(base, E(k)))) << "k = " << k;
}

TYPED_TEST(ExtendedPower, RisingPowersOverflowWhereThePowerDoes)
{
    using E = TypeParam;
    RisingPowers<E> powers(E(10));
    for (std::int32_t k = 1; k < 4096; ++k)
        powers.of(k);
    EXPECT_THROW(powers.of(5000), CalcFault);
}

} // namespace
} // namespace kalvio
