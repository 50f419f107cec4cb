// Whole numbers with thousands separators, as the planner's texts show money.
#pragma once

#include <cstdint>
#include <string>

namespace kalvio::planner {

class NumberGrouping {
public:
    static std::string grouped(std::int64_t value); // 38579007 -> "38,579,007"
};

} // namespace kalvio::planner
