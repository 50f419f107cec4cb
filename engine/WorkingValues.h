// The working values of one calculation request, shared by the request loop
// and the row steps.  RowValue1 to RowValue4 are grid columns 1 to 4 of the
// current row and keep their values from one row to the next.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/CheckedArithmetic.h"
#include "engine/ExtendedPower.h"

namespace kalvio {

template <class E> struct WorkingValues {
    E WorkPrincipal = 0;
    E WorkRate = 0; // per period, in percent
    E WorkPeriods = 0;
    std::int32_t PeriodRows = 0;
    E RowValue1 = 0;
    E RowValue2 = 0;
    E RowValue3 = 0;
    E RowValue4 = 0;
    E Sum1 = 0;
    E Sum2 = 0;
    E Sum3 = 0;
    E Instalment = 0; // the equal-instalment steps' payment, made in row 1

    // 1 + WorkRate / 100: the division first, then the addition.
    E GrowthFactor() const
    {
        const E ratePart = checked::Div(WorkRate, E(100));
        return checked::Add(ratePart, E(1));
    }

    // Power(GrowthFactor(), k), asked for rows k = 1, 2, 3, ... in turn.
    E GrowthPower(std::int32_t k)
    {
        if (k == 1 || !growthPowers_)
            growthPowers_.emplace(GrowthFactor());
        return growthPowers_->Of(k);
    }

    // The last operations of every money row step.
    void AddRowToSums()
    {
        Sum3 = checked::Add(Sum3, RowValue3);
        Sum2 = checked::Add(Sum2, RowValue2);
        Sum1 = checked::Add(Sum1, RowValue1);
    }

private:
    std::optional<RisingPowers<E>> growthPowers_;
};

} // namespace kalvio
