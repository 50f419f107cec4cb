// Grouping digits.
#include "planner/NumberGrouping.h"

namespace kalvio::planner {

std::string NumberGrouping::grouped(std::int64_t value)
{
    const bool negative = value < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative int64 (2^63) still
    // converts.
    std::string digits =
        std::to_string(negative ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose count of digits to its right is a multiple of 3:
        // for "1234567" that is before the 2.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return negative ? "-" + text : text;
}

} // namespace kalvio::planner
