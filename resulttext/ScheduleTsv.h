// The result table as tab-separated text for a spreadsheet, in the layout of
// the grid's copy button: every cell followed by a tab, every line ended by
// CR LF, UTF-8.  GridText's clipboard form writes its lines the same way.
//
//   ScheduleTsv::allRows(result) ==
//       "年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t\r\n"
//       "1\t87,231\t30,000\t117,231\t912,769\t\r\n" ... one line per computed row.
#pragma once

#include <array>
#include <string>

#include "engine/CalcResult.h"

namespace kalvio {

class ScheduleTsv {
public:
    // The header row, then one line per computed row (past 100 too, and no
    // padding with empty lines), the cells exactly as the grid shows them.
    // The empty text for a faulted result.
    static std::string allRows(const CalcResult &result);

    // Appends one line: each cell, a tab after each, then CR LF.
    static void appendLine(std::string &text, const std::array<std::string, kGridColumns> &cells);
};

} // namespace kalvio
