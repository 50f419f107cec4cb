// The one-line Japanese answers of the solve-for questions, the same for
// kalvio-cli and the window.
#pragma once

#include <optional>
#include <string>

#include "planner/PlanSolver.h"

namespace kalvio::planner {

class SolveTexts {
public:
    static std::string Amount(const PlanSolver::AmountAnswer &answer,
                              const PlanSolver::AmountQuestion &question);
    static std::string Months(int months);
    static std::string HighestRate(Rate rate);
};

} // namespace kalvio::planner
