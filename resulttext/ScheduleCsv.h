// The result table as a CSV file for a spreadsheet: UTF-8 with a byte order
// mark (so a double-click in a Japanese locale opens it as UTF-8), CR LF after
// every line, a field in double quotes only where it needs them (RFC 4180).
//
//   line 1:   the corner text and the four column headers, their padding
//             blanks (full-width and half-width) taken off the front
//   then:     one line per computed row: the period number and the four
//             values as the grid shows them but without thousands
//             separators ("1000000", "-29126", "1.23456789012346E19"),
//             an empty field where the grid cell is empty
//   last:     "合計" and totals 2 to 5 as the totals labels show them, again
//             without separators; not for the era year table, which has no
//             totals, nor for a result without rows
//
//   "\xEF\xBB\xBF年,元本返済額,利息支払額,合計支払額,残元本\r\n"
//   "1,87231,30000,117231,912769\r\n" ... "合計,1000000,172305,1172305,0\r\n"
#pragma once

#include <string>
#include <string_view>

#include "engine/CalcResult.h"

namespace kalvio {

class ScheduleCsv {
public:
    // The whole file's bytes; the empty text for a faulted result.
    static std::string text(const CalcResult &result);

    // One field: as it is, or in double quotes with its quotes doubled when
    // it holds a comma, a double quote, a CR or a LF.
    static std::string field(std::string_view text);

    // A column header without the blanks that pad it on the left.
    static std::string_view withoutPadding(std::string_view header);
};

} // namespace kalvio
