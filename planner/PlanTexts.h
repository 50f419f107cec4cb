// A plan's texts, the same for kalvio-cli and the window: the Japanese
// summary, and the schedule as tab-separated text (cells grouped as the
// grid shows them) and as CSV for a spreadsheet.  Lines end in CR LF.
#pragma once

#include <array>
#include <string>

#include "planner/PlanResult.h"

namespace kalvio::planner {

class PlanTexts {
public:
    static constexpr std::size_t kColumns = 12;
    using Row = std::array<std::string, kColumns>;

    static const Row &headers();
    // One row's cells with thousands separators; the rate with 3 decimals.
    static Row cells(const PaymentRow &row);

    static std::string summary(const PlanResult &result);
    // The header line and every payment's line, each cell followed by a tab.
    static std::string scheduleTsv(const PlanResult &result);
    // UTF-8 with a byte order mark, plain numbers, a last line of totals.
    static std::string scheduleCsv(const PlanResult &result);
};

} // namespace kalvio::planner
