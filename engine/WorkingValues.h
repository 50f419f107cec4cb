// The working values of one calculation request, shared by the request loop
// and the row steps.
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
    // The request's amounts, a missing one replaced by its dummy.
    E principal = 0;
    E ratePercent = 0; // per period
    E periods = 0;
    std::int32_t rowCount = 0; // the whole periods
    // Grid columns 1 to 4 of the current row; they keep their values from
    // one row to the next.  What a column holds depends on the mode, so the
    // names here are neutral: each row step names them by their meaning.
    E column1 = 0;
    E column2 = 0;
    E column3 = 0;
    E column4 = 0;
    // Columns 1 to 3 summed over the rows so far.
    E column1Sum = 0;
    E column2Sum = 0;
    E column3Sum = 0;
    // What a step would compute alike in every row from the same inputs (the
    // instalment, the principal part, the rate part), made once in row 1.
    E rowConstant = 0;

    // 1 + ratePercent / 100: the division first, then the addition.
    E growthFactor() const
    {
        const E ratePart = checked::div(ratePercent, E(100));
        return checked::add(ratePart, E(1));
    }

    // power(growthFactor(), k), asked for rows k = 1, 2, 3, ... in turn.
    E growthPower(std::int32_t k)
    {
        if (k == 1 || !growthPowers)
            growthPowers.emplace(growthFactor());
        return growthPowers->of(k);
    }

    // As plain bytes: loading and storing 80-bit values one by one costs
    // more than the row step itself.
    void copyColumns(std::array<E, 4> &to) const
    {
        if constexpr (std::is_trivially_copyable_v<E>) {
            static_assert(offsetof(WorkingValues, column4) - offsetof(WorkingValues, column1) ==
                          3 * sizeof(E));
            std::memcpy(to.data(), reinterpret_cast<const char *>(this) + offsetof(WorkingValues, column1),
                        sizeof to);
        } else {
            to = {column1, column2, column3, column4};
        }
    }

    // The last operations of every money row step.
    void addRowToSums()
    {
        column3Sum = checked::add(column3Sum, column3);
        column2Sum = checked::add(column2Sum, column2);
        column1Sum = checked::add(column1Sum, column1);
    }

    std::optional<RisingPowers<E>> growthPowers; // growthPower's, made in row 1
};

} // namespace kalvio
