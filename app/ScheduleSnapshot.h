// The last calculation as the window showed it: the result, the mode and
// period unit it was made with, and the inputs and totals as their fields
// showed them.  The grid's context menu works on this, not on whatever the
// fields hold by the time the menu is used.  Plain C++.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/ScheduleReport.h"
#include "engine/CalcResult.h"

namespace kalvio {

class ScheduleSnapshot {
public:
    std::string modeKey;
    bool years = true;
    std::string principalText; // as the entry fields show them
    std::string rateText;
    std::string periodsText;
    // Labels 1 to 5 as they show the totals; none when the calculation
    // computed no period (the labels then kept older figures).
    std::optional<std::array<std::string, kGridColumns>> totalTexts;
    CalcResult result;

    // A file name without its suffix that says what the file holds:
    // "元利均等_30000000円_1.5%_35年"; the era table is just "西暦と元号".
    std::string fileStem() const;
    // The report's text, dated as given.
    ScheduleReport report(int year, int month, int day) const;
};

} // namespace kalvio
