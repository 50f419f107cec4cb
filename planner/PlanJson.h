// A plan's result as one JSON object: money as integers, rates as strings
// with three decimals, dates as "YYYY-MM".
#pragma once

#include <nlohmann/json.hpp>

#include "planner/PlanResult.h"

namespace kalvio::planner {

class PlanJson {
public:
    static nlohmann::ordered_json result(const PlanResult &result);
    static nlohmann::ordered_json summary(const PlanSummary &summary);
};

} // namespace kalvio::planner
