// Fuzz target: random sequences of keys, clipboard commands, focus and mouse
// events through the entry field's input handler, and property changes on its
// model. After every step the number stays within the field's limits, the
// digit count within MaxDigits, and the text is what the shown number and the
// state build.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "controls/NValEditInput.h"
#include "controls/NValEditModel.h"
#include "numeric/NumberText.h"

namespace {

using kalvio::Extended;
using kalvio::NValEditInput;
using kalvio::NValEditModel;

// Aborting is what the fuzzer records as a failure. The same check is used for every invariant.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    // Returns 0 once the data runs out, so a short input still drives every read with fixed
    // values.
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Builds a string of 0 to 11 pieces, each picked by one byte. The pieces include full-width
    // forms, a lone invalid byte and multi-digit groups.
    std::string text()
    {
        static const char *const pieces[] = {"1", "2", "0",    "9",  ",",   ".",    "-",
                                             "+", "$", "\\",   "１", "，",  "．",   "－",
                                             "a", " ", "\xff", "e",  "123", ",456", "\xe3\x80\x80"};
        std::string t;
        for (int n = byte() % 12; n > 0; --n)
            t += pieces[byte() % (sizeof pieces / sizeof *pieces)];
        return t;
    }
    // One case in eight gives NaN and one gives an infinity of either sign. One gives ±10 raised
    // to −20 through 19. The rest parse random text with "0" appended, falling back to 0 when the
    // text does not parse.
    Extended number()
    {
        switch (byte() % 8) {
        case 0:
            return std::numeric_limits<Extended>::quiet_NaN();
        case 1:
            return std::numeric_limits<Extended>::infinity() * (byte() % 2 ? 1 : -1);
        case 2:
            return kalvio::powerOfTen<Extended>(static_cast<int>(byte() % 40) - 20) * (byte() % 2 ? 1 : -1);
        default: {
            const auto parsed = kalvio::parseDecimal<Extended>(text() + "0");
            return parsed ? *parsed : Extended(0);
        }
        }
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void checkInvariants(const NValEditModel &m)
{
    // Checks are skipped while the model is loading. step() can leave it in that state through
    // beginLoading.
    if (m.loading())
        return;
    const Extended value = m.Value();
    using std::abs;
    using std::isnan;
    check(!isnan(value));
    check(abs(value) <= m.maxMagnitude());
    if (!m.PrmtNegative()) {
        check(value >= 0);
        check(!m.minusEntered());
    }
    if (value < 0)
        check(m.minusEntered()); // the sign shown and the number agree
    check(m.digitCount() >= 0 && m.digitCount() <= m.MaxDigits());
    check(m.decimalCount() >= 0);
    if (m.decimalCount() > 0)
        check(m.pointEntered());
    if (m.FixDecimal() >= 0)
        check(m.decimalCount() <= m.FixDecimal());
    // The displayed text must be exactly what buildText makes from the shown value.
    check(m.text() == m.buildText(m.shownValue()));
    check(m.selStart() >= 0 && m.selLength() >= 0);
    // step() sets MaxDigits to anywhere from −1 to 16 and FixDecimal to −3 to 16. The model must
    // still end up within 1 to 15 and −1 to MaxDigits − 1.
    check(m.MaxDigits() >= 1 && m.MaxDigits() <= 15 && m.FixDecimal() >= -1 &&
          m.FixDecimal() < m.MaxDigits());
}

void step(NValEditModel &m, NValEditInput &input, Input &in)
{
    static const char keys[] = "0123456789-.";
    const std::uint8_t op = in.byte();
    // Ops 0 to 11 type one character from `keys`, indexed by the same op. Each later op drives one
    // event or property, and op 39 falls to the default branch.
    switch (op % 40) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        input.keyPress(static_cast<char32_t>(keys[op % 40]));
        break;
    case 12:
        input.backspace();
        break;
    case 13:
        input.deleteKey();
        break;
    case 14:
        input.escape();
        break;
    case 15:
        input.home();
        break;
    case 16:
        input.pasteText(in.text());
        break;
    case 17:
        input.pasteText(std::nullopt);
        break;
    case 18:
        input.keyPress(24);
        break;
    case 19:
        input.clear();
        break;
    case 20:
        input.keyPress(26);
        break;
    case 21:
        m.selectAll();
        break;
    case 22:
        input.focusIn();
        break;
    case 23:
        input.mouseActivate();
        input.focusIn();
        break;
    case 24:
        input.focusOut();
        break;
    case 25:
        input.mouseUp();
        break;
    case 26:
        input.doubleClick();
        break;
    case 27: {
        const int start = in.byte() % 24;
        // The start runs from 0 to 23 and the length from −4 to 19, so negative lengths and
        // positions past the text reach the model.
        m.setSelection(start, static_cast<int>(in.byte() % 24) - 4);
        break;
    }
    case 28:
        m.setMaxDigits(static_cast<int>(in.byte() % 18) - 1);
        break;
    case 29:
        m.setFixDecimal(static_cast<int>(in.byte() % 20) - 3);
        break;
    case 30:
        m.setPrmtNegative(in.byte() % 2);
        break;
    case 31:
        m.setZeroDisplay(in.byte() % 2);
        break;
    case 32:
        m.setPutAComma(in.byte() % 2);
        break;
    case 33:
        m.setLeadingChar(static_cast<char>(in.byte()));
        break;
    case 34:
        m.setValue(in.number());
        break;
    case 35:
        m.setReadOnly(in.byte() % 2);
        break;
    case 36:
        m.setDelAllClear(in.byte() % 2);
        break;
    case 37:
        m.setMinusColor(in.byte() % 2 ? 0xFFFF0000u : NValEditModel::kWindowText);
        break;
    case 38:
        m.fontColorChanged(0xFF000000u | in.byte());
        break;
    default:
        // A second byte picks one of four rarer actions. The last of them toggles the loading
        // state, so the fuzzer also tests properties changed while loading and applied when
        // loading ends.
        switch (in.byte() % 4) {
        case 0:
            input.setTextFromOutside(in.text());
            break;
        case 1:
            input.keyPress(static_cast<char32_t>(in.byte()));
            break;
        case 2:
            input.copy();
            break;
        default:
            if (m.loading())
                m.loaded();
            else
                m.beginLoading();
            break;
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(data, size);
    NValEditModel m;
    NValEditInput input(m);
    m.beginLoading();
    // The opening settings mirror a form load. MaxDigits is 1 to 15, and FixDecimal is −1 to
    // MaxDigits − 1, the same range checkInvariants requires.
    const int maxDigits = 1 + in.byte() % 15;
    m.setMaxDigits(maxDigits);
    m.setPrmtNegative(in.byte() % 2);
    m.setFixDecimal(static_cast<int>(in.byte() % (maxDigits + 1)) - 1);
    m.setDelAllClear(in.byte() % 2);
    m.setZeroDisplay(in.byte() % 2);
    m.loaded();
    checkInvariants(m);
    // The run stops after 1000 steps or when the bytes run out, whichever comes first, and checks
    // the invariants after every step.
    for (int steps = 0; steps < 1000 && !in.empty(); ++steps) {
        step(m, input, in);
        checkInvariants(m);
    }
    return 0;
}
