// The input of one calculation: what the three entry fields hold, the mode
// and the period unit.
#pragma once

#include "engine/ModeId.h"
#include "engine/PeriodUnit.h"
#include "numeric/Extended.h"

namespace kalvio {

template <class E> struct BasicCalcRequest {
    E principal = 0;
    E ratePercent = 0; // a year's rate, whatever the period unit
    E periods = 0;
    ModeId mode = ModeId::EqualInstalmentLoan;
    PeriodUnit periodUnit = PeriodUnit::Years;
};

using CalcRequest = BasicCalcRequest<Extended>;

} // namespace kalvio
