// Where the period axis gets its labels, for 1 to 999 periods: the first
// period and every multiple of a round step, at most about ten labels; in
// months the steps are whole years once a year fits.
#pragma once

#include <vector>

namespace kalvio {

class PeriodAxisTicks {
public:
    static std::vector<int> of(int periods, bool months);
    static int stepFor(int periods, bool months);
};

} // namespace kalvio
