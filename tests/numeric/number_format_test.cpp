// The picture patterns and fixed formats on tables of values: rounding of
// the 18-digit reduction, signs of zeros, grouping, padding, exponent forms.
#include <gtest/gtest.h>

#include <string>

#include "numeric/NumberText.h"

namespace kalvio {
namespace {

// Dereferences the optional directly, so every value text in the tables below must be well-formed.
long double parse(const char *text)
{
    return *parseDecimal<long double>(text);
}

// One row: the decimal text, the pattern, and the text both number types must produce.
struct PatternCase {
    const char *value; // decimal text, read correctly rounded
    NumberPattern pattern;
    const char *expected;
};

class PatternTest : public testing::TestWithParam<PatternCase> {};

// Each row runs through long double and BoostExtended, so both types must print the same text for
// the same decimal.
TEST_P(PatternTest, WritesTheValue)
{
    const PatternCase &c = GetParam();
    EXPECT_EQ(formatPattern(parse(c.value), c.pattern), c.expected) << c.value;
    EXPECT_EQ(formatPattern(*parseDecimal<BoostExtended>(c.value), c.pattern), c.expected) << c.value;
}

constexpr NumberPattern kG0 = NumberPattern::Grouped0;
constexpr NumberPattern kP14 = NumberPattern::Plain14;
constexpr NumberPattern kG14 = NumberPattern::Grouped14;

// 123456789012345677.5 has 19 digits, so its tie at the 18th digit goes to the even ...678;
// 12345678901234567.5 has only 18 digits, needs no reduction, and its half rounds away to ...568.
// 999999999999999499999 reduces to 999999999999999500; the exponent form then keeps 15 significant
// digits, and 9.99999999999999|500 rounds half away to 1E21. 999999999999999499000, by contrast,
// keeps ...499 and prints 9.99999999999999E20. Whole numbers below 10^18 get comma groups of
// three, and a result that rounds to zero drops its sign, as -0.4 and -1e-12 show.
INSTANTIATE_TEST_SUITE_P(
    Grouped0, PatternTest,
    testing::Values(
        PatternCase{"0", kG0, "0"}, PatternCase{"-0", kG0, "0"}, PatternCase{"1", kG0, "1"},
        PatternCase{"999", kG0, "999"}, PatternCase{"1000", kG0, "1,000"},
        PatternCase{"-1000", kG0, "-1,000"}, PatternCase{"1234567.5", kG0, "1,234,568"},
        PatternCase{"500000.5", kG0, "500,001"}, PatternCase{"-2.5", kG0, "-3"}, PatternCase{"2.5", kG0, "3"},
        PatternCase{"0.5", kG0, "1"}, PatternCase{"-0.5", kG0, "-1"},
        PatternCase{"0.49999999999999999999", kG0, "1"}, // reduces to 0.5 first
        PatternCase{"0.4999999999999999", kG0, "0"}, PatternCase{"-0.4", kG0, "0"},
        PatternCase{"1e-12", kG0, "0"}, PatternCase{"-1e-12", kG0, "0"}, PatternCase{"1e-4000", kG0, "0"},
        PatternCase{"172305.06599999999", kG0, "172,305"}, PatternCase{"1172305.066", kG0, "1,172,305"},
        PatternCase{"117230.50745685", kG0, "117,231"},
        // Ties of the 18-digit reduction go to even, then halves away from zero.
        PatternCase{"12345678901234567.5", kG0, "12,345,678,901,234,568"},
        PatternCase{"12345678901234568.5", kG0, "12,345,678,901,234,569"},
        PatternCase{"123456789012345678.5", kG0, "123,456,789,012,345,678"},
        PatternCase{"-123456789012345678.5", kG0, "-123,456,789,012,345,678"},
        PatternCase{"123456789012345677.5", kG0, "123,456,789,012,345,678"},
        PatternCase{"12345678901234568.25", kG0, "12,345,678,901,234,568"},
        PatternCase{"99999999999999999.5", kG0, "100,000,000,000,000,000"},
        PatternCase{"999999999999999999", kG0, "999,999,999,999,999,999"},
        PatternCase{"-999999999999999999", kG0, "-999,999,999,999,999,999"},
        // 18 nines and a half reduce to 10^18: exponent form.
        PatternCase{"999999999999999999.5", kG0, "1E18"},
        PatternCase{"999999999999999999.4", kG0, "999,999,999,999,999,999"}, PatternCase{"1e18", kG0, "1E18"},
        PatternCase{"-1e18", kG0, "-1E18"}, PatternCase{"1.5e20", kG0, "1.5E20"},
        PatternCase{"123456789012345678901", kG0, "1.23456789012346E20"},
        PatternCase{"999999999999999950000", kG0, "1E21"},
        PatternCase{"999999999999999499999", kG0, "1E21"}, // 18 digits: ...500
        PatternCase{"999999999999999499000", kG0, "9.99999999999999E20"},
        PatternCase{"1234567890123456785", kG0, "1.23456789012346E18"}, PatternCase{"1e4000", kG0, "1E4000"},
        PatternCase{"-2.5e300", kG0, "-2.5E300"}));

// These patterns keep at most 14 decimals and drop trailing zeros after the 18-digit reduction. So
// 123456.123456789012345 reduces to 123456.123456789012 and shows only 12 decimals, while
// 0.999999999999995, rounded at the 14th decimal, becomes 1. A result that rounds to zero prints 0
// with no sign, as -0.0000000000000049999 shows, but -0.000000000000005 rounds half away to
// -0.00000000000001 and keeps its minus. Large values use the same exponent form as Grouped0.
INSTANTIATE_TEST_SUITE_P(
    FreeDecimals, PatternTest,
    testing::Values(
        PatternCase{"0", kP14, "0"}, PatternCase{"-0", kG14, "0"},
        PatternCase{"1234567.5", kG14, "1,234,567.5"}, PatternCase{"1234567.5", kP14, "1234567.5"},
        PatternCase{"-1234567.5", kP14, "-1234567.5"},
        PatternCase{"0.3333333333333333333333", kP14, "0.33333333333333"},
        PatternCase{"0.6666666666666666666666", kP14, "0.66666666666667"},
        PatternCase{"0.000000000000005", kP14, "0.00000000000001"},
        PatternCase{"0.0000000000000049999", kP14, "0"}, PatternCase{"-0.0000000000000049999", kP14, "0"},
        PatternCase{"-0.000000000000005", kP14, "-0.00000000000001"}, PatternCase{"0.1", kP14, "0.1"},
        PatternCase{"3.5", kP14, "3.5"}, PatternCase{"12", kP14, "12"}, PatternCase{"99.999", kP14, "99.999"},
        PatternCase{"999999999999.99", kP14, "999999999999.99"}, PatternCase{"0.999999999999995", kP14, "1"},
        PatternCase{"123456.123456789012345", kP14, "123456.123456789012"},
        PatternCase{"1234567.0000001", kG14, "1,234,567.0000001"}, PatternCase{"1e-30", kG14, "0"},
        PatternCase{"1.5e20", kP14, "1.5E20"}, PatternCase{"1.5e20", kG14, "1.5E20"}));

// A negative width also justifies left, as the -6 rows show; width is only a minimum, so 123456 at
// width 3 prints in full.
struct FixedCase {
    const char *value;
    int width;
    int precision;
    bool grouped;
    bool leftJustify;
    const char *expected;
};

class FixedTest : public testing::TestWithParam<FixedCase> {};

// Same rows through both types, as for the patterns.
TEST_P(FixedTest, WritesTheValue)
{
    const FixedCase &c = GetParam();
    EXPECT_EQ(formatFixed(parse(c.value), c.width, c.precision, c.grouped, c.leftJustify), c.expected)
        << c.value;
    EXPECT_EQ(
        formatFixed(*parseDecimal<BoostExtended>(c.value), c.width, c.precision, c.grouped, c.leftJustify),
        c.expected)
        << c.value;
}

// A precision below zero acts as zero, and 40 gives the same text as 18 for 123456789.123456789.
// Zero results lose their sign: -0.004 at two places is 0.00, while -0.005 rounds half away to
// -0.01. For exponents, 1e20 at precision 3 gives 1E020 and at 4 gives 1E0020; at precision 1 the
// two exponent digits already suffice, and at 5 no padding is added. 999999999999999999.25 reduces
// to 18 nines, stays below 10^18 and prints grouped with .00.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FixedTest,
    testing::Values(
        FixedCase{"1234567.5", 1, 0, true, false, "1,234,568"},
        FixedCase{"1234567.5", 1, 0, false, false, "1234568"},
        FixedCase{"1234567.5", 1, 2, true, false, "1,234,567.50"},
        FixedCase{"-1234.5", 1, 0, true, false, "-1,235"}, FixedCase{"0", 1, 2, true, false, "0.00"},
        FixedCase{"-0", 1, 0, false, false, "0"}, FixedCase{"-0.4", 1, 0, true, false, "0"},
        FixedCase{"-0.004", 1, 2, true, false, "0.00"}, FixedCase{"-0.005", 1, 2, true, false, "-0.01"},
        FixedCase{"0.005", 1, 2, true, false, "0.01"}, FixedCase{"3", 1, 3, true, false, "3.000"},
        FixedCase{"3.5", 1, 3, true, false, "3.500"}, FixedCase{"0.4", 1, 0, true, false, "0"},
        FixedCase{"1.0005", 1, 3, false, false, "1.001"}, // 1.00050000000000000 after reduction
        FixedCase{"1e-300", 1, 18, false, false, "0.000000000000000000"},
        FixedCase{"0.123456789012345678901", 1, 18, false, false, "0.123456789012345679"},
        FixedCase{"123456789.123456789", 1, 18, false, false, "123456789.123456789000000000"},
        FixedCase{"123456789.123456789", 1, 40, false, false, "123456789.123456789000000000"},
        FixedCase{"2.5", 1, -3, false, false, "3"},
        // Width pads with blanks, on the right for "%-*.*f".
        FixedCase{"1234", 8, 0, true, false, "   1,234"}, FixedCase{"1234", 8, 0, true, true, "1,234   "},
        FixedCase{"-1.5", 6, 1, false, false, "  -1.5"}, FixedCase{"-1.5", 6, 1, false, true, "-1.5  "},
        FixedCase{"-1.5", -6, 1, false, false, "-1.5  "}, FixedCase{"123456", 3, 0, true, false, "123,456"},
        FixedCase{"0", 0, 0, false, false, "0"}, FixedCase{"-7", 0, 0, false, true, "-7"},
        // Exponent forms: up to 18 digits, exponent padded to the precision when 1..4.
        FixedCase{"1e20", 1, 0, true, false, "1E20"}, FixedCase{"1e20", 1, 3, true, false, "1E020"},
        FixedCase{"1e20", 1, 1, true, false, "1E20"}, FixedCase{"1e20", 1, 4, false, false, "1E0020"},
        FixedCase{"1e20", 1, 5, false, false, "1E20"}, FixedCase{"1e18", 1, 2, true, false, "1E18"},
        FixedCase{"-1.5e20", 1, 2, true, false, "-1.5E20"},
        FixedCase{"123456789012345678901", 1, 0, true, false, "1.23456789012345679E20"},
        FixedCase{"999999999999999999.5", 1, 2, true, false, "1E18"},
        FixedCase{"999999999999999999.25", 1, 2, true, false, "999,999,999,999,999,999.00"},
        FixedCase{"1e20", 8, 3, false, false, "   1E020"}, FixedCase{"1e20", 8, 3, false, true, "1E020   "}));

// Non-finite values print as INF or NAN, with a minus for negative infinity, and the fixed form
// still pads them to the width, here 5.
TEST(FormatSpecialTest, InfinitiesAndNaN)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(formatPattern(inf, NumberPattern::Grouped0), "INF");
    EXPECT_EQ(formatPattern(-inf, NumberPattern::Plain14), "-INF");
    EXPECT_EQ(formatFixed(std::numeric_limits<long double>::quiet_NaN(), 5, 2, true), "  NAN");
}

