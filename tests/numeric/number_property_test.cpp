// Random values: the quick 18-digit reduction against the exact one and the
// standard library, and long double against the Boost type, part for part
// and text for text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "numeric/DecimalDigits.h"
#include "numeric/NumberText.h"

namespace kalvio {
namespace {

using numbertext::detail::DecimalDigits;
using numbertext::detail::Rounding;

class NumberPropertyTest : public testing::Test {
protected:
    std::mt19937_64 random_{0x6B616C76696FULL};

    // A significand with its top bit set; often with few bits, so that
    // exact ties of the 18-digit reduction come up.
    std::uint64_t randomSignificand()
    {
        std::uint64_t s = random_() | (std::uint64_t{1} << 63);
        if (random_() % 3 == 0)
            s &= ~std::uint64_t{0} << (random_() % 64);
        return s;
    }
};

void expectSameDigits(const DecimalDigits &a, const DecimalDigits &b, std::uint64_t significand, int exponent)
{
    EXPECT_TRUE(a.digits == b.digits && a.exponent == b.exponent)
        << "significand " << significand << " exponent " << exponent;
}

TEST_F(NumberPropertyTest, QuickReductionMatchesTheExactOne)
{
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t significand = randomSignificand();
        const int exponent = static_cast<int>(random_() % 189) - 124;
        const auto quick = numbertext::detail::quickDigits18(significand, exponent);
        ASSERT_TRUE(quick);
        expectSameDigits(*quick,
                         numbertext::detail::exactDigits(significand, exponent, 18, Rounding::NearestEven),
                         significand, exponent);
    }
    EXPECT_FALSE(numbertext::detail::quickDigits18(std::uint64_t{1} << 63, -125));
    EXPECT_FALSE(numbertext::detail::quickDigits18(std::uint64_t{1} << 63, 65));
}

TEST_F(NumberPropertyTest, ExactTiesOfTheReductionGoToEven)
{
    // d + 0.5 with 18-digit d: exactly halfway at the 18th digit.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t d = 100000000000000000u + random_() % 900000000000000000u;
        const BinaryParts parts = toParts(static_cast<long double>(d) + 0.5L);
        const auto quick = numbertext::detail::quickDigits18(parts.significand, parts.exponent);
        ASSERT_TRUE(quick);
        EXPECT_EQ(static_cast<std::uint64_t>(quick->digits), d + (d & 1));
        EXPECT_EQ(quick->exponent, 0);
    }
}

TEST_F(NumberPropertyTest, ReductionMatchesTheStandardLibrary)
{
    // 17 digits after the point in scientific form are 18 significant ones.
    for (int i = 0; i < 100000; ++i) {
        BinaryParts parts;
        parts.significand = randomSignificand();
        parts.exponent = i % 4 == 0 ? static_cast<int>(random_() % 32000) - 16000
                                    : static_cast<int>(random_() % 200) - 130;
        const long double value = fromParts<long double>(parts);
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17);
        ASSERT_EQ(result.ec, std::errc());
        const std::string s(text, result.ptr);
        const std::string mantissa = s.substr(0, 1) + s.substr(2, 17);
        const int exponent = std::stoi(s.substr(20));
        const DecimalDigits ours = numbertext::detail::digits18(parts.significand, parts.exponent);
        EXPECT_EQ(std::to_string(static_cast<std::uint64_t>(ours.digits)), mantissa) << s;
        EXPECT_EQ(ours.exponent + 17, exponent) << s;
    }
}

