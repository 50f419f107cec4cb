// A calendar month, the unit of a loan's payment dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvio::planner {

struct YearMonth {
    int year = 2000;
    int month = 1; // 1 to 12

    // "YYYY-MM" with a four-digit year and a two-digit month.
    static std::optional<YearMonth> parse(std::string_view text);
    // The month after the one the computer's clock shows, in local time.
    static YearMonth nextMonthFromToday();

    YearMonth plus(int months) const;
    std::string text() const; // "2027-01"

    friend bool operator==(const YearMonth &, const YearMonth &) = default;
};

} // namespace kalvio::planner
