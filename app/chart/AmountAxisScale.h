// The amount axes as a Japanese reader reads money: the unit the largest
// value calls for (円, 万円, 億円 or 兆円), a round step of 1, 2 or 5 times a
// power of ten in that unit, and labels with grouped digits.
#pragma once

#include <string>

#include "app/chart/ChartPlan.h"

namespace kalvio {

class AmountAxisScale {
public:
    // An axis from low to high (yen; low may be above zero, it is taken down
    // to zero; an end within half a yen of zero is zero) titled with the
    // given name and the unit.
    static ChartPlan::AmountAxis make(const std::string &name, double low, double high);

    // The unit for values up to this magnitude: yen per unit and its name.
    struct Unit {
        double yen;
        const char *name;
    };
    static Unit unitFor(double magnitude);
    // A value in the axis unit with grouped digits and only the decimals it needs.
    static std::string label(double valueInUnit);
};

} // namespace kalvio
