// Whole yen, as every figure of a lender's schedule is kept.
#pragma once

#include <cstdint>

namespace kalvio::planner {

using Yen = std::int64_t;

// The largest loan, prepayment or target the planner takes: twelve digits,
// as the window's amount fields.
inline constexpr Yen kMaxYen = 999'999'999'999;

} // namespace kalvio::planner