// Any width, however large or negative, yields at most 1024 characters, and the minimum int still
// pads on the right, leaving the digit first.
TEST(FormatFixedTest, AWildWidthStaysBounded)
{
    EXPECT_EQ(formatFixed(1.0L, 1 << 30, 0, false).size(), 1024u);
    EXPECT_EQ(formatFixed(1.0L, std::numeric_limits<int>::min(), 0, false).size(), 1024u);
    EXPECT_EQ(formatFixed(1.0L, std::numeric_limits<int>::min(), 0, false).front(), '1');
}

// One third and two thirds computed in each type must print at 14 decimals as 0.33333333333333 and
// 0.66666666666667, the last rounding up.
TEST(FormatArithmeticTest, ThirdsAndTheirSums)
{
    const long double one = 1;
    EXPECT_EQ(formatPattern(one / 3, NumberPattern::Plain14), "0.33333333333333");
    EXPECT_EQ(formatPattern(2 * one / 3, NumberPattern::Grouped14), "0.66666666666667");
    const BoostExtended boostOne = 1;
    EXPECT_EQ(formatPattern(BoostExtended(boostOne / 3), NumberPattern::Plain14), "0.33333333333333");
    EXPECT_EQ(formatPattern(BoostExtended(2 * boostOne / 3), NumberPattern::Plain14), "0.66666666666667");
    // 0.1 + 0.2 is not 0.3 in binary, but 18 digits hide it.
    EXPECT_EQ(formatFixed(parse("0.1") + parse("0.2"), 1, 18, false), "0.300000000000000000");
}

} // namespace
} // namespace kalvio
