// Reads the window's inputs into a scenario with the planner library's own
// checks (the scenario file's), and turns the library's complaint into a
// problem at the field it names, in the library's Japanese words.
#pragma once

#include <optional>
#include <string_view>

#include "app/planner/model/PlanField.h"
#include "app/planner/model/PlanInputs.h"
#include "planner/Scenario.h"

namespace kalvio::planner_window {

class PlanInputReader {
public:
    struct Outcome {
        std::optional<planner::Scenario> scenario; // none when a problem was found
        std::optional<FieldProblem> problem;
    };

    static Outcome read(const PlanInputs &inputs);

    // An amount as the entry field shows it ("30,000,000"); none when it is
    // not whole yen within twelve digits.
    static std::optional<planner::Yen> amountOf(std::string_view text);
    // The field a scenario file path names ("prepayments[2].amount").
    static FieldProblem problemAt(std::string_view path, std::string message);
};

} // namespace kalvio::planner_window
