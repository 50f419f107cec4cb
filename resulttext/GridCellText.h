// The text of one result grid cell: the period number and every non-zero
// value by the pattern "#,0"; a value of exactly zero (either sign) leaves
// the cell empty.  Every row's texts are made by these, so all rows read the
// same wherever they are shown.
#pragma once

#include <cstdint>
#include <string>

#include "numeric/Extended.h"
#include "numeric/NumberText.h"

namespace kalvio {

template <class E> bool isEmptyCell(const E &value)
{
    return value == 0;
}

template <class E> std::string gridCellText(const E &value)
{
    return isEmptyCell(value) ? std::string() : formatPattern(value, NumberPattern::Grouped0);
}

inline std::string rowNumberText(std::int32_t row)
{
    return formatPattern(Extended(row), NumberPattern::Grouped0);
}

} // namespace kalvio
