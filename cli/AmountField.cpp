// The command line's entry fields.
#include "cli/AmountField.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "cli/CliMessages.h"
#include "controls/NValEditNumberReader.h"
#include "text/FullWidth.h"

namespace kalvio {

namespace {

// A minus written before something the field reads as a number, such as
// "-.", "-0" or "--5": meant as a negative amount even where the number read
// is zero or the text as a whole is no number.
bool writtenNegative(std::string_view text, char leadingChar)
{
    const std::optional<std::string> half = FullWidth::toHalfWidth(text);
    return half && half->size() > 1 && half->front() == '-' &&
           NValEditNumberReader::readSaturated(std::string_view(*half).substr(1), leadingChar).has_value();
}

} // namespace

AmountField::AmountField(std::string_view argumentName, int maxDigits, int fixDecimal,
                         std::vector<std::string> pasteUnits)
    : argumentName_(argumentName)
{
    // In declaration order, as the window's stored settings apply them.
    model_.beginLoading();
    model_.setMaxDigits(maxDigits);
    model_.setPrmtNegative(false);
    model_.setFixDecimal(fixDecimal);
    model_.setDelAllClear(true);
    model_.setZeroDisplay(true);
    model_.setPutAComma(true);
    model_.setEnterNext(true);
    model_.setArrowNext(true);
    model_.setPasteUnits(std::move(pasteUnits));
    model_.loaded();
}

AmountField AmountField::principal()
{
    return AmountField(CliMessages::kPrincipal, 12, 0, {"円"});
}

AmountField AmountField::rate()
{
    return AmountField(CliMessages::kRate, 5, 3, {"%", "％"});
}

AmountField AmountField::periods()
{
    return AmountField(CliMessages::kPeriods, 3, 0, {});
}

Extended AmountField::read(std::string_view text)
{
    // An argument copied from a spreadsheet cell or a web page is read as
    // the field reads it pasted: without the white space around it and one
    // trailing unit.  Messages still echo the argument as it was given.
    const std::string number = NValEditNumberReader::pastedNumber(text, model_.pasteUnits());
    // The field's own reading first, so that every spelling it accepts is
    // accepted here; a number beyond the type's range is then cut down by
    // the setter like any other too large value.
    std::optional<Extended> read = model_.readNumber(number);
    if (!read)
        read = NValEditNumberReader::readSaturated(number, model_.LeadingChar());
    if ((read && *read < 0) || writtenNegative(number, model_.LeadingChar()))
        throw std::invalid_argument(CliMessages::negativeAmount(argumentName_, text));
    if (!read)
        throw std::invalid_argument(CliMessages::notANumber(argumentName_, text));
    const Extended value = *read;
    model_.setValue(value);
    return model_.Value();
}

std::string AmountField::show(Extended value)
{
    model_.setValue(value);
    return model_.text();
}

} // namespace kalvio
