// The one-line Japanese answers of the solve-for questions, the same for
// kalvio-cli and the window.
#pragma once

#include <optional>
#include <string>

#include "planner/PlanSolver.h"

namespace kalvio::planner {

class SolveTexts {
public:
    static std::string amount(const PlanSolver::AmountAnswer &answer,
                              const PlanSolver::AmountQuestion &question);
    static std::string months(int months);
    static std::string highestRate(Rate rate);
};

} // namespace kalvio::planner
