// The texts of a result's table, made from its values: the header row, the
// grid's 100 period rows, every computed row (the later ones formatted only
// when asked for, so the calculate button never pays for them) and the
// totals line.
//
//   const CalcResult result = runCalculation(request);
//   for (int row = 1; row <= ResultRowTexts::count(result); ++row)
//       use(ResultRowTexts::texts(result, row)); // {"420", "93,311", "116", "93,427", ""}
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/CalcResult.h"

namespace kalvio {

// The period rows the grid shows.
inline constexpr int kShownRows = 100;

class ResultRowTexts {
public:
    using Row = std::array<std::string, kGridColumns>;

    // The number of computed rows the result holds: 0 for no period and for a
    // faulted result, else the row count (at most kMaxKeptRows).
    static int count(const CalcResult &result);

    // The header row: "年" or "月" (nothing for the era year table) and the
    // mode's column headers, padded as the grid shows them.  All empty for a
    // faulted result.
    static Row headerTexts(const CalcResult &result);

    // Row `row`, 1 to count(result): the period number and columns 1 to 4, an
    // empty text for an empty cell.  Throws std::out_of_range for any other row.
    static Row texts(const CalcResult &result, int row);

    // Rows 1 to 100 as the grid shows them: texts() of each computed row, empty
    // rows after the last.
    static std::array<Row, kShownRows> shownRows(const CalcResult &result);

    // The totals line a file or a report puts under the rows: "合計" and
    // totals 2 to 5 as the totals labels show them.  None for the era year
    // table, which has no totals, nor for a result without rows.
    static std::optional<Row> totalsTexts(const CalcResult &result);
};

} // namespace kalvio
