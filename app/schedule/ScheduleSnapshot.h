// The last calculation as the window showed it: the result (which knows its
// mode and period unit) and the inputs as the entry fields showed them.  The grid's context menu works on
// this, not on whatever the fields hold by the time the menu is used.  Plain C++.
#pragma once

#include <string>

#include "app/schedule/ScheduleReport.h"
#include "engine/CalcResult.h"

namespace kalvio {

class ScheduleSnapshot {
public:
    CalcResult result;
    std::string principalText; // as the entry fields show them
    std::string rateText;
    std::string periodsText;

    // A file name without its suffix that says what the file holds:
    // "元利均等_30000000円_1.5%_35年"; the era table is just "西暦と元号".
    std::string fileStem() const;
    // The report's text, dated as given.
    ScheduleReport report(int year, int month, int day) const;
};

} // namespace kalvio
