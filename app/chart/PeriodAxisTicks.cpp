// Period axis labels.
#include "app/chart/PeriodAxisTicks.h"

#include <array>

namespace kalvio {

namespace {

constexpr int kMaxLabels = 10;
constexpr std::array<int, 9> kYearSteps{1, 2, 5, 10, 20, 50, 100, 200, 500};
constexpr std::array<int, 10> kMonthSteps{1, 2, 3, 6, 12, 24, 60, 120, 240, 600};

} // namespace

// Picks the first step that gives at most 10 labels, using integer division. For 35 years: 35/1 is
// 35 and 35/2 is 17, both too many, while 35/5 is 7, so the step is 5. If no step is large enough,
// the last one is used.
int PeriodAxisTicks::stepFor(int periods, bool months)
{
    const auto pick = [periods](const auto &steps) {
        for (const int step : steps)
            if (periods / step <= kMaxLabels)
                return step;
        return steps.back();
    };
    return months ? pick(kMonthSteps) : pick(kYearSteps);
}

std::vector<int> PeriodAxisTicks::of(int periods, bool months)
{
    std::vector<int> ticks;
    if (periods <= 0)
        return ticks;
    const int step = stepFor(periods, months);
    // Period 1 always comes first, and the check below keeps step 1 from adding it twice. For 35
    // years with step 5 this gives 1, 5, 10, …, 35.
    ticks.push_back(1);
    for (int period = step; period <= periods; period += step)
        if (period != 1)
            ticks.push_back(period);
    return ticks;
}

} // namespace kalvio
