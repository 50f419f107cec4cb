// The outcome of one calculation: the inputs to show again, the notice flag,
// the header row, rows 1 to 100 of the result table, the five totals, and the
// raw values of every computed row.
//
// Every computed row: RowValues[k - 1] holds grid columns 1 to 4 of period k
// exactly as the row step left them, for k = 1 to the number of rows computed
// (the totals' first value), at most kMaxKeptRows.  A value of exactly zero
// (either sign) is a cell the grid leaves empty; IsEmptyCell says so.  Texts
// of any row, the all-rows TSV and the CSV are made from these values by
// ResultRowTexts, ScheduleTsv and ScheduleCsv.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/CalcFault.h"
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

template <class E> bool IsEmptyCell(const E &value)
{
    return value == 0;
}

template <class E> struct BasicCalcResult {
    std::string CalcMode; // the request's mode key and period unit, as given
    std::int32_t PeriodUnit = 1;
    E Principal = 0;
    E RatePercent = 0;
    E Periods = 0;
    bool MissingAmount = false;
    std::array<std::string, kGridColumns> HeaderTexts;                       // UTF-8
    std::array<std::array<std::string, kGridColumns>, kShownRows> CellTexts; // rows 1..100
    std::optional<std::array<E, kGridColumns>> TotalValues;                  // none: no period computed
    std::vector<BasicRowValues<E>> RowValues;                                // rows 1..n, see above
    // Set when a floating-point fault (division by zero, invalid operation,
    // overflow) ended the request; the texts, rows and totals are then not to
    // be applied.  Only inputs the entry fields never deliver can cause it.
    std::optional<std::string> Fault; // UTF-8 message
    // Which fault, set with Fault, for a caller that words it its own way.
    std::optional<CalcFault::Kind> FaultKind;
};

using CalcResult = BasicCalcResult<Extended>;
using RowValues = BasicRowValues<Extended>;

} // namespace kalvio
