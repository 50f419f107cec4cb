// The numeric label's text: the four formats, zero, the leading character, and
// the property corrections, without any widget.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/NValLabelModel.h"
#include "numeric/NumberText.h"

namespace kalvio {
namespace {

// The same helper as in the widget tests: decimal text parsed into Extended and dereferenced
// without a check.
Extended number(const char *text)
{
    return *parseDecimal<Extended>(text);
}

// One row; an unset column means the text is the same for every setting.
struct TextCase {
    const char *name;
    // Stored as Extended, so rows can hold computed values such as a third, which no decimal
    // literal gives exactly.
    Extended value;
    std::optional<int> fixDecimal;
    std::optional<bool> putAComma;
    std::optional<bool> zeroDisplay;
    // Passed unchanged to setLeadingChar. A space means no prefix, as the rows that use ' ' show.
    char leadingChar;
    const char *text;
};

std::vector<TextCase> cases()
{
    // Division gives a third that no short decimal text reproduces. The free format cuts it at 14
    // decimals, and for two thirds it rounds the last digit up to 7.
    const Extended third = Extended(1) / Extended(3);
    const Extended twoThirds = Extended(2) / Extended(3);
    // The rows show several rules. The leading character goes before the minus sign. An exact
    // zero, including negative zero, is the only value that gives an empty text or drops the
    // prefix. A value that only rounds to zero shows as "0" with the prefix.
    return {
        // The worked examples.
        {"grouped_no_decimals", number("1234567.5"), 0, true, {}, ' ', "1,234,568"},
        {"plain_no_decimals", number("1234567.5"), 0, false, {}, ' ', "1234568"},
        {"grouped_two_decimals", number("1234567.5"), 2, true, {}, ' ', "1,234,567.50"},
        {"grouped_free", number("1234567.5"), -1, true, {}, ' ', "1,234,567.5"},
        {"plain_free", number("1234567.5"), -1, false, {}, ' ', "1234567.5"},
        {"negative_half_away", number("-1234.5"), 0, true, {}, ' ', "-1,235"},
        {"prefix_before_sign", number("-1234.5"), 0, true, {}, '$', "$-1,235"},
        {"zero_shown", Extended(0), {}, {}, true, ' ', "0"},
        {"zero_empty", Extended(0), {}, {}, false, ' ', ""},
        {"rounds_to_zero_still_digits", number("0.4"), 0, {}, false, ' ', "0"},
        {"third_free", third, -1, {}, {}, ' ', "0.33333333333333"},
        {"two_thirds_free", twoThirds, -1, {}, {}, ' ', "0.66666666666667"},
        {"exponent_fixed0", powerOfTen(20), 0, {}, {}, ' ', "1E20"},
        {"exponent_padded", powerOfTen(20), 3, {}, {}, ' ', "1E020"},
        {"exponent_free", number("1.5e20"), -1, {}, {}, ' ', "1.5E20"},
        // Signs, rounding and the leading character.
        {"negative_rounds_to_zero_loses_sign", number("-0.4"), 0, {}, {}, ' ', "0"},
        {"negative_rounds_to_zero_decimals", number("-0.004"), 2, {}, {}, ' ', "0.00"},
        {"half_up", number("2.5"), 0, {}, {}, ' ', "3"},
        {"half_down_negative", number("-2.5"), 0, {}, {}, ' ', "-3"},
        {"prefix_grouped", number("1234567.5"), 0, true, {}, '$', "$1,234,568"},
        {"prefix_not_on_zero", Extended(0), {}, {}, true, '$', "0"},
        {"prefix_on_rounded_zero", number("-0.4"), 0, {}, {}, '$', "$0"},
        {"negative_zero_shown", -Extended(0), {}, {}, true, '$', "0"},
        {"negative_zero_empty", -Extended(0), {}, {}, false, '$', ""},
        {"ampersand_kept_in_text", number("5"), 0, {}, {}, '&', "&5"},
        {"half_width_katakana", number("5"), 0, {}, {}, static_cast<char>(0xB1), "\uFF715"},
        {"lead_byte_alone", number("5"), 0, {}, {}, static_cast<char>(0x82), "\uFFFD5"},
    };
}

class NValLabelTextCase : public ::testing::TestWithParam<TextCase> {};

// Each unset column is expanded to every listed setting. A row with none set runs 4 x 2 x 2 = 16
// combinations, and each must give the same text.
TEST_P(NValLabelTextCase, GivesTheText)
{
    const TextCase &c = GetParam();
    const std::vector<int> decimals =
        c.fixDecimal ? std::vector<int>{*c.fixDecimal} : std::vector{-1, 0, 2, 14};
    const std::vector<bool> commas = c.putAComma ? std::vector<bool>{*c.putAComma} : std::vector{false, true};
    const std::vector<bool> zeros =
        c.zeroDisplay ? std::vector<bool>{*c.zeroDisplay} : std::vector{false, true};
    for (int fix : decimals)
        for (bool comma : commas)
            for (bool zero : zeros) {
                // A fresh model each time, so no setting is left over from an earlier combination.
                NValLabelModel model;
                model.setFixDecimal(fix);
                model.setPutAComma(comma);
                model.setZeroDisplay(zero);
                model.setLeadingChar(c.leadingChar);
                model.setValue(c.value);
                EXPECT_EQ(model.text(), c.text)
                    << "FixDecimal " << fix << " PutAComma " << comma << " ZeroDisplay " << zero;
                // The static format must agree with the model's text for the same inputs.
                EXPECT_EQ(NValLabelModel::format(c.value, fix, comma, zero, c.leadingChar), c.text);
            }
}

INSTANTIATE_TEST_SUITE_P(Examples, NValLabelTextCase, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NValLabelModel, StartsWithTheDefaultsAndNoText)
{
    const NValLabelModel model;
    EXPECT_EQ(model.Value(), 0);
    EXPECT_EQ(model.FixDecimal(), -1);
    EXPECT_TRUE(model.PutAComma());
    EXPECT_FALSE(model.ZeroDisplay());
    EXPECT_EQ(model.LeadingChar(), ' ');
    EXPECT_EQ(model.text(), "");
}

// FixDecimal is kept in the range -1 to 14, and -1 is the free format. Each setter returns true
// here because the clamped value changes the text.
TEST(NValLabelModel, FixDecimalIsClampedAndReformats)
{
    NValLabelModel model;
    model.setValue(number("1234567.5"));
    EXPECT_TRUE(model.setFixDecimal(15));
    EXPECT_EQ(model.FixDecimal(), 14);
    EXPECT_EQ(model.text(), "1,234,567.50000000000000");
    EXPECT_TRUE(model.setFixDecimal(-5));
    EXPECT_EQ(model.FixDecimal(), -1);
    EXPECT_EQ(model.text(), "1,234,567.5");
    model.setFixDecimal(1000000);
    EXPECT_EQ(model.FixDecimal(), 14);
    model.setFixDecimal(-1000000);
    EXPECT_EQ(model.FixDecimal(), -1);
}

// A refused character returns false and leaves both the stored character and the text as they
// were.
TEST(NValLabelModel, ControlCharacterAsLeadingCharIsIgnored)
{
    NValLabelModel model;
    model.setValue(number("12"));
    ASSERT_TRUE(model.setLeadingChar('$'));
    ASSERT_EQ(model.text(), "$12");
    for (char ch : {'\0', '\t', '\x1f'}) {
        EXPECT_FALSE(model.setLeadingChar(ch));
        EXPECT_EQ(model.LeadingChar(), '$');
        EXPECT_EQ(model.text(), "$12");
    }
    // A byte above 127 is a character of the code page, not a control code.
    EXPECT_TRUE(model.setLeadingChar(static_cast<char>(0xDF)));
    EXPECT_EQ(model.LeadingChar(), static_cast<char>(0xDF));
    // A space as leading character gives no prefix, so the text goes back to "12".
    EXPECT_TRUE(model.setLeadingChar(' '));
    EXPECT_EQ(model.text(), "12");
}

// Each setter formats again and returns whether the text changed, not whether the setting changed.
TEST(NValLabelModel, DisplaySwitchesReformatEvenWhenUnchanged)
{
    NValLabelModel model;
    model.setValue(number("1234567.5"));
    EXPECT_TRUE(model.setPutAComma(false));
    EXPECT_EQ(model.text(), "1234567.5");
    EXPECT_FALSE(model.setPutAComma(false)); // formatted again, same text
    EXPECT_EQ(model.text(), "1234567.5");

    // true because the text changes from "1234567.5" to the empty text of an exact zero.
    EXPECT_TRUE(model.setValue(0));
    EXPECT_EQ(model.text(), "");
    EXPECT_TRUE(model.setZeroDisplay(true));
    EXPECT_EQ(model.text(), "0");
    EXPECT_FALSE(model.setZeroDisplay(true));
    EXPECT_TRUE(model.setZeroDisplay(false));
    EXPECT_EQ(model.text(), "");
}

// setValue returns false when the text stays the same, but the new value is stored anyway.
TEST(NValLabelModel, ValueIsKeptEvenWhenTheTextDoesNotChange)
{
    NValLabelModel model;
    model.setFixDecimal(0);
    EXPECT_TRUE(model.setValue(number("1234567.5")));
    EXPECT_FALSE(model.setValue(number("1234567.6")));
    EXPECT_EQ(model.text(), "1,234,568");
    EXPECT_EQ(model.Value(), number("1234567.6"));

    const Extended third = Extended(1) / Extended(3);
    model.setValue(third);
    EXPECT_EQ(model.text(), "0");
    // The value is kept as given, so a later FixDecimal change formats it again from full
    // precision.
    EXPECT_EQ(model.Value(), third); // never read back from the text
    model.setFixDecimal(-1);
    EXPECT_EQ(model.text(), "0.33333333333333");
}

} // namespace
} // namespace kalvio
