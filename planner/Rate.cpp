// Reading and showing rates.
#include "planner/Rate.h"

namespace kalvio::planner {

std::optional<Rate> Rate::tryParse(std::string_view text, ParseProblem *problem)
{
    auto fail = [problem](ParseProblem why) -> std::optional<Rate> {
        if (problem != nullptr)
            *problem = why;
        return std::nullopt;
    };
    // The text is split at the first point. A second point lands in the decimals and fails the
    // digit check, and "1." or ".5" fail because one side is empty.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto digitsOnly = [](std::string_view part) {
        for (const char c : part)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(decimals) ||
        (point != std::string_view::npos && decimals.empty()))
        return fail(ParseProblem::NotANumber);
    if (decimals.size() > 3)
        return fail(ParseProblem::TooManyDecimals);
    long long milli = 0;
    // Checking inside the loop stops a long run of digits before it can overflow. Any whole part
    // above 99 fails either here or after the scaling below.
    for (const char c : whole) {
        milli = milli * 10 + (c - '0');
        if (milli > kMaxMilli)
            return fail(ParseProblem::OutOfRange);
    }
    // Decimals are padded to three: "1.5" builds 1, 15, 150, 1500.
    for (std::size_t i = 0; i < 3; ++i)
        milli = milli * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    if (milli > kMaxMilli)
        return fail(ParseProblem::OutOfRange);
    return Rate(static_cast<int>(milli));
}

std::string Rate::text() const
{
    // 1005 gives 5, which is padded to 005, so the text is "1.005".
    std::string decimals = std::to_string(milli_ % 1000);
    decimals.insert(0, 3 - decimals.size(), '0');
    return std::to_string(milli_ / 1000) + "." + decimals;
}

} // namespace kalvio::planner
