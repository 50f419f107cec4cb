// The numeric entry field's value logic: every property change and every
// change the keystroke handling makes ends by rebuilding the shown text from
// the number.
#include "controls/NValEditModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/NValEditNumberReader.h"
#include "numeric/NumberText.h"
#include "text/Utf8.h"

namespace kalvio {

namespace {

std::string trimBlanks(std::string s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

Extended magnitude(Extended x)
{
    using std::abs;
    return abs(x);
}

bool isNaN(Extended x)
{
    using std::isnan;
    return isnan(x);
}

std::string plain14(Extended x)
{
    return formatPattern(x, NumberPattern::Plain14);
}

// Integer digits of x written with the given decimals (a leading zero counts).
int shownIntegerDigits(Extended x, int decimals)
{
    const std::string shown = formatFixed(x, 0, decimals, false);
    const auto point = shown.find('.');
    return static_cast<int>(point == std::string::npos ? shown.size() : point);
}

} // namespace

NValEditModel::NValEditModel() : NValEditModel(kWindowText)
{
}

NValEditModel::NValEditModel(Color windowText)
    : minusColor_(windowText), normalColor_(windowText), fontColor_(windowText)
{
    updateLimits();
}

void NValEditModel::setHooks(Hooks hooks)
{
    hooks_ = std::move(hooks);
}

// --- properties ------------------------------------------------------------

void NValEditModel::setMaxDigits(int digits)
{
    if (digits < 1 || digits > 15 || digits <= fixDecimal_)
        return;
    // The digits the current number needs, fixed decimals included.
    std::string s = plain14(magnitude(value_));
    const auto point = s.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
    if (point != std::string::npos)
        s.erase(point, 1);
    if (fixDecimal_ > 0 && decimals < fixDecimal_)
        s.append(static_cast<std::size_t>(fixDecimal_ - decimals), '0');
    const int needed = static_cast<int>(s.size());
    maxDigits_ = digits;
    updateLimits();
    // An entry in progress longer than the new limit is put into its final
    // form as well, so the digit count never exceeds MaxDigits.
    if (digits < needed || digits < entry_.digitCount)
        setValue(value_);
    else if (!loading_ && buildText(shownValue_) != text_)
        showValue(shownValue_); // a just-typed point shows only below MaxDigits
}

void NValEditModel::setPrmtNegative(bool allowed)
{
    prmtNegative_ = allowed;
    // A lone minus sign typed on a zero goes as well, or the next digit would
    // make the number negative.
    if (!allowed && (value_ < 0 || entry_.minusEntered))
        setValue(value_ < 0 ? Extended(-value_) : Extended(0));
}

void NValEditModel::setFixDecimal(int decimals)
{
    if (decimals < -1)
        decimals = -1;
    if (decimals >= maxDigits_)
        decimals = maxDigits_ - 1;
    fixDecimal_ = decimals;
    updateLimits();
    if (decimals == -1)
        return;
    // Cut, not rounded, to the new number of decimals.
    std::string s = plain14(magnitude(value_));
    const auto point = s.find('.');
    if (point != std::string::npos)
        s.resize(std::min(s.size(), point + 1 + static_cast<std::size_t>(decimals)));
    else if (decimals > 0)
        s += "." + std::string(static_cast<std::size_t>(decimals), '0');
    const Extended cut = readEntryText(s);
    setValue(value_ < 0 ? Extended(-cut) : cut);
}

void NValEditModel::setLeadingChar(char ch)
{
    // A single-byte character of the text: control characters are no leading
    // character, and bytes beyond ASCII are no character on their own in UTF-8.
    const auto code = static_cast<unsigned char>(ch);
    leadingChar_ = code < 0x20 || code >= 0x80 ? ' ' : ch;
    setValue(value_);
}

void NValEditModel::setZeroDisplay(bool on)
{
    zeroDisplay_ = on;
    storeValue(value_);
}

// Each limit is one operation on correctly rounded powers of ten.
void NValEditModel::updateLimits()
{
    if (fixDecimal_ == -1) {
        maxMagnitude_ = powerOfTen<Extended>(maxDigits_) - 1;
        zeroLimit_ = fiveTimesPowerOfTen<Extended>(-maxDigits_);
    } else {
        maxMagnitude_ = powerOfTen<Extended>(maxDigits_ - fixDecimal_) - powerOfTen<Extended>(-fixDecimal_);
        zeroLimit_ = fiveTimesPowerOfTen<Extended>(-(fixDecimal_ + 1));
    }
}

void NValEditModel::setValue(Extended v)
{
    if (isNaN(v))
        v = 0; // not a number: the field holds none

    entry_.minusEntered = false;
    Extended a = v;
    if (v < 0) {
        a = -v;
        if (prmtNegative_)
            entry_.minusEntered = true;
    }

    if (a < zeroLimit_) {
        entry_.digitCount = 0;
        entry_.decimalCount = 0;
        entry_.pointEntered = false;
        value_ = entry_.minusEntered ? Extended(-a) : a; // kept, though it shows as zero
        showValue(0);
        return;
    }
    if (a >= maxMagnitude_)
        a = maxMagnitude_;

    // Count the digits; a number more precise than MaxDigits shows fewer decimals.
    std::string s = plain14(a);
    const auto maxLength = static_cast<std::size_t>(maxDigits_) + 1;
    if (s.find('.') != std::string::npos && s.size() > maxLength) {
        s.resize(maxLength);
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    const auto point = s.find('.');
    if (point != std::string::npos) {
        entry_.decimalCount = fixDecimal_ == -1 ? static_cast<int>(s.size() - point - 1) : fixDecimal_;
        entry_.digitCount = static_cast<int>(point) + entry_.decimalCount;
    } else {
        entry_.decimalCount = fixDecimal_ == -1 ? 0 : fixDecimal_;
        entry_.digitCount = static_cast<int>(s.size()) + entry_.decimalCount;
    }
    // Rounding to the decimals shown may carry into a new integer digit
    // (99999.6 shows as 100,000): count the digits shown, or typing could add
    // one digit too many and go beyond maxMagnitude. Free decimals give way
    // so that the shown number keeps within MaxDigits.
    entry_.digitCount =
        std::max(entry_.digitCount, shownIntegerDigits(a, entry_.decimalCount) + entry_.decimalCount);
    while (entry_.digitCount > maxDigits_ && entry_.decimalCount > 0) {
        --entry_.decimalCount;
        entry_.digitCount = shownIntegerDigits(a, entry_.decimalCount) + entry_.decimalCount;
    }
    entry_.pointEntered = entry_.decimalCount > 0;
    storeValue(entry_.minusEntered ? Extended(-a) : a);
}

void NValEditModel::setPutAComma(bool on)
{
    putAComma_ = on;
    setValue(value_);
}

void NValEditModel::setMinusColor(Color color)
{
    minusColor_ = color;
    storeValue(value_);
}

// --- loading ---------------------------------------------------------------

void NValEditModel::loaded()
{
    loading_ = false;
    entry_ = Entry{};
    focusByMouse_ = false;
    afterDblClick_ = false;
    parseSetText_ = false;
    changeDetached_ = true; // showing the stored number is no change
    setValue(value_);
    changeDetached_ = false;
    savedValue_ = value_;
}

// --- text ------------------------------------------------------------------

Extended NValEditModel::textToValue(std::string_view text) const
{
    return readNumber(text).value_or(Extended(0));
}

std::optional<Extended> NValEditModel::readNumber(std::string_view text) const
{
    return NValEditNumberReader::read(text, leadingChar_);
}

void NValEditModel::storeValue(Extended x)
{
    value_ = x;
    showValue(x);
}

std::string NValEditModel::buildText(Extended x) const
{
    std::string t;
    if (x == 0 && !entry_.pointEntered) {
        t = zeroDisplay_ ? "0" : "";
    } else {
        t = formatFixed(x, std::max(entry_.digitCount, 0), entry_.decimalCount, putAComma_);
        if (entry_.pointEntered && entry_.decimalCount == 0 && entry_.digitCount < maxDigits_)
            t += '.';
    }
    t = trimBlanks(std::move(t));
    if (entry_.minusEntered && t.find('-') == std::string::npos)
        t.insert(t.begin(), '-');
    if (leadingChar_ > ' ' && (zeroDisplay_ || x != 0 || entry_.minusEntered || entry_.pointEntered))
        t.insert(t.begin(), leadingChar_);
    return t;
}

void NValEditModel::showValue(Extended x)
{
    if (loading_)
        return;
    shownValue_ = x;
    if (minusColor_ != normalColor_) {
        colorUpdating_ = true;
        setFontColor(x < 0 || entry_.minusEntered ? minusColor_ : normalColor_);
        colorUpdating_ = false;
    }
    if (x == 0 && !entry_.pointEntered) {
        entry_.digitCount = 0;
        entry_.decimalCount = 0;
    }
    std::string text = buildText(x);
    parseSetText_ = false;
    setBaseText(std::move(text));
    parseSetText_ = true;
    selStart_ = textLength();
    selLength_ = 0;
}

void NValEditModel::setBaseText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    undoText_.reset();
    textChanged();
}

void NValEditModel::textChanged()
{
    if (loading_)
        return;
    modified_ = true;
    if (!changeDetached_ && hooks_.changed)
        hooks_.changed();
}

// --- selection -------------------------------------------------------------

int NValEditModel::textLength() const
{
    return static_cast<int>(Utf8::decodeLenient(text_).size());
}

void NValEditModel::setSelection(int start, int length)
{
    if (length < 0) {
        start += length;
        length = -length;
    }
    const int total = textLength();
    selStart_ = std::clamp(start, 0, total);
    selLength_ = std::clamp(length, 0, total - selStart_);
}

void NValEditModel::selectAll()
{
    selStart_ = 0;
    selLength_ = textLength();
}

std::string NValEditModel::selText() const
{
    const std::u32string all = Utf8::decodeLenient(text_);
    return Utf8::encode(std::u32string_view(all).substr(static_cast<std::size_t>(selStart_),
                                                        static_cast<std::size_t>(selLength_)));
}

void NValEditModel::undoLastEdit()
{
    if (!undoText_)
        return;
    undoText_ = std::exchange(text_, std::move(*undoText_));
    setSelection(selStart_, selLength_);
    textChanged();
}

void NValEditModel::writeWindowText(std::string_view text)
{
    std::string taken = Utf8::encode(Utf8::decodeLenient(text));
    undoText_.reset();
    if (taken != text_) {
        text_ = std::move(taken);
        textChanged();
    }
    selStart_ = 0;
    selLength_ = 0;
}

void NValEditModel::deleteSelection()
{
    if (selLength_ <= 0)
        return;
    std::u32string all = Utf8::decodeLenient(text_);
    all.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    undoText_ = std::exchange(text_, Utf8::encode(all));
    selLength_ = 0;
    textChanged();
}

// --- font colour -----------------------------------------------------------

void NValEditModel::setFontColor(Color color)
{
    if (color == fontColor_)
        return;
    fontColor_ = color;
    if (hooks_.fontColor)
        hooks_.fontColor(color);
    fontColorChanged(color);
}

void NValEditModel::fontColorChanged(Color color)
{
    fontColor_ = color;
    if (colorUpdating_) {
        colorUpdating_ = false; // our own change
        return;
    }
    const bool negative = value_ < 0 || entry_.minusEntered;
    if (color == normalColor_ && !negative)
        return;
    if (normalColor_ == minusColor_) {
        normalColor_ = color; // negative numbers keep following the font colour
        minusColor_ = color;
        return;
    }
    if (negative) {
        if (color == minusColor_)
            return;
        colorUpdating_ = true;
        setFontColor(minusColor_);
        normalColor_ = color;
        return;
    }
    normalColor_ = color;
}

// --- entry state -----------------------------------------------------------

void NValEditModel::setEntry(const Entry &entry, Extended value)
{
    entry_ = entry;
    value_ = value;
}

std::string NValEditModel::entryText(Extended x, int digits, int decimals)
{
    return trimBlanks(formatFixed(x, digits, decimals, false, true));
}

Extended NValEditModel::readEntryText(std::string_view text)
{
    return NValEditNumberReader::read(text, ' ').value_or(Extended(0));
}

} // namespace kalvio
