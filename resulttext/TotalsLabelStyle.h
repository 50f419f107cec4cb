// How the window's five totals labels show their values: no decimals, the
// thousands separators, zero shown as "0", no leading character.  The window
// sets its labels up from these, and the texts of a result (the CSV's totals
// line, kalvio-cli's JSON) use the same rule, so all read alike.
#pragma once

#include <string>

#include "numeric/Extended.h"
#include "numeric/NumberText.h"

namespace kalvio {

struct TotalsLabelStyle {
    static constexpr int kFixDecimal = 0;
    static constexpr bool kPutAComma = true;
    static constexpr bool kZeroDisplay = true;

    // The text a totals label shows for a value.
    static std::string text(const Extended &value)
    {
        return labelNumberText(value, kFixDecimal, kPutAComma, kZeroDisplay);
    }
};

} // namespace kalvio
