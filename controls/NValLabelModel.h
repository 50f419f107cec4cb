// The display logic of the numeric label, free of any widget: the value, the
// display properties with their run-time corrections, and the text they give.
#pragma once

#include <string>

#include "numeric/Extended.h"

namespace kalvio {

class NValLabelModel {
public:
    static constexpr int kFreeDecimals = -1;
    static constexpr int kMaxFixDecimal = 14;

    // Every setter reformats the text from the stored value and returns true
    // only when the text came out different, so the widget redraws nothing
    // for an unchanged text.
    Extended Value() const { return value_; }
    bool setValue(Extended value);
    int FixDecimal() const { return fixDecimal_; }
    bool setFixDecimal(int decimals); // clamped to -1..14
    bool PutAComma() const { return putAComma_; }
    bool setPutAComma(bool on);
    bool ZeroDisplay() const { return zeroDisplay_; }
    bool setZeroDisplay(bool on);
    char LeadingChar() const { return leadingChar_; }
    bool setLeadingChar(char ch); // a control character is ignored

    // The label's text (UTF-8); empty until the first formatting.
    const std::string &text() const { return text_; }

    // The text the display properties give for a value.
    static std::string format(Extended value, int fixDecimal, bool putAComma, bool zeroDisplay,
                              char leadingChar);

private:
    bool reformat();

    Extended value_ = 0;
    int fixDecimal_ = kFreeDecimals;
    bool putAComma_ = true;
    bool zeroDisplay_ = false;
    char leadingChar_ = ' ';
    std::string text_;
};

} // namespace kalvio
