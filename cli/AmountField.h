// One of the window's three entry fields, as kalvio-cli uses it: reads an
// amount typed on the command line the way the field reads pasted text, keeps
// it within the field's limits, and gives the text the field shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/NValEditModel.h"
#include "numeric/Extended.h"

namespace kalvio {

class AmountField {
public:
    static AmountField principal();
    static AmountField rate();
    static AmountField periods();

    // The field's value after reading the text as the field reads pasted
    // text (the white space around it and one trailing unit dropped).
    // Throws std::invalid_argument with the user's message, naming the
    // argument and echoing the text as given, when the text is no number or
    // is negative.  Where the field would silently take 0 for an unreadable
    // text, this refuses it; a zero spelled out ("0", "0.0", full-width "０")
    // is a number.
    Extended read(std::string_view text);

    // Assigns through the field's Value setter and returns the shown text.
    std::string show(Extended value);

private:
    // pasteUnits: the units the window's field of the same name drops from
    // a pasted number.
    AmountField(std::string_view argumentName, int maxDigits, int fixDecimal,
                std::vector<std::string> pasteUnits);

    std::string_view argumentName_;
    NValEditModel model_;
};

} // namespace kalvio
