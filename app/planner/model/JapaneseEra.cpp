// Era years.  A year in which the era changed is given the new era's name,
// as the calendars printed for that year (2019 is 令和元年).
#include "app/planner/model/JapaneseEra.h"

namespace kalvio::planner_window {

namespace {

struct Era {
    int firstYear;
    const char *name;
};

constexpr Era kEras[] = {{2019, "令和"}, {1989, "平成"}, {1926, "昭和"}, {1912, "大正"}, {1868, "明治"}};

} // namespace

std::string JapaneseEra::eraYear(int year)
{
    for (const Era &era : kEras)
        if (year >= era.firstYear) {
            const int number = year - era.firstYear + 1;
            return std::string(era.name) + (number == 1 ? std::string("元") : std::to_string(number)) + "年";
        }
    return {};
}

std::string JapaneseEra::yearMonth(int year, int month)
{
    return std::to_string(year) + "年" + std::to_string(month) + "月";
}

std::string JapaneseEra::yearMonthWithEra(int year, int month)
{
    const std::string era = eraYear(year);
    if (era.empty())
        return yearMonth(year, month);
    return yearMonth(year, month) + "（" + era + std::to_string(month) + "月）";
}

} // namespace kalvio::planner_window
