// The outcome of one calculation: the request's mode and period unit, the
// inputs to show again, the notice flag, the header row, rows 1 to 100 of the
// result table, the five totals, the raw values of every computed row, and
// the fault that ended the request, if one did.
//
// Every computed row: rowValues[k - 1] holds grid columns 1 to 4 of period k
// exactly as the row step left them, for k = 1 to the number of rows computed
// (the totals' first value), at most kMaxKeptRows.  A value of exactly zero
// (either sign) is a cell the grid leaves empty; isEmptyCell says so.  Texts
// of any row, the all-rows TSV and the CSV are made from these values by
// ResultRowTexts, ScheduleTsv and ScheduleCsv.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/CalcFault.h"
#include "engine/ModeId.h"
#include "engine/PeriodUnit.h"
#include "numeric/Extended.h"

namespace kalvio {

inline constexpr int kGridColumns = 5;
inline constexpr int kShownRows = 100;
inline constexpr int kValueColumns = 4; // grid columns 1 to 4
// The largest period count the entry field delivers.  A caller asking the
// engine for more rows gets the first kMaxKeptRows kept; the totals still
// cover every row.
inline constexpr int kMaxKeptRows = 999;

template <class E> using BasicRowValues = std::array<E, kValueColumns>;

template <class E> bool isEmptyCell(const E &value)
{
    return value == 0;
}

template <class E> struct BasicCalcResult {
    ModeId mode = ModeId::EqualInstalmentLoan; // the request's, as given
    PeriodUnit periodUnit = PeriodUnit::Years;
    E principal = 0;
    E ratePercent = 0;
    E periods = 0;
    bool missingAmount = false;
    std::array<std::string, kGridColumns> headerTexts;                       // UTF-8
    std::array<std::array<std::string, kGridColumns>, kShownRows> cellTexts; // rows 1..100
    std::optional<std::array<E, kGridColumns>> totalValues;                  // none: no period computed
    std::vector<BasicRowValues<E>> rowValues;                                // rows 1..n, see above
    // Set when a floating-point fault (division by zero, invalid operation,
    // overflow) ended the request; the texts, rows and totals are then empty.
    // Only inputs the entry fields never deliver can cause it.
    // CalcFault::message and CalcFault::sentence word it.
    std::optional<CalcFault::Kind> fault;
};

using CalcResult = BasicCalcResult<Extended>;
using RowValues = BasicRowValues<Extended>;

} // namespace kalvio
