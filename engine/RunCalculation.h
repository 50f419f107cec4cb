// The calculation engine's one entry point.  Depends on nothing but its input
// and keeps nothing between calls.
#pragma once

#include "engine/CalcRequest.h"
#include "engine/CalcResult.h"

namespace kalvio {

// A floating-point fault comes back as the result's fault, never as an exception.
CalcResult runCalculation(const CalcRequest &request);

// The same request computed in the Boost type, whatever Extended is; used to
// check that both types give the same figures.
BasicCalcResult<BoostExtended> runCalculationBoost(const BasicCalcRequest<BoostExtended> &request);

} // namespace kalvio
