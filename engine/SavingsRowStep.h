// Row step of regular savings ("teiki"): row k shows one deposit grown over
// k periods; column 4 accumulates column 3.
#pragma once

#include <cstdint>

#include "engine/CheckedArithmetic.h"
#include "engine/WorkingValues.h"

namespace kalvio {

template <class E> void regularSavingsStep(WorkingValues<E> &w, std::int32_t k)
{
    E &deposit = w.column1;
    E &interest = w.column2; // what the deposit earned over k periods
    E &grownDeposit = w.column3;
    E &savings = w.column4; // the grown deposits of rows 1 to k
    if (k == 1)
        savings = 0;
    deposit = w.principal;
    const E g = w.growthPower(k);
    const E grown = checked::mul(g, deposit);
    interest = checked::sub(grown, deposit);
    grownDeposit = checked::add(deposit, interest);
    savings = checked::add(savings, grownDeposit);
    w.addRowToSums();
}

} // namespace kalvio
