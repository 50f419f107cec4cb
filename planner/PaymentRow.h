// One month of a plan's schedule.
#pragma once

#include "planner/Money.h"
#include "planner/YearMonth.h"

namespace kalvio::planner {

struct PaymentRow {
    int number = 0;
    YearMonth date;
    Yen payment = 0; // the month's regular payment (the monthly part)
    Yen principal = 0;
    Yen interest = 0; // interest paid with it, unpaid interest cleared included
    Yen bonusPayment = 0;
    Yen bonusPrincipal = 0;
    Yen bonusInterest = 0;
    Yen prepayment = 0;     // applied
    Yen unpaidInterest = 0; // still owed after the month, both parts
    int rateMilli = 0;      // the rate in force
    Yen balance = 0;        // principal still owed after the month, both parts
    // The payments as a brochure counts them: at their scheduled instalment
    // (unpaid interest cleared added), so the last payment's rounding is
    // left out.
    Yen scheduledPayment = 0;
    Yen scheduledBonusPayment = 0;
};

} // namespace kalvio::planner
