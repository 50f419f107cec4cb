// The text of the schedule report (print and PDF): title, the inputs with
// their units, the date, the column headers, every computed row and the
// totals, as plain strings (UTF-8).  ScheduleReportLayout places them on
// pages; ScheduleReportPainter draws them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ModeId.h"

namespace kalvio {

class ScheduleReport {
public:
    static constexpr int kColumns = 5;
    using Row = std::array<std::string, kColumns>;

    struct Input {
        std::string label; // "計算元本"
        std::string value; // as the entry field shows it
        std::string unit;  // "円"
    };

    std::string title;
    std::vector<Input> inputs; // none for the era table, which reads no input
    std::string dateLine;
    Row headers;               // without the grid's padding blanks
    std::vector<Row> rows;     // every computed row, as the grid shows its cells
    std::optional<Row> totals; // "合計" and the totals as the labels show them

    // "元利均等　返済予定表" and the like: the mode's caption and a word for
    // what its table is.
    static std::string titleOf(ModeId mode);
    // The three inputs with their units; years or months after the periods.
    static std::vector<Input> inputsOf(bool years, const std::string &principal, const std::string &rate,
                                       const std::string &periods);
    // "作成日　2026年12月12日"
    static std::string dateLineOf(int year, int month, int day);
};

} // namespace kalvio
