// The texts of every computed row of a result, as the grid shows rows 1 to
// 100 and would show the later ones: rows 1 to 100 are the result's own
// CellTexts, later rows are formatted when asked for by the same rule, so the
// calculate button never pays for them.
//
//   const CalcResult result = runCalculation(request);
//   for (int row = 1; row <= ResultRowTexts::Count(result); ++row)
//       use(ResultRowTexts::Texts(result, row)); // {"420", "93,311", "116", "93,427", ""}
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/CalcResult.h"

namespace kalvio {

class ResultRowTexts {
public:
    using Row = std::array<std::string, kGridColumns>;

    // The number of computed rows the result holds: 0 for no period and for a
    // faulted result, else the row count (at most kMaxKeptRows).
    static int Count(const CalcResult &result);

    // Row `row`, 1 to Count(result): the period number and columns 1 to 4, an
    // empty text for an empty cell.  Throws std::out_of_range for any other row.
    static Row Texts(const CalcResult &result, int row);

    // The totals line a file or a report puts under the rows: "合計" and
    // totals 2 to 5 as the totals labels show them.  None for the era year
    // table, which has no totals, nor for a result without rows.
    static std::optional<Row> TotalsTexts(const CalcResult &result);
};

} // namespace kalvio