TEST_F(NumberPropertyTest, LongDoubleAndBoostAgree)
{
    std::uniform_int_distribution<long long> amounts(-999999999999LL, 999999999999LL);
    std::uniform_int_distribution<int> divisors(1, 100000);
    for (int i = 0; i < 20000; ++i) {
        const long long a = amounts(random_);
        const int b = divisors(random_);
        const int c = divisors(random_);
        // The same chain of single roundings in both types.
        long double l = static_cast<long double>(a) / b;
        l = l * c;
        l = l - static_cast<long double>(a) / 7;
        BoostExtended x = BoostExtended(a) / b;
        x = x * c;
        x = x - BoostExtended(a) / 7;
        const BinaryParts lp = toParts(l);
        const BinaryParts xp = toParts(x);
        ASSERT_EQ(lp.significand, xp.significand) << a << " " << b << " " << c;
        ASSERT_EQ(lp.exponent, xp.exponent);
        ASSERT_EQ(lp.negative, xp.negative);
        for (NumberPattern pattern :
             {NumberPattern::Grouped0, NumberPattern::Plain14, NumberPattern::Grouped14})
            EXPECT_EQ(formatPattern(l, pattern), formatPattern(x, pattern));
        const int precision = i % 19;
        EXPECT_EQ(formatFixed(l, 1, precision, true), formatFixed(x, 1, precision, true));
        EXPECT_EQ(shortestText(l), shortestText(x));
        // Parts into either type and back are the same value.
        EXPECT_EQ(fromParts<BoostExtended>(lp), x);
        EXPECT_EQ(fromParts<long double>(xp), l);
    }
}

TEST_F(NumberPropertyTest, TextsReadBackWithinHalfAUnit)
{
    // A fixed text read back and written again is the same text.
    for (int i = 0; i < 20000; ++i) {
        BinaryParts parts;
        parts.significand = randomSignificand();
        parts.exponent = static_cast<int>(random_() % 110) - 100;
        parts.negative = (random_() & 1) != 0;
        const int precision = static_cast<int>(random_() % 19);
        const std::string text = numbertext::formatFixed(parts, 0, precision, false);
        const auto back = numbertext::parseDecimal(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(numbertext::formatFixed(*back, 0, precision, false), text);
    }
}

// The whole number a value shows as, worked out from the exact 18-digit
// reduction: its digits then rounded at the point, halves away from zero.
// Empty for values of 10^18 and more.
std::string wholeDigitsByTheRule(const BinaryParts &parts)
{
    const DecimalDigits reduced =
        numbertext::detail::exactDigits(parts.significand, parts.exponent, 18, Rounding::NearestEven);
    if (reduced.exponent > 0)
        return {};
    const int drop = -reduced.exponent;
    const auto digits = static_cast<std::uint64_t>(reduced.digits);
    std::uint64_t whole = 0;
    if (drop == 0)
        whole = digits;
    else if (drop <= 18) {
        const auto unit = static_cast<std::uint64_t>(numbertext::detail::powerOfTen128(drop));
        whole = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
    }
    return (parts.negative && whole != 0 ? "-" : "") + std::to_string(whole);
}

std::string withoutCommas(std::string text)
{
    std::erase(text, ',');
    return text;
}

TEST_F(NumberPropertyTest, WholeNumberFormsFollowTheReductionThenTheRounding)
{
    std::uniform_int_distribution<std::uint64_t> wholes(0, 200000000000000000u);
    std::uniform_int_distribution<int> digits(1, 18);
    for (int i = 0; i < 200000; ++i) {
        BinaryParts parts;
        if (i % 2 == 0) {
            // A whole number of any size up to 2 x 10^17 plus a fraction next to
            // a half: a few units of the last place either side, or further.
            std::uint64_t whole = wholes(random_);
            for (int d = digits(random_); d < 18; ++d)
                whole /= 10;
            const long double offset =
                std::ldexp(static_cast<long double>(static_cast<int>(random_() % 2001) - 1000),
                           -static_cast<int>(random_() % 70));
            parts = toParts(static_cast<long double>(whole) + 0.5L + offset);
        } else {
            parts.significand = randomSignificand();
            parts.exponent = static_cast<int>(random_() % 70) - 66;
        }
        parts.negative = (random_() & 1) != 0;
        if (parts.significand == 0)
            continue;
        const std::string expected = wholeDigitsByTheRule(parts);
        if (expected.empty())
            continue;
        ASSERT_EQ(withoutCommas(numbertext::formatPattern(parts, NumberPattern::Grouped0)), expected)
            << parts.significand << " x 2^" << parts.exponent;
        ASSERT_EQ(numbertext::formatFixed(parts, 1, 0, false), expected)
            << parts.significand << " x 2^" << parts.exponent;
    }
}

} // namespace
} // namespace kalvio
