// The plan as the program's schedule report (print and PDF): the plan's
// inputs, summary and the comparison of the prepayment types in the title
// block, every payment in the table's five columns (payment and date, the
// payment, principal, interest, balance) and the totals.
#pragma once

#include "app/planner/model/PlanOutcome.h"
#include "app/schedule/ScheduleReport.h"

namespace kalvio {

class PlanReport {
public:
    static ScheduleReport make(const planner_window::PlanOutcome &outcome, const std::string &planName,
                               int year, int month, int day);
};

} // namespace kalvio
