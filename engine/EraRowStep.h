// Row step of the era year table ("seireki"): Western year, Showa year,
// Heisei year and Reiwa year of row k; no money, no sums.
#pragma once

#include <cstdint>

#include "engine/CheckedArithmetic.h"
#include "engine/WorkingValues.h"

namespace kalvio {

template <class E> void eraYearStep(WorkingValues<E> &w, std::int32_t k)
{
    E &westernYear = w.column1;
    E &showaYear = w.column2;
    E &heiseiYear = w.column3; // 0 before Heisei began
    E &reiwaYear = w.column4;  // 0 before Reiwa began (2019, row 38)
    const E row = k;
    westernYear = checked::add(row, E(1981));
    // Showa and Heisei go on counting past their ends: people still reckon in them.
    showaYear = checked::add(row, E(56));
    heiseiYear = checked::sub(row, E(7));
    if (heiseiYear < 0)
        heiseiYear = 0;
    reiwaYear = checked::sub(row, E(37));
    if (reiwaYear < 0)
        reiwaYear = 0;
}

} // namespace kalvio
