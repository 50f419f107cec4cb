// An annual interest rate with at most three decimals, held as a whole number
// of 0.001 % so that the lender's interest is integer arithmetic throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvio::planner {

class Rate {
public:
    static constexpr int kMaxMilli = 99'999; // 99.999 %

    enum class ParseProblem { NotANumber, TooManyDecimals, OutOfRange };

    constexpr Rate() = default;
    constexpr explicit Rate(int milliPercent) : milli_(milliPercent) {}

    // "1.5", "1.580", "0", "99.999": digits with an optional point and up to
    // three decimals, nothing else.
    static std::optional<Rate> tryParse(std::string_view text, ParseProblem *problem = nullptr);

    constexpr int milli() const { return milli_; }
    // Always three decimals: "1.500".
    std::string text() const;

    friend constexpr bool operator==(Rate, Rate) = default;

private:
    int milli_ = 0;
};

} // namespace kalvio::planner
