// Years and year-months as a Japanese reader writes them: the Western year
// with the era year beside it ("2027年（令和9年）"), 元年 for an era's first.
#pragma once

#include <string>

namespace kalvio::planner_window {

class JapaneseEra {
public:
    // "令和9年", "令和元年", "平成31年"; empty before 明治.
    static std::string eraYear(int year);
    // "2027年1月"
    static std::string yearMonth(int year, int month);
    // "2027年1月（令和9年1月）"
    static std::string yearMonthWithEra(int year, int month);
};

} // namespace kalvio::planner_window
