// The value logic of the numeric entry field, free of any widget: the
// properties and their run-time corrections, the Value setter, the shown text,
// reading text as a number, the font colour, and the state of the entry in
// progress that the keystroke handling (NValEditInput) works on.  The widget
// and kalvio-cli's amount fields both use it; the keys, edit commands, focus
// and mouse live in NValEditInput.
//
// The model keeps its own copy of what the edit window holds: the text, the
// selection (start and length in characters of the text), the undo buffer and
// the font colour. A widget mirrors these and reports the user's mouse
// selections back through setSelection().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/Extended.h"

namespace kalvio {

class NValEditModel {
public:
    // 0xAARRGGBB.
    using Color = std::uint32_t;
    static constexpr Color kWindowText = 0xFF000000u;

    // What the model needs from its surroundings; every hook may be left empty.
    struct Hooks {
        std::function<void()> changed;        // OnChange: the shown text really changed
        std::function<void(Color)> fontColor; // the model changes the font colour itself
    };

    // The entry in progress: what typing has built so far, beyond the number.
    struct Entry {
        int digitCount = 0;
        int decimalCount = 0;
        bool pointEntered = false;
        bool minusEntered = false;
    };

    NValEditModel();
    // windowText: the ordinary font colour, taken as the normal and the minus colour.
    explicit NValEditModel(Color windowText);

    void setHooks(Hooks hooks);

    int MaxDigits() const { return maxDigits_; }
    void setMaxDigits(int digits);
    bool PrmtNegative() const { return prmtNegative_; }
    void setPrmtNegative(bool allowed);
    int FixDecimal() const { return fixDecimal_; }
    void setFixDecimal(int decimals);
    bool DelAllClear() const { return delAllClear_; }
    void setDelAllClear(bool on) { delAllClear_ = on; }
    char LeadingChar() const { return leadingChar_; }
    void setLeadingChar(char ch);
    bool ZeroDisplay() const { return zeroDisplay_; }
    void setZeroDisplay(bool on);
    // The units a pasted number may end in ("円"; "%", "％"), UTF-8; one is
    // dropped before the pasted text is read.
    const std::vector<std::string> &pasteUnits() const { return pasteUnits_; }
    void setPasteUnits(std::vector<std::string> units) { pasteUnits_ = std::move(units); }
    Extended Value() const { return value_; }
    void setValue(Extended value); // the Value setter, with its corrections
    bool PutAComma() const { return putAComma_; }
    void setPutAComma(bool on);
    bool EnterNext() const { return enterNext_; }
    void setEnterNext(bool on) { enterNext_ = on; }
    bool ArrowNext() const { return arrowNext_; }
    void setArrowNext(bool on) { arrowNext_ = on; }
    Color MinusColor() const { return minusColor_; }
    void setMinusColor(Color color);

    // Properties of the edit window itself.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    bool AutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }
    bool modified() const { return modified_; }
    void setModified(bool on) { modified_ = on; }

    // Stored-settings reading: the setters run, nothing is shown, no change fires.
    void beginLoading() { loading_ = true; }
    void loaded();
    bool loading() const { return loading_; }

    // The text the field shows (UTF-8).
    const std::string &text() const { return text_; }

    // Reads a text (UTF-8, full-width forms allowed) as the field reads
    // pasted text; 0 when it is not a number.
    Extended textToValue(std::string_view text) const;
    // The same reading, telling "not a number" (nullopt) apart from a zero.
    std::optional<Extended> readNumber(std::string_view text) const;

    // The largest magnitude and the smallest non-zero magnitude the current
    // MaxDigits and FixDecimal allow.
    Extended maxMagnitude() const { return maxMagnitude_; }
    Extended zeroLimit() const { return zeroLimit_; }
    // The text ShowValue builds for x from the current state, without showing it.
    std::string buildText(Extended x) const;
    // The number the text was last built from (differs from Value for a
    // number too small to show).
    Extended shownValue() const { return shownValue_; }

    // Selection of the shown text, in characters.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    void selectAll();
    std::string selText() const;
    bool canUndo() const { return undoText_.has_value(); }

    // Font colour: the notification that the font changed, with its new colour.
    void fontColorChanged(Color color);
    Color fontColor() const { return fontColor_; }
    Color normalColor() const { return normalColor_; }
    bool colorUpdating() const { return colorUpdating_; }

    // The state of the entry in progress.
    int digitCount() const { return entry_.digitCount; }
    int decimalCount() const { return entry_.decimalCount; }
    bool pointEntered() const { return entry_.pointEntered; }
    bool minusEntered() const { return entry_.minusEntered; }
    Extended savedValue() const { return savedValue_; }
    bool focusByMouse() const { return focusByMouse_; }
    bool afterDblClick() const { return afterDblClick_; }
    bool parseSetText() const { return parseSetText_; }

    // For the keystroke handling, which changes the number without the
    // Value setter's corrections so that the entry in progress stays as typed.
    const Entry &currentEntry() const { return entry_; }
    // Puts the entry and its number in place without showing them (a refused
    // key leaves them so).
    void setEntry(const Entry &entry, Extended value);
    // Value := x, untested, then the text is built from x and the entry.
    void storeValue(Extended x);
    void setSavedValue(Extended value) { savedValue_ = value; }
    void setFocusByMouse(bool on) { focusByMouse_ = on; }
    void setAfterDblClick(bool on) { afterDblClick_ = on; }
    int textLength() const; // in characters
    // The edit window's own commands on its text: clear removes the
    // selected characters, undo swaps the text with the undo buffer, and
    // writing a text keeps it as characters and empties the undo buffer.
    void deleteSelection();
    void undoLastEdit();
    void writeWindowText(std::string_view text);

    // How the entry writes its number with the digits and decimals typed
    // (no separators, no leading character), and reads such a text back.
    static std::string entryText(Extended x, int digits, int decimals);
    static Extended readEntryText(std::string_view text);

private:
    void updateLimits();
    void showValue(Extended x);
    void setBaseText(std::string text);
    void textChanged();
    void setFontColor(Color color);

    Hooks hooks_;

    int maxDigits_ = 9;
    bool prmtNegative_ = true;
    int fixDecimal_ = -1;
    bool delAllClear_ = false;
    char leadingChar_ = ' ';
    std::vector<std::string> pasteUnits_;
    bool zeroDisplay_ = false;
    Extended value_ = 0;
    bool putAComma_ = true;
    bool enterNext_ = false;
    bool arrowNext_ = false;
    Color minusColor_;
    Extended maxMagnitude_ = 0; // follow MaxDigits and FixDecimal
    Extended zeroLimit_ = 0;

    bool readOnly_ = false;
    bool autoSelect_ = true;
    bool modified_ = false;
    bool loading_ = false;
    bool changeDetached_ = false;

    Entry entry_;
    Extended savedValue_ = 0;
    bool focusByMouse_ = false;
    bool afterDblClick_ = false;
    bool parseSetText_ = false;
    Color normalColor_;
    bool colorUpdating_ = false;
    Color fontColor_;

    std::string text_;
    std::optional<std::string> undoText_;
    int selStart_ = 0;
    int selLength_ = 0;
    Extended shownValue_ = 0;
};

} // namespace kalvio
