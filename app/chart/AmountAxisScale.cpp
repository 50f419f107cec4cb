// Amount axes: unit, round steps and grouped labels.
#include "app/chart/AmountAxisScale.h"

#include <algorithm>
#include <cmath>

#include "numeric/NumberText.h"

namespace kalvio {

namespace {

// A label below this many intervals would be crowded on a window-sized chart.
constexpr double kMaxIntervals = 6;

} // namespace

AmountAxisScale::Unit AmountAxisScale::unitFor(double magnitude)
{
    if (magnitude >= 1e12)
        return {1e12, "兆円"};
    if (magnitude >= 1e8)
        return {1e8, "億円"};
    if (magnitude >= 1e4)
        return {1e4, "万円"};
    return {1, "円"};
}

std::string AmountAxisScale::label(double valueInUnit)
{
    // Up to 14 decimals, trailing zeros dropped: "0", "0.5", "1", "1,500".
    return formatPattern(valueInUnit, NumberPattern::Grouped14);
}

ChartPlan::AmountAxis AmountAxisScale::make(const std::string &name, double low, double high)
{
    // Less than half a yen is rounding left over from the arithmetic (a
    // balance paid off to 0.00000000002), not an amount: it reads 0.
    if (std::fabs(low) < 0.5)
        low = 0;
    if (std::fabs(high) < 0.5)
        high = 0;
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    const Unit unit = unitFor(std::max(std::fabs(low), std::fabs(high)));
    ChartPlan::AmountAxis axis;
    axis.title = name + "（" + unit.name + "）";
    axis.unit = unit.yen;

    if (!(high > low))
        high = low + unit.yen; // all zero: an axis of one unit still reads well
    const double span = (high - low) / unit.yen;
    // The smallest step of 1, 2 or 5 x 10^e that needs at most kMaxIntervals.
    int exponent = static_cast<int>(std::floor(std::log10(span / kMaxIntervals)));
    double step = 0;
    for (;; ++exponent) {
        bool found = false;
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            step = mantissa * std::pow(10.0, exponent);
            if (span / step <= kMaxIntervals + 1e-9) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    const double first = std::floor(low / unit.yen / step + 1e-9);
    const double last = std::max(std::ceil(high / unit.yen / step - 1e-9), first + 1);
    axis.min = first * step * unit.yen;
    axis.max = last * step * unit.yen;
    for (double i = first; i <= last; ++i)
        axis.ticks.push_back({i * step * unit.yen, label(i * step)});
    return axis;
}

} // namespace kalvio
