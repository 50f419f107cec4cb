// Year-month arithmetic and text.
#include "planner/YearMonth.h"

#include <ctime>

namespace kalvio::planner {

std::optional<YearMonth> YearMonth::parse(std::string_view text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    int values[2] = {0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 4)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        int &value = values[i < 4 ? 0 : 1];
        value = value * 10 + (text[i] - '0');
    }
    if (values[0] < 1000 || values[1] < 1 || values[1] > 12)
        return std::nullopt;
    return YearMonth{values[0], values[1]};
}

YearMonth YearMonth::nextMonthFromToday()
{
    const std::time_t now = std::time(nullptr);
    // localtime is not reentrant, but the planner reads the clock only here,
    // once per plan, and copies the result at once.
    const std::tm *local = std::localtime(&now);
    if (local == nullptr)
        return YearMonth{2000, 1};
    return YearMonth{local->tm_year + 1900, local->tm_mon + 1}.plus(1);
}

YearMonth YearMonth::plus(int months) const
{
    const int index = year * 12 + (month - 1) + months;
    return YearMonth{index / 12, index % 12 + 1};
}

std::string YearMonth::text() const
{
    std::string text = std::to_string(year) + "-";
    if (month < 10)
        text += '0';
    return text + std::to_string(month);
}

} // namespace kalvio::planner
