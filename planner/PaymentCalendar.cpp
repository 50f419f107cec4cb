// The payment calendar.
#include "planner/PaymentCalendar.h"

#include <algorithm>

namespace kalvio::planner {

// Prefix sums: bonusBefore_[0] is 0, and payment k adds 1 when its calendar month is one of
// bonusMonths.
PaymentCalendar::PaymentCalendar(YearMonth first, int payments, const std::vector<int> &bonusMonths)
    : first_(first), bonusBefore_(static_cast<std::size_t>(payments) + 1, 0)
{
    for (int k = 1; k <= payments; ++k) {
        const bool bonus =
            std::find(bonusMonths.begin(), bonusMonths.end(), dateOf(k).month) != bonusMonths.end();
        bonusBefore_[static_cast<std::size_t>(k)] =
            bonusBefore_[static_cast<std::size_t>(k) - 1] + (bonus ? 1 : 0);
    }
}

bool PaymentCalendar::isBonus(int payment) const
{
    // A payment outside the calendar clamps to an empty range, so it is not a bonus payment.
    return bonusCount(payment, payment) == 1;
}

// The range is clamped to 1..payments, and an empty range gives 0. The count is prefix[to] -
// prefix[from - 1].
int PaymentCalendar::bonusCount(int from, int to) const
{
    const int last = static_cast<int>(bonusBefore_.size()) - 1;
    from = std::max(from, 1);
    to = std::min(to, last);
    if (from > to)
        return 0;
    return bonusBefore_[static_cast<std::size_t>(to)] - bonusBefore_[static_cast<std::size_t>(from) - 1];
}

} // namespace kalvio::planner
