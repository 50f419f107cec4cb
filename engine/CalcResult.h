// The outcome of one calculation: the request's mode and period unit, the
// inputs to show again, the notice flag, the five totals, the values of every
// computed row, and the fault that ended the request, if one did.  Values
// only: the texts the grid, the labels and the files show are made from them
// in resulttext/.
//
// Every computed row: rowValues[k - 1] holds grid columns 1 to 4 of period k
// exactly as the row step left them, for k = 1 to the number of rows computed
// (the totals' first value), at most kMaxKeptRows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/CalcFault.h"
#include "engine/ModeId.h"
#include "engine/PeriodUnit.h"
#include "numeric/Extended.h"

namespace kalvio {

inline constexpr int kGridColumns = 5;  // the period, then the value columns
inline constexpr int kValueColumns = 4; // grid columns 1 to 4
// The largest period count the entry field delivers.  A caller asking the
// engine for more rows gets the first kMaxKeptRows kept; the totals still
// cover every row.
inline constexpr int kMaxKeptRows = 999;

template <class E> using BasicRowValues = std::array<E, kValueColumns>;

template <class E> struct BasicCalcResult {
    ModeId mode = ModeId::EqualInstalmentLoan; // the request's, as given
    PeriodUnit periodUnit = PeriodUnit::Years;
    E principal = 0;
    E ratePercent = 0;
    E periods = 0;
    bool missingAmount = false;
    std::optional<std::array<E, kGridColumns>> totalValues; // none: no period computed
    std::vector<BasicRowValues<E>> rowValues;               // rows 1..n, see above
    // Set when a floating-point fault (division by zero, invalid operation,
    // overflow) ended the request; the rows and totals are then empty.
    // Only inputs the entry fields never deliver can cause it.
    // CalcFault::message and CalcFault::sentence word it.
    std::optional<CalcFault::Kind> fault;
};

using CalcResult = BasicCalcResult<Extended>;
using RowValues = BasicRowValues<Extended>;

} // namespace kalvio
