// The engine's entry points, one per number type, over the shared steps.
#include "engine/RunCalculation.h"

#include "engine/Calculation.h"

namespace kalvio {

CalcResult runCalculation(const CalcRequest &request)
{
    return Calculation<Extended>(request).run();
}

BasicCalcResult<BoostExtended> runCalculationBoost(const BasicCalcRequest<BoostExtended> &request)
{
    return Calculation<BoostExtended>(request).run();
}

} // namespace kalvio
