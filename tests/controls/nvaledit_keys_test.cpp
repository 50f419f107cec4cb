// The entry field's keystroke state machine, edit commands, focus and mouse,
// driven through the input handler against a model by scripts of keys with
// the text expected after each.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "NValEditTestSupport.h"

namespace kalvio::test {
namespace {

// One letter per event: digits, "-" and "." are typed; B Backspace, D Delete,
// E Escape, H Home, T focus by Tab, C focus by a click, O focus lost,
// X Ctrl+X, V Ctrl+V, Z Ctrl+Z, R read-only on.
void play(CountingModel &f, char key)
{
    // Letters not listed fall through to keyPress as the character itself.
    NValEditInput &in = f.input;
    switch (key) {
    case 'B':
        in.backspace();
        break;
    case 'D':
        in.deleteKey();
        break;
    case 'E':
        in.escape();
        break;
    case 'H':
        in.home();
        break;
    case 'T':
        in.focusIn();
        break;
    case 'C':
        // The order matters: focusIn sees the mouse flag set by mouseActivate and skips the Tab
        // selection, and mouseUp finishes the click.
        in.mouseActivate();
        in.focusIn();
        in.mouseUp();
        break;
    case 'O':
        in.focusOut();
        break;
    case 'X':
        // 24, 22 and 26 are the control codes of Ctrl+X, Ctrl+V and Ctrl+Z.
        in.keyPress(24);
        break;
    case 'V':
        in.keyPress(22);
        break;
    case 'Z':
        in.keyPress(26);
        break;
    case 'R':
        f.model.setReadOnly(true);
        break;
    default:
        in.keyPress(static_cast<char32_t>(key));
        break;
    }
}

// std::getline drops an empty last field, so one is added when the text ends in "|". For example,
// "0|1|" gives "0", "1" and "". Empty text gives no parts.
std::vector<std::string> split(const std::string &texts)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(texts);
    while (std::getline(in, part, '|'))
        parts.push_back(part);
    if (!texts.empty() && texts.back() == '|')
        parts.emplace_back();
    return parts;
}

// One script: the field's settings, the starting number, the keys, the text after each key, the
// final Value and the beep count.
struct ScriptCase {
    const char *name;
    FieldSettings field;
    const char *initial;
    const char *keys;
    const char *texts; // the text after each key, "|" between them
    const char *value; // Value at the end
    int beeps;
};

class NValEditKeyScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(NValEditKeyScript, TextAfterEachKey)
{
    const ScriptCase &c = GetParam();
    CountingModel f;
    f.load(c.field, decimal(c.initial));
    const std::vector<std::string> expected = split(c.texts);
    const std::string keys = c.keys;
    // There is one expected text per key, which guards against a miscounted script.
    ASSERT_EQ(expected.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        play(f, keys[i]);
        EXPECT_EQ(f.model.text(), expected[i]) << "after key " << i << " '" << keys[i] << "'";
        // After every key the digit count stays within MaxDigits, and the text equals what the
        // model builds from the number it shows.
        EXPECT_LE(f.model.digitCount(), f.model.MaxDigits());
        EXPECT_EQ(f.model.text(), f.model.buildText(f.model.shownValue()));
    }
    EXPECT_EQ(f.model.Value(), decimal(c.value));
    EXPECT_EQ(f.beeps, c.beeps);
}

// clang-format off
const ScriptCase kScripts[] = {
    {"PrincipalOneToSeven", kPrincipal, "0", "T1234567", "0|1|12|123|1,234|12,345|123,456|1,234,567", "1234567", 0},
    {"PrincipalThirteenthDigitPointAndMinusBeep", kPrincipal, "0", "T1234567890123.-", "0|1|12|123|1,234|12,345|123,456|1,234,567|12,345,678|123,456,789|1,234,567,890|12,345,678,901|123,456,789,012|123,456,789,012|123,456,789,012|123,456,789,012", "123456789012", 3},
    {"PrincipalLeadingZerosDoNotCount", kPrincipal, "0", "T0012", "0|0|0|1|12", "12", 0},
    {"RateTwoIntegerDigits", kRate, "0", "T123", "0|1|12|12", "12", 1},
    {"RateThreeDecimals", kRate, "0", "T1.5019", "0|1|1.|1.5|1.50|1.501|1.501", "1.501", 1},
    {"RateFiveDigitsInAll", kRate, "0", "T12.5019", "0|1|12|12.|12.5|12.50|12.501|12.501", "12.501", 1},
    {"RateFixedDecimalsOnLeaving", kRate, "0", "T12.5O", "0|1|12|12.|12.5|12.500", "12.5", 0},
    {"RateSecondPointBeeps", kRate, "0", "T1..", "0|1|1.|1.", "1", 1},
    {"RatePointOnZero", kRate, "0", "T.5", "0|0.|0.5", "0.5", 0},
    {"PeriodsFourthDigitThenBackspace", kPeriods, "0", "T9999B", "0|9|99|999|999|99", "99", 1},
    {"BackspaceThroughAPoint", kFree, "0", "T12.5BBB", "0|1|12|12.|12.5|12.|1|0", "0", 0},
    {"BackspaceOnZeroPoint", kFree, "0", "T0.5BBB", "0|0|0.|0.5|0.|0|0", "0", 0},
    {"DeleteClearsThenEscapeRestores", kPrincipal, "1234", "CDE", "1,234|0|1,234", "1234", 0},
    {"HomeThenDigitReplaces", kPrincipal, "1234", "CH7", "1,234|1,234|7", "7", 0},
    {"ClickKeepsTheNumber", kPrincipal, "1000000", "C5", "1,000,000|10,000,005", "10000005", 0},
    {"TabSelectsSoADigitReplaces", kPrincipal, "1000000", "T5", "1,000,000|5", "5", 0},
    {"MinusOnZeroThenDigit", kFree, "0", "T-5", "0|-0|-5", "-5", 0},
    {"MinusTogglesTheSign", kFree, "0", "T5--", "0|5|-5|5", "5", 0},
    {"PointOverSelectedNegativeKeepsSign", kFree, "-7", "T.5", "-7|-0.|-0.5", "-0.5", 0},
    {"MinusOverSelectionStartsNegative", kFree, "42", "T-3", "42|-0|-3", "-3", 0},
    // Backspace keeps the sign of a number that stays negative, so that the
    // minus key then turns text and Value positive together.
    {"BackspaceKeepsTheSignOfANegative", kFree, "0", "T-12B-", "0|-0|-1|-12|-1|1", "1", 0},
    {"BackspaceToTheLoneMinus", kFree, "0", "T-5B", "0|-0|-5|0", "0", 0},
    {"BackspaceNegativeDecimal", kFree, "0", "T-.5BB", "0|-0|-0.|-0.5|-0.|0", "0", 0},
    {"ReadOnlyIgnoresEditing", kPrincipal, "5", "RC1BDX-.E", "5|5|5|5|5|5|5|5|5", "5", 0},
    {"HiddenDecimalsRoundedBeforeTyping", kPeriods, "12.5", "C4", "13|134", "134", 0},
    // A refused digit leaves the text, yet the number has become whole.
    {"RefusedDigitStillRoundsHiddenDecimals", kPeriods, "123.4", "C4", "123|123", "123", 1},
    // The carry of the shown rounding is a digit: no thirteenth digit after it.
    {"CarriedDigitCountsTowardsMaxDigits", kPrincipal, "99999.6", "C1234567", "100,000|1,000,001|10,000,012|100,000,123|1,000,001,234|10,000,012,345|100,000,123,456|100,000,123,456", "100000123456", 1},
    {"CarriedDigitAfterBackspace", {3, -1, true}, "9.996", "CBBB1234", "10.0|10.|1|0|1|12|123|123", "123", 1},
    {"EscapeBringsBackTheFocusTimeNumber", kPrincipal, "77", "T123E", "77|1|12|123|77", "77", 0},
    {"FocusLostGivesFinalForm", kFree, "0", "T12.O", "0|1|12|12.|12", "12", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scripts, NValEditKeyScript, ::testing::ValuesIn(kScripts),
                         [](const auto &info) { return std::string(info.param.name); });

// Typed trailing zeros count as digits even though they add nothing to Value: "12.50" is 4 digits
// and 2 decimals, with Value 12.5.
TEST(NValEditKeyState, TypedTrailingZerosCountAsDigits)
{
    CountingModel f;
    f.load(kRate);
    for (char ch : std::string("12.50"))
        f.input.keyPress(static_cast<char32_t>(ch));
    EXPECT_EQ(f.model.digitCount(), 4);
    EXPECT_EQ(f.model.decimalCount(), 2);
    EXPECT_EQ(f.model.Value(), decimal("12.5"));
}

TEST(NValEditKeyState, DecimalPointWithoutDecimalsBeepsAndForgetsThePoint)
{
    CountingModel f;
    f.load(kPrincipal, 12);
    // The principal field has no decimals, so the point beeps and is not recorded.
    f.input.pointKey();
    EXPECT_EQ(f.beeps, 1);
    EXPECT_FALSE(f.model.pointEntered());
    EXPECT_EQ(f.model.text(), "12");
}

TEST(NValEditKeyState, OtherCharactersSwallowedSilently)
{
    CountingModel f;
    f.load(kPrincipal, 12);
    // Control characters such as backspace, return, escape and tab, passed as characters, do
    // nothing. A full-width digit is not typed either. None of them beeps or sends a change.
    for (char32_t ch : {U'a', U' ', U'+', U',', U'\b', U'\r', U'\x1b', U'\t', U'\x01', U'\x19', U'１'})
        f.input.keyPress(ch);
    EXPECT_EQ(f.model.text(), "12");
    EXPECT_EQ(f.beeps, 0);
    EXPECT_EQ(f.changes, 0);
}

TEST(NValEditKeyState, DeleteWithoutDelAllClearNeedsASelection)
{
    CountingModel f;
    // With no settings loaded and nothing selected, Delete leaves the number alone.
    f.model.setValue(5);
    f.input.deleteKey();
    EXPECT_EQ(f.model.Value(), 5);
    // Home selects the whole text, and then Delete clears it.
    f.input.home();
    f.input.deleteKey();
    EXPECT_EQ(f.model.Value(), 0);
}

TEST(NValEditKeyState, EachTypedDigitIsOneChange)
{
    CountingModel f;
    f.load(kPrincipal);
    f.input.focusIn();
    for (char ch : std::string("1234"))
        f.input.keyPress(static_cast<char32_t>(ch));
    // Four digits give exactly four changes.
    EXPECT_EQ(f.changes, 4);
}

// A clipboard of std::nullopt means no text is available.
struct PasteCase {
    const char *name;
    FieldSettings field;
    std::optional<std::string> clipboard;
    const char *value;
    const char *text;
};

class NValEditPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(NValEditPaste, ReplacesTheWholeNumber)
{
    const PasteCase &c = GetParam();
    CountingModel f;
    // Every field starts at 42, so a paste that cannot be read shows as 0 instead of leaving 42.
    f.load(c.field, 42);
    f.clipboard = c.clipboard;
    // 22 is the control code of Ctrl+V.
    f.input.keyPress(22);
    EXPECT_EQ(f.model.Value(), decimal(c.value));
    EXPECT_EQ(f.model.text(), c.text);
    EXPECT_EQ(f.beeps, 0);
}

// Each row follows the paste path. The last row shows a value over the rate field's limit being
// cut to its largest number, 99.999.
const PasteCase kPastes[] = {
    {"Grouped", kPrincipal, "1,234,567", "1234567", "1,234,567"},
    {"FullWidthDigits", kPrincipal, "１２３", "123", "123"},
    {"FullWidthGrouped", kPrincipal, "１，０００，０００", "1000000", "1,000,000"},
    {"YenSign", kPrincipal, "¥1,000", "1000", "1,000"},
    {"FullWidthYenSign", kPrincipal, "￥1,000", "1000", "1,000"},
    {"BackslashAsYen", kPrincipal, "\\1,000", "1000", "1,000"},
    {"BadGrouping", kPrincipal, "12,34", "0", "0"},
    {"Letters", kPrincipal, "12a", "0", "0"},
    {"EmptyClipboard", kPrincipal, std::nullopt, "0", "0"},
    {"HalfRoundedInTheText", kPeriods, "12.5", "12.5", "13"},
    {"NegativeLosesSignWithoutPrmtNegative", kPrincipal, "-5", "5", "5"},
    {"OwnNegativeTextReadsBack", kFree, "-123,456", "-123456", "-123,456"},
    {"TooLargeCut", kRate, "123.4567", "99.999", "99.999"},
};

INSTANTIATE_TEST_SUITE_P(Clipboard, NValEditPaste, ::testing::ValuesIn(kPastes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NValEditCommands, PasteInReadOnlySwallowed)
{
    CountingModel f;
    f.load(kPrincipal, 42);
    f.clipboard = "7";
    f.model.setReadOnly(true);
    // In read-only mode the paste is ignored and 42 stays.
    f.input.keyPress(22);
    EXPECT_EQ(f.model.Value(), 42);
}

TEST(NValEditCommands, CutPutsTheShownCharactersOnTheClipboard)
{
    CountingModel f;
    f.load(kPrincipal, 1234567);
    // Characters 2 to 6 of "1,234,567".
    f.model.setSelection(2, 5); // "234,5"
    f.input.keyPress(24);
    EXPECT_EQ(f.clipboard, "234,5");
    EXPECT_EQ(f.model.Value(), 0);
    EXPECT_EQ(f.model.text(), "0");
}

TEST(NValEditCommands, CutWithNothingSelectedLeavesTheClipboard)
{
    CountingModel f;
    f.load(kPrincipal, 99);
    f.clipboard = "old";
    // With nothing selected, cut returns std::nullopt and leaves the clipboard alone, yet the
    // field is still cleared to 0.
    EXPECT_EQ(f.input.cut(), std::nullopt);
    EXPECT_EQ(f.clipboard, "old");
    EXPECT_EQ(f.model.Value(), 0);
}

TEST(NValEditCommands, CopyInReadOnly)
{
    CountingModel f;
    f.load(kPrincipal, 1234);
    f.model.setReadOnly(true);
    f.input.home();
    // 3 is the control code of Ctrl+C. Home first selects the whole text.
    f.input.keyPress(3);
    EXPECT_EQ(f.clipboard, "1,234");
    EXPECT_EQ(f.model.Value(), 1234);
}

TEST(NValEditCommands, ClearEmptiesTheField)
{
    CountingModel f;
    f.load(kPrincipal, 1234);
    f.model.selectAll();
    f.input.clear();
    EXPECT_EQ(f.model.Value(), 0);
    EXPECT_EQ(f.model.text(), "0");
    // After a clear there is nothing left to undo.
    EXPECT_FALSE(f.model.canUndo());
}

// With a blank zero the cleared text equals what the field shows for 0, so
// the edit window's undo buffer survives and undo brings the number back.
TEST(NValEditCommands, UndoAfterCutOfABlankZeroField)
{
    // The field starts with no settings loaded, so a zero shows as empty text.
    CountingModel f;
    f.model.setValue(5);
    f.model.selectAll();
    f.input.cut();
    EXPECT_EQ(f.model.text(), "");
    ASSERT_TRUE(f.model.canUndo());
    f.input.undo();
    EXPECT_EQ(f.model.text(), "5");
    EXPECT_EQ(f.model.Value(), 5);
}

TEST(NValEditCommands, UndoReadsTheShownText)
{
    CountingModel f;
    f.load(kFree, decimal("12.345"));
    // The fixed decimals are turned off before undo. Value stays 12.345, read back from the shown
    // text.
    f.model.setFixDecimal(-1);
    f.input.keyPress(26);
    EXPECT_EQ(f.model.Value(), decimal("12.345"));
}

TEST(NValEditSetText, FromOutsideReadAsANumber)
{
    CountingModel f;
    f.load(kPrincipal, 5);
    f.input.setTextFromOutside("１，２３４");
    EXPECT_EQ(f.model.Value(), 1234);
    EXPECT_EQ(f.model.text(), "1,234");
    // 5 puts the caret at the end of "1,234".
    EXPECT_EQ(f.model.selStart(), 5);
    f.input.setTextFromOutside("abc");
    EXPECT_EQ(f.model.Value(), 0);
    EXPECT_EQ(f.model.text(), "0");
}

TEST(NValEditSetText, KeptAsTextBeforeTheFirstShow)
{
    // A bare model that has never been loaded or shown keeps the text as it is and leaves Value at
    // 0.
    NValEditModel m;
    NValEditInput input(m);
    input.setTextFromOutside("abc");
    EXPECT_EQ(m.text(), "abc");
    EXPECT_EQ(m.Value(), 0);
}

TEST(NValEditSetText, KeptAsTextWithoutAParentWindow)
{
    CountingModel f;
    f.load(kPrincipal, 5);
    // The false argument stands for having no parent window. The text is kept as it is and Value
    // is not changed.
    f.input.setTextFromOutside("12", false);
    EXPECT_EQ(f.model.text(), "12");
    EXPECT_EQ(f.model.Value(), 5);
}

TEST(NValEditFocus, TabSelectsClickDoesNot)
{
    CountingModel f;
    f.load(kPrincipal, 1234);
    // Focus by Tab selects all 5 characters of "1,234".
    f.input.focusIn();
    EXPECT_EQ(f.model.selStart(), 0);
    EXPECT_EQ(f.model.selLength(), 5);
    f.input.focusOut();
    EXPECT_EQ(f.model.selLength(), 0);
    // mouseActivate sets the mouse flag. The following focusIn clears it and selects nothing.
    f.input.mouseActivate();
    EXPECT_TRUE(f.model.focusByMouse());
    f.input.focusIn();
    EXPECT_FALSE(f.model.focusByMouse());
    EXPECT_EQ(f.model.selLength(), 0);
}

TEST(NValEditFocus, NoAutoSelect)
{
    CountingModel f;
    f.load(kPrincipal, 1234);
    f.model.setAutoSelect(false);
    f.input.focusIn();
    EXPECT_EQ(f.model.selLength(), 0);
}

TEST(NValEditMouse, ReleaseKeepsOnlyAWholeSelection)
{
    CountingModel f;
    f.load(kPrincipal, 1234567);
    // clang-format off
    const struct {
        // Each case is a selection before the release and the selection expected after it. Only 0
        // with length 9, the whole of "1,234,567", is kept. A partial selection, or no selection
        // at all, becomes the caret at 9.
        int start, length, afterStart, afterLength;
    } cases[] = {
        {2, 3, 9, 0},
        {0, 9, 0, 9},
        {4, 0, 9, 0},
        {0, 8, 9, 0},
    };
    // clang-format on
    for (const auto &c : cases) {
        f.model.setSelection(c.start, c.length);
        f.input.mouseUp();
        EXPECT_EQ(f.model.selStart(), c.afterStart) << c.start << "+" << c.length;
        EXPECT_EQ(f.model.selLength(), c.afterLength) << c.start << "+" << c.length;
    }
}

TEST(NValEditMouse, DoubleClickSelectionSurvivesItsRelease)
{
    CountingModel f;
    f.load(kPrincipal, 1234567);
    f.model.setSelection(2, 3);
    // A double-click makes the next mouseUp keep even a partial selection.
    f.input.doubleClick();
    f.input.mouseUp();
    EXPECT_EQ(f.model.selStart(), 2);
    EXPECT_EQ(f.model.selLength(), 3);
    EXPECT_FALSE(f.model.afterDblClick());
    // Typing over a partial selection replaces the whole number.
    f.input.keyPress(U'8'); // typing over a partial selection replaces the whole number
    EXPECT_EQ(f.model.text(), "8");
}

} // namespace
} // namespace kalvio::test
