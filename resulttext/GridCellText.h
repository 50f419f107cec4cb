// The text of one result grid cell: the period number and every non-zero
// value by the pattern "#,0"; a value of exactly zero leaves the cell empty.
// The calculation and the texts of rows past 100 both use these, so every
// row reads the same.
#pragma once

#include <cstdint>
#include <string>

#include "engine/CalcResult.h"
#include "numeric/NumberText.h"

namespace kalvio {

template <class E> std::string GridCellText(const E &value)
{
    return isEmptyCell(value) ? std::string() : FormatPattern(value, NumberPattern::Grouped0);
}

inline std::string RowNumberText(std::int32_t row)
{
    return FormatPattern(Extended(row), NumberPattern::Grouped0);
}

} // namespace kalvio
