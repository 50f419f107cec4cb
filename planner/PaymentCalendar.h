// Which month each payment falls in and which payments carry a bonus
// instalment.
#pragma once

#include <vector>

#include "planner/YearMonth.h"

namespace kalvio::planner {

class PaymentCalendar {
public:
    PaymentCalendar(YearMonth first, int payments, const std::vector<int> &bonusMonths);

    YearMonth dateOf(int payment) const { return first_.plus(payment - 1); }
    bool isBonus(int payment) const;
    // Bonus payments among payments from..to, both included.
    int bonusCount(int from, int to) const;

private:
    YearMonth first_;
    std::vector<int> bonusBefore_; // [k]: bonus payments among 1..k
};

} // namespace kalvio::planner
