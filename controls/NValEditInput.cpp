// The entry field's keystroke state machine: each accepted key changes the
// number and the entry in progress without the Value setter's corrections,
// each refused one only beeps; the model then shows the result.
#include "controls/NValEditInput.h"

#include "controls/NValEditNumberReader.h"

#include <cmath>
#include <utility>

namespace kalvio {

namespace {

// std::round rounds halves away from zero, 2.5 to 3 and -2.5 to -3; the using-declaration also
// lets a round overload for Extended be found.
Extended roundHalfAway(Extended x)
{
    using std::round;
    return round(x);
}

} // namespace

NValEditInput::NValEditInput(NValEditModel &model) : model_(model)
{
}

void NValEditInput::setHooks(Hooks hooks)
{
    hooks_ = std::move(hooks);
}

void NValEditInput::beep() const
{
    if (hooks_.beep)
        hooks_.beep();
}

// Stores a default entry with the value 0; the minus sign survives only if keepSign is set and a
// minus is already entered.
void NValEditInput::resetEntry(bool keepSign)
{
    NValEditModel::Entry entry;
    entry.minusEntered = keepSign && model_.minusEntered();
    model_.setEntry(entry, 0);
}

void NValEditInput::clearEntry()
{
    resetEntry();
    model_.storeValue(0);
}

// Changes the entry state while keeping the current value.
void NValEditInput::setEntry(const NValEditModel::Entry &entry)
{
    model_.setEntry(entry, model_.Value());
}

// --- keys ------------------------------------------------------------------

void NValEditInput::keyPress(char32_t ch)
{
    // Copy works on a read-only field; paste, cut and undo do nothing there.
    switch (ch) {
    case 3:
        copy();
        return;
    case 22:
    case 24:
    case 26:
        if (model_.readOnly())
            return;
        if (ch == 22)
            paste();
        else if (ch == 24)
            cut();
        else
            undo();
        return;
    default:
        break;
    }
    // Characters other than a minus, a point or a digit are dropped without a beep.
    if (model_.readOnly())
        return;
    if (ch == U'-')
        minusKey();
    else if (ch == U'.')
        pointKey();
    else if (ch >= U'0' && ch <= U'9')
        digit(static_cast<int>(ch - U'0'));
}

void NValEditInput::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    // Typing over a selection starts a new number from 0.
    if (model_.selLength() > 0)
        clearEntry();
    NValEditModel::Entry entry = model_.currentEntry();
    const int oldDigitCount = entry.digitCount;
    const int oldDecimalCount = entry.decimalCount;
    const int maxDigits = model_.MaxDigits();
    const int fixDecimal = model_.FixDecimal();

    Extended value = model_.Value();
    Extended n;
    // Without a point the value is rounded, shifted left and the digit added away from zero: 12
    // with 3 gives 123, -12 with 3 gives -123, and 0 with a minus entered gives -3.
    if (!entry.pointEntered) {
        value = roundHalfAway(value);
        // A lone shown 0 is replaced by the new digit rather than counted as one of the digits.
        if (value == 0 && entry.digitCount == 1)
            entry.digitCount = 0;
        const bool negative = value < 0 || entry.minusEntered;
        n = value * 10;
        n = negative ? Extended(n - d) : Extended(n + d);
    } else {
        // After the point the digit is added at the next decimal place: 1.2 with one decimal and 5
        // gives 0.05 added, 1.25.
        const bool negative = value < 0 || entry.minusEntered;
        ++entry.decimalCount;
        Extended t = d;
        for (int i = 0; i < entry.decimalCount; ++i)
            t = t / 10;
        n = negative ? Extended(value - t) : Extended(value + t);
    }
    if (entry.decimalCount == 1 && value == 0)
        entry.digitCount = 2; // the zero before the point and the new decimal
    else
        ++entry.digitCount;

    bool refused = false;
    // Three limits: all digits at most MaxDigits; without a point, at most MaxDigits minus
    // FixDecimal whole digits; after it, at most FixDecimal decimals. With MaxDigits 5 and
    // FixDecimal 2, a fourth whole digit beeps.
    if (entry.digitCount > maxDigits) {
        entry.digitCount = maxDigits;
        if (entry.pointEntered)
            entry.decimalCount = oldDecimalCount;
        refused = true;
    } else if (!entry.pointEntered && fixDecimal >= 0 && entry.digitCount > maxDigits - fixDecimal) {
        entry.digitCount = maxDigits - fixDecimal;
        refused = true;
    } else if (entry.pointEntered && fixDecimal >= 0 && entry.decimalCount > fixDecimal) {
        entry.decimalCount = fixDecimal;
        entry.digitCount = oldDigitCount;
        refused = true;
    }
    // A refused digit still leaves a number without a point rounded to a whole one.
    model_.setEntry(entry, value);
    if (refused) {
        beep();
        return;
    }
    // Written and read back, which removes the small errors of the divisions by ten.
    model_.storeValue(
        NValEditModel::readEntryText(NValEditModel::entryText(n, entry.digitCount, entry.decimalCount)));
}

void NValEditInput::minusKey()
{
    // The minus key is refused with a beep when negatives are not permitted.
    if (!model_.PrmtNegative()) {
        beep();
        return;
    }
    // Over a selection the value becomes 0 first, so the minus starts a new negative number.
    if (model_.selLength() > 0)
        resetEntry();
    NValEditModel::Entry entry = model_.currentEntry();
    entry.minusEntered = !entry.minusEntered;
    setEntry(entry);
    // The value is negated; for 0 the sign lives only in minusEntered.
    model_.storeValue(-model_.Value());
}

