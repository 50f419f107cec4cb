// The working values of one calculation request, shared by the request loop
// and the row steps.  RowValue1 to RowValue4 are grid columns 1 to 4 of the
// current row and keep their values from one row to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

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
    // What a step would compute alike in every row from the same inputs (the
    // instalment, the principal part, the rate part), made once in row 1.
    E RowConstant = 0;

    // 1 + WorkRate / 100: the division first, then the addition.
    E GrowthFactor() const
    {
        const E ratePart = checked::Div(WorkRate, E(100));
        return checked::Add(ratePart, E(1));
    }

    // Power(GrowthFactor(), k), asked for rows k = 1, 2, 3, ... in turn.
    E GrowthPower(std::int32_t k)
    {
        if (k == 1 || !GrowthPowers)
            GrowthPowers.emplace(GrowthFactor());
        return GrowthPowers->Of(k);
    }

    // As plain bytes: loading and storing 80-bit values one by one costs
    // more than the row step itself.
    void CopyRowValues(std::array<E, 4> &to) const
    {
        if constexpr (std::is_trivially_copyable_v<E>) {
            static_assert(offsetof(WorkingValues, RowValue4) - offsetof(WorkingValues, RowValue1) ==
                          3 * sizeof(E));
            std::memcpy(to.data(), reinterpret_cast<const char *>(this) + offsetof(WorkingValues, RowValue1),
                        sizeof to);
        } else {
            to = {RowValue1, RowValue2, RowValue3, RowValue4};
        }
    }

    // The last operations of every money row step.
    void AddRowToSums()
    {
        Sum3 = checked::Add(Sum3, RowValue3);
        Sum2 = checked::Add(Sum2, RowValue2);
        Sum1 = checked::Add(Sum1, RowValue1);
    }

    std::optional<RisingPowers<E>> GrowthPowers; // GrowthPower's, made in row 1
};

} // namespace kalvio
