// The entry field's number model: the Value setter's corrections, the shown
// text, the other property setters, the negative-number colour, loading and
// the change notification.
#include <gtest/gtest.h>

#include "NValEditTestSupport.h"

namespace kalvio::test {
namespace {

// Each case gives the assigned value, what Value() then keeps, and the shown text. digitCount and
// decimalCount count the shown digits, so "3.000" gives 4 and 3, and a shown lone zero ("0" or
// "-0") counts none.
struct SetterCase {
    const char *name;
    FieldSettings field;
    const char *assigned;
    const char *stored;
    const char *text;
    int digitCount;
    int decimalCount;
};

class NValEditValueSetter : public ::testing::TestWithParam<SetterCase> {};

TEST_P(NValEditValueSetter, StoresCorrectsAndShows)
{
    const SetterCase &c = GetParam();
    CountingModel f;
    // load(c.field) fixes the digit and decimal settings before the assignment, because the
    // corrections depend on them.
    f.load(c.field);
    f.model.setValue(decimal(c.assigned));
    EXPECT_EQ(f.model.Value(), decimal(c.stored));
    EXPECT_EQ(f.model.text(), c.text);
    EXPECT_EQ(f.model.digitCount(), c.digitCount);
    EXPECT_EQ(f.model.decimalCount(), c.decimalCount);
    // pointEntered must be true exactly when decimals are shown.
    EXPECT_EQ(f.model.pointEntered(), c.decimalCount > 0);
    // The text is rebuilt from shownValue(), not from Value(). Stored 0.3 in kPeriods keeps 0.3
    // but shows "0".
    EXPECT_EQ(f.model.text(), f.model.buildText(f.model.shownValue()));
    // Corrections made through setValue never beep.
    EXPECT_EQ(f.beeps, 0);
}

// Too large values are cut, not rounded. On kPrincipal's twelve whole digits, 999999999999.4 keeps
// only 999999999999. kRate's limit is 100 - 0.001, so 99.9995 is stored as 99.999. In
// "CutAtThePointLeavesAWholeNumber", nine integer digits fill kFree's nine, so no decimal is
// shown: the stored 123456789.5 shows rounded as "123,456,790".
const SetterCase kSetterCases[] = {
    {"TooLargeCutToTwelveNines", kPrincipal, "1e15", "999999999999", "999,999,999,999", 12, 0},
    {"JustAboveTheLimitCutToo", kPrincipal, "999999999999.4", "999999999999", "999,999,999,999", 12, 0},
    {"NegativeWithoutPrmtNegativeLosesSign", kPrincipal, "-5", "5", "5", 1, 0},
    {"NegativeWithDecimals", kFree, "-1234.5", "-1234.5", "-1,234.5", 5, 1},
    {"OneMillion", kPrincipal, "1000000", "1000000", "1,000,000", 7, 0},
    {"RateShowsFixedDecimals", kRate, "3", "3", "3.000", 4, 3},
    {"PeriodsZero", kPeriods, "0", "0", "0", 0, 0},
    {"BelowZeroLimitKeptButShownAsZero", kPeriods, "0.3", "0.3", "0", 0, 0},
    {"RateBelowZeroLimit", kRate, "0.0004", "0.0004", "0", 0, 0},
    {"RateAtZeroLimitRoundsUp", kRate, "0.0005", "0.0005", "0.001", 4, 3},
    {"TinyNegativeShowsMinusBeforeZero", kFree, "-0.000000004", "-0.000000004", "-0", 0, 0},
    {"FixedDecimalsRoundTheLastShown", kRate, "3.14159", "3.14159", "3.142", 4, 3},
    {"FreeDecimalsCutToMaxDigits", {5, -1, true}, "3.14159", "3.14159", "3.1416", 5, 4},
    {"CutAtThePointLeavesAWholeNumber", kFree, "123456789.5", "123456789.5", "123,456,790", 9, 0},
    {"RateAboveLimitCut", kRate, "99.9995", "99.999", "99.999", 5, 3},
    {"SmallFreeDecimal", kFree, "0.5", "0.5", "0.5", 2, 1},
    // Rounding that carries into a new integer digit counts that digit.
    {"CarryIntoANewDigitCounts", kPrincipal, "99999.6", "99999.6", "100,000", 6, 0},
    {"CarryWithFixedDecimals", kRate, "9.9996", "9.9996", "10.000", 5, 3},
    {"CarryTakesAFreeDecimal", {3, -1, true}, "9.996", "9.996", "10.0", 3, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, NValEditValueSetter, ::testing::ValuesIn(kSetterCases),
                         [](const auto &info) { return std::string(info.param.name); });

// NaN replaces the loaded 7 with zero instead of being kept.
TEST(NValEditValueSetter, NotANumberGivesZero)
{
    CountingModel f;
    f.load(kPrincipal, 7);
    f.model.setValue(std::numeric_limits<Extended>::quiet_NaN());
    EXPECT_EQ(f.model.Value(), 0);
    EXPECT_EQ(f.model.text(), "0");
}

// Negative infinity keeps its sign and is cut to kFree's nine-digit limit.
TEST(NValEditValueSetter, InfinityIsCutToTheLargestNumber)
{
    CountingModel f;
    f.load(kFree);
    f.model.setValue(-std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(f.model.Value(), decimal("-999999999"));
    EXPECT_EQ(f.model.text(), "-999,999,999");
}

// Every digit and decimal split: a too large number shows all nines, and the
// nines typed by hand read back within the limit.
TEST(NValEditValueSetter, MaxMagnitudeForEverySplit)
{
    // m covers every accepted MaxDigits value, and fix runs from -1 (free decimals) to m-1, which
    // always leaves one integer digit.
    for (int m = 1; m <= 15; ++m) {
        for (int fix = -1; fix < m; ++fix) {
            CountingModel f;
            f.load({m, fix, true});
            f.model.setValue(decimal("1e300"));
            // With free decimals or none, all m digits are integers. For example, m=5 with fix=2
            // gives "999.99".
            const int integers = fix <= 0 ? m : m - fix;
            std::string nines(static_cast<std::size_t>(integers), '9');
            if (fix > 0)
                nines += "." + std::string(static_cast<std::size_t>(fix), '9');
            EXPECT_EQ(f.model.Value(), f.model.maxMagnitude()) << m << " " << fix;
            // Nines typed by hand must not exceed the limit, or they would be cut on reading back.
            EXPECT_LE(decimal(nines.c_str()), f.model.maxMagnitude()) << m << " " << fix;
            // With free decimals the largest value shows no decimal part. For example, m=3 with
            // fix=-1 gives "999".
            EXPECT_EQ(formatFixed(f.model.Value(), 0, fix < 0 ? 0 : fix, false), nines) << m << " " << fix;
            EXPECT_EQ(f.model.digitCount(), m);
        }
    }
}

// kFree's finest decimal is 1e-8, so its zero limit is 5e-9. kRate has three decimals, which gives
// 5e-4, and five digits, which gives a largest value of 99.999.
TEST(NValEditValueSetter, ZeroLimitIsHalfTheFinestDecimal)
{
    CountingModel f;
    f.load(kFree);
    EXPECT_EQ(f.model.zeroLimit(), decimal("5e-9"));
    f.load(kRate);
    EXPECT_EQ(f.model.zeroLimit(), decimal("5e-4"));
    EXPECT_EQ(f.model.maxMagnitude(), decimal("100") - decimal("0.001"));
}

TEST(NValEditShowValue, BlankZeroAndLeadingCharacter)
{
    // A plain model, not loaded through CountingModel, shows zero as empty text until
    // setZeroDisplay(true). The leading character goes before the minus sign.
    NValEditModel m;
    m.setLeadingChar('$');
    m.setValue(0);
    EXPECT_EQ(m.text(), "");
    m.setValue(5);
    EXPECT_EQ(m.text(), "$5");
    m.setValue(-1200);
    EXPECT_EQ(m.text(), "$-1,200");
    m.setValue(decimal("0.3"));
    EXPECT_EQ(m.text(), "$0.3");
    m.setZeroDisplay(true);
    m.setValue(0);
    EXPECT_EQ(m.text(), "$0");
}

// Blank zero goes by the shown value: 0.3 with no decimals shows as zero and so blank, while
// Value() keeps 0.3.
TEST(NValEditShowValue, BlankZeroWithFixedDecimals)
{
    NValEditModel m;
    m.setFixDecimal(0);
    m.setValue(decimal("0.3"));
    EXPECT_EQ(m.text(), "");
    EXPECT_EQ(m.Value(), decimal("0.3"));
}

TEST(NValEditShowValue, WithoutSeparators)
{
    NValEditModel m;
    m.setPutAComma(false);
    m.setValue(1234567);
    EXPECT_EQ(m.text(), "1234567");
}

TEST(NValEditShowValue, CaretAtTheEnd)
{
    CountingModel f;
    f.load(kPrincipal, 1234);
    f.model.selectAll();
    f.model.setValue(56789);
    // After setValue the selection is dropped and the caret ends after "56,789", which is 6
    // characters.
    EXPECT_EQ(f.model.selStart(), 6);
    EXPECT_EQ(f.model.selLength(), 0);
}

// setFixDecimal cuts toward zero, so -3.149 becomes -3.14 and not -3.15. A whole number gains
// zeros, as in "7.00".
TEST(NValEditProperties, FixDecimalCutsInsteadOfRounding)
{
    const struct {
        const char *held;
        const char *stored;
        const char *text;
    } cases[] = {{"3.14159", "3.14", "3.14"},
                 {"3.149", "3.14", "3.14"},
                 {"-3.149", "-3.14", "-3.14"},
                 {"7", "7", "7.00"}};
    for (const auto &c : cases) {
        CountingModel f;
        f.load(kFree, decimal(c.held));
        f.model.setFixDecimal(2);
        EXPECT_EQ(f.model.Value(), decimal(c.stored)) << c.held;
        EXPECT_EQ(f.model.text(), c.text) << c.held;
    }
}

TEST(NValEditProperties, FixDecimalZeroCutsToTheWholeNumber)
{
    CountingModel f;
    f.load(kFree, decimal("12.9"));
    f.model.setFixDecimal(0);
    EXPECT_EQ(f.model.Value(), 12);
    EXPECT_EQ(f.model.text(), "12");
}

// Switching to free decimals leaves the text as it is. Only the next setValue rebuilds it.
TEST(NValEditProperties, FreeDecimalsWaitForTheNextValue)
{
    CountingModel f;
    f.load(kRate, 3);
    f.model.setFixDecimal(-1);
    EXPECT_EQ(f.model.text(), "3.000");
    f.model.setValue(3);
    EXPECT_EQ(f.model.text(), "3");
}

// FixDecimal is brought into the range -1 to 8: 12 becomes 8 and -5 becomes -1.
TEST(NValEditProperties, FixDecimalBroughtIntoRange)
{
    NValEditModel m;
    m.setFixDecimal(12);
    EXPECT_EQ(m.FixDecimal(), 8);
    m.setFixDecimal(-5);
    EXPECT_EQ(m.FixDecimal(), -1);
}

TEST(NValEditProperties, InvalidMaxDigitsIgnored)
{
    CountingModel f;
    f.load(kRate);
    // 0, -1 and 16 lie outside 1 to 15. 3 and 2 would leave no integer digit beside kRate's three
    // fixed decimals. Each of these is refused and 5 stays.
    for (int digits : {0, -1, 16, 3, 2})
        f.model.setMaxDigits(digits);
    EXPECT_EQ(f.model.MaxDigits(), 5);
    f.model.setMaxDigits(4);
    EXPECT_EQ(f.model.MaxDigits(), 4);
}

TEST(NValEditProperties, SmallerMaxDigitsCutsTheNumber)
{
    CountingModel f;
    f.load(kFree, 12345);
    f.model.setMaxDigits(3);
    EXPECT_EQ(f.model.Value(), 999);
    EXPECT_EQ(f.model.text(), "999");
    // The cut is lasting: raising the limit again does not bring back 12345.
    f.model.setMaxDigits(9);
    EXPECT_EQ(f.model.Value(), 999);
}

TEST(NValEditProperties, FixedDecimalsCountAsDigits)
{
    CountingModel f;
    f.load(kRate, 12); // "12.000": five digits
    // A limit of four leaves one integer digit beside three fixed decimals, so the largest value
    // is 9.999.
    f.model.setMaxDigits(4);
    EXPECT_EQ(f.model.Value(), decimal("9.999"));
}

// An entry longer than a new, smaller limit is put into its final form.
TEST(NValEditProperties, SmallerMaxDigitsEndsALongerEntry)
{
    CountingModel f;
    f.load(kFree);
    for (char ch : std::string("0.50"))
        f.input.keyPress(static_cast<char32_t>(ch));
    // The typed "0.50" counts three digits: 0, 5 and the trailing 0. Cutting to two drops the
    // trailing zero.
    EXPECT_EQ(f.model.digitCount(), 3);
    f.model.setMaxDigits(2);
    EXPECT_EQ(f.model.digitCount(), 2);
    EXPECT_EQ(f.model.text(), "0.5");
}

TEST(NValEditProperties, PrmtNegativeOffMakesThePositive)
{
    // Turning negatives off flips the sign instead of clamping the value to zero.
    CountingModel f;
    f.load(kFree, -5);
    f.model.setPrmtNegative(false);
    EXPECT_EQ(f.model.Value(), 5);
    EXPECT_EQ(f.model.text(), "5");
}

// A lone minus typed on a zero must not survive PrmtNegative going off, or
// the next digit would make a negative number.
TEST(NValEditProperties, PrmtNegativeOffDropsALoneMinus)
{
    CountingModel f;
    f.load(kFree);
    f.input.minusKey();
    EXPECT_EQ(f.model.text(), "-0");
    f.model.setPrmtNegative(false);
    EXPECT_EQ(f.model.text(), "0");
    f.input.digit(5);
    EXPECT_EQ(f.model.Value(), 5);
}

TEST(NValEditProperties, LeadingCharBelowSpaceIsNone)
{
    // Characters below the space are stored as ' ', which shows no leading character. A backslash
    // is kept and shown as it is.
    NValEditModel m;
    m.setLeadingChar('\x01');
    EXPECT_EQ(m.LeadingChar(), ' ');
    m.setLeadingChar('\\');
    m.setValue(5);
    EXPECT_EQ(m.text(), "\\5");
}

constexpr NValEditModel::Color kRed = 0xFFFF0000u;
constexpr NValEditModel::Color kBlue = 0xFF0000FFu;
// The normal colour starts as kWindowText, which is what a non-negative value shows.
constexpr NValEditModel::Color kBlack = NValEditModel::kWindowText;

// The hook is installed before load, so every colour the model pushes afterwards is recorded in
// applied.
struct ColourModel : CountingModel {
    std::vector<NValEditModel::Color> applied;
    ColourModel()
    {
        NValEditModel::Hooks hooks;
        hooks.fontColor = [this](NValEditModel::Color c) { applied.push_back(c); };
        model.setHooks(std::move(hooks));
        load(kFree);
    }
};

TEST(NValEditFontColour, NegativeNumbersInMinusColor)
{
    ColourModel f;
    f.model.setMinusColor(kRed);
    f.model.setValue(decimal("-1234.5"));
    EXPECT_EQ(f.model.text(), "-1,234.5");
    EXPECT_EQ(f.model.fontColor(), kRed);
    f.model.setValue(7);
    EXPECT_EQ(f.model.fontColor(), kBlack);
    // The hook fires only when the colour changes: once to red, once back. The second value, 7,
    // needs a change back, and nothing else is pushed.
    EXPECT_EQ(f.applied, (std::vector<NValEditModel::Color>{kRed, kBlack}));
    // colorUpdating is false again once the model's own colour change has finished.
    EXPECT_FALSE(f.model.colorUpdating());
}

TEST(NValEditFontColour, LoneMinusSignShowsInMinusColor)
{
    ColourModel f;
    f.model.setMinusColor(kRed);
    f.input.minusKey();
    EXPECT_EQ(f.model.fontColor(), kRed);
}

// With no minus colour set, the minus colour equals the normal one and follows a font change. A
// negative value then needs no colour change, so the hook is never called.
TEST(NValEditFontColour, EqualColoursFollowTheFont)
{
    ColourModel f;
    f.model.fontColorChanged(kBlue);
    EXPECT_EQ(f.model.normalColor(), kBlue);
    EXPECT_EQ(f.model.MinusColor(), kBlue);
    f.model.setValue(-3);
    EXPECT_EQ(f.model.fontColor(), kBlue);
    EXPECT_TRUE(f.applied.empty());
}

// A font colour set from outside while red shows is taken as the new normal colour. Red stays
// until the value turns positive.
TEST(NValEditFontColour, NewFontColourWhileNegativeBecomesTheNormalColour)
{
    ColourModel f;
    f.model.setMinusColor(kRed);
    f.model.setValue(-3);
    f.model.fontColorChanged(kBlue); // from outside, while the number shows red
    EXPECT_EQ(f.model.fontColor(), kRed);
    EXPECT_EQ(f.model.normalColor(), kBlue);
    EXPECT_FALSE(f.model.colorUpdating());
    f.model.setValue(5);
    EXPECT_EQ(f.model.fontColor(), kBlue);
}

TEST(NValEditFontColour, NewFontColourWhilePositive)
{
    ColourModel f;
    f.model.setMinusColor(kRed);
    f.model.setValue(5);
    f.model.fontColorChanged(kBlue);
    EXPECT_EQ(f.model.normalColor(), kBlue);
    EXPECT_EQ(f.model.MinusColor(), kRed);
    f.model.setValue(-5);
    EXPECT_EQ(f.model.fontColor(), kRed);
}

// Between beginLoading and loaded, setters keep their values but build no text. loaded() shows the
// text, keeps the value as savedValue, and sends no change.
TEST(NValEditLoading, NothingShownAndNoChangeUntilLoaded)
{
    CountingModel f;
    f.model.beginLoading();
    f.model.setMaxDigits(12);
    f.model.setFixDecimal(0);
    f.model.setZeroDisplay(true);
    f.model.setValue(1234);
    EXPECT_EQ(f.model.text(), "");
    f.model.loaded();
    EXPECT_EQ(f.model.text(), "1,234");
    EXPECT_EQ(f.changes, 0);
    EXPECT_EQ(f.model.savedValue(), 1234);
    EXPECT_TRUE(f.model.parseSetText());
}

// A change is counted only when the shown text differs. On kPrincipal, 5.2 shows "5", the same as
// before.
TEST(NValEditChange, OnlyOnRealTextChanges)
{
    CountingModel f;
    f.load(kPrincipal, 5);
    f.model.setValue(5);
    EXPECT_EQ(f.changes, 0);
    f.model.setValue(decimal("5.2")); // shows 5 again
    EXPECT_EQ(f.changes, 0);
    f.model.setValue(6);
    EXPECT_EQ(f.changes, 1);
    EXPECT_TRUE(f.model.modified());
}

// Loading again freezes the text at "5" until loaded(), and no change is sent.
TEST(NValEditChange, NoneWhileLoadingAgain)
{
    CountingModel f;
    f.load(kPrincipal, 5);
    f.model.beginLoading();
    f.model.setValue(8);
    EXPECT_EQ(f.model.text(), "5");
    f.model.loaded();
    EXPECT_EQ(f.model.text(), "8");
    EXPECT_EQ(f.changes, 0);
}

} // namespace
} // namespace kalvio::test