void NValEditInput::pointKey()
{
    NValEditModel::Entry entry = model_.currentEntry();
    // With FixDecimal 0 the point is refused and any point state is dropped.
    if (model_.FixDecimal() == 0) {
        entry.pointEntered = false;
        entry.decimalCount = 0;
        setEntry(entry);
        beep();
        return;
    }
    if (model_.selLength() > 0) {
        resetEntry(true);
        entry = model_.currentEntry();
    }
    // A number that already has MaxDigits digits has no room for a decimal.
    if (entry.digitCount >= model_.MaxDigits()) {
        beep();
        return;
    }
    // A point typed first counts the 0 shown before it.
    if (entry.digitCount == 0)
        entry.digitCount = 1;
    const bool second = entry.pointEntered;
    entry.pointEntered = true;
    setEntry(entry);
    if (second)
        beep(); // the number is shown again all the same
    // The same value is stored again so the text is shown with its point.
    model_.storeValue(model_.Value());
}

void NValEditInput::backspace()
{
    if (model_.readOnly())
        return;
    if (model_.selLength() > 0)
        clearEntry();
    NValEditModel::Entry entry = model_.currentEntry();
    if (entry.digitCount <= 0) {
        clearEntry();
        return;
    }
    // The last character of the entry's text is removed and the rest read back, for example "12.3"
    // becomes "12.", which reads as 12 with no decimals but keeps the point.
    std::string s = NValEditModel::entryText(model_.Value(), entry.digitCount, entry.decimalCount);
    if (!s.empty())
        s.pop_back();
    --entry.digitCount;
    const bool hadDecimals = entry.decimalCount > 0;
    if (hadDecimals) {
        --entry.decimalCount;
    } else {
        entry.decimalCount = 0;
        entry.pointEntered = false;
    }
    const Extended n = s.empty() || s == "-" ? Extended(0) : NValEditModel::readEntryText(s);
    // The sign stays while the number is still negative, so that the text,
    // Value and the next minus key agree.
    if (!hadDecimals)
        entry.minusEntered = n < 0;
    setEntry(entry);
    model_.storeValue(n);
}

void NValEditInput::deleteKey()
{
    if (model_.readOnly())
        return;
    // Without a selection, Delete clears only when DelAllClear is on; otherwise it does nothing.
    if (model_.selLength() > 0 || model_.DelAllClear())
        clearEntry();
}

void NValEditInput::escape()
{
    // Goes back to the value saved at the last focus-in or focus-out.
    if (!model_.readOnly())
        model_.setValue(model_.savedValue());
}

void NValEditInput::home()
{
    model_.selectAll();
}

// --- commands --------------------------------------------------------------

void NValEditInput::paste()
{
    // With no clipboard hook, or no text on the clipboard, the paste sets the value to 0.
    pasteText(hooks_.clipboardText ? hooks_.clipboardText() : std::nullopt);
}

void NValEditInput::pasteText(const std::optional<std::string> &clipboard)
{
    // A copied spreadsheet cell ends in a line end, a web page's figure may
    // carry its unit: neither is part of the number.
    model_.setValue(
        clipboard ? model_.textToValue(NValEditNumberReader::pastedNumber(*clipboard, model_.pasteUnits()))
                  : Extended(0));
}

std::optional<std::string> NValEditInput::cut()
{
    std::optional<std::string> taken = copy();
    clear();
    return taken;
}

std::optional<std::string> NValEditInput::copy()
{
    if (model_.selLength() <= 0)
        return std::nullopt;
    std::string taken = model_.selText();
    if (hooks_.setClipboardText)
        hooks_.setClipboardText(taken);
    return taken;
}

void NValEditInput::clear()
{
    model_.deleteSelection();
    model_.setValue(0);
}

void NValEditInput::undo()
{
    model_.undoLastEdit();
    // The text goes back one edit and is read again as the value.
    model_.setValue(model_.textToValue(model_.text()));
}

void NValEditInput::setTextFromOutside(std::string_view text, bool hasParent)
{
    model_.writeWindowText(text);
    // The text is read as a number only with a parent and when the model's parseSetText allows it;
    // the caret is then put at the end.
    if (hasParent && model_.parseSetText()) {
        model_.setValue(model_.textToValue(model_.text()));
        model_.setSelection(model_.textLength(), 0);
    }
}

// --- focus and mouse -------------------------------------------------------

void NValEditInput::mouseActivate()
{
    model_.setFocusByMouse(true);
}

void NValEditInput::focusIn()
{
    // The value on entry is what Escape returns to.
    model_.setSavedValue(model_.Value());
    // Keyboard focus selects the whole number when AutoSelect is on; mouse focus leaves the
    // selection to the click.
    if (model_.AutoSelect() && !model_.focusByMouse())
        model_.selectAll();
    model_.setFocusByMouse(false);
}

void NValEditInput::focusOut()
{
    model_.setSavedValue(model_.Value());
    model_.setFocusByMouse(false);
    model_.setValue(model_.Value()); // final form: digits counted again, fixed decimals shown
}

void NValEditInput::doubleClick()
{
    model_.setAfterDblClick(true);
}

void NValEditInput::mouseUp()
{
    // Right after a double click the word selection is kept once, and the flag is then cleared.
    if (!model_.afterDblClick()) {
        // Only a selection of the whole number survives the release.
        const int length = model_.textLength();
        const bool wholeText = model_.selStart() == 0 && model_.selLength() == length;
        if (!wholeText)
            model_.setSelection(length, 0);
    }
    model_.setAfterDblClick(false);
}

} // namespace kalvio
