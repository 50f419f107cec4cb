// The planner window's model: the inputs as typed, the last plan that could
// be computed from them (kept while the inputs are invalid), the problem
// with the current inputs, and the scenario file the window shows with
// whether it has been changed since it was opened or saved.
#pragma once

#include <optional>
#include <string>

#include "app/planner/model/PlanField.h"
#include "app/planner/model/PlanInputs.h"
#include "app/planner/model/PlanOutcome.h"

namespace kalvio::planner_window {

class PlanSession {
public:
    // firstPayment: where a new plan's first payment falls (the month after today).
    explicit PlanSession(planner::YearMonth firstPayment);

    // Reads and computes the inputs; on a problem the last plan stays.
    // True when a new plan was computed.
    bool update(const PlanInputs &inputs);

    const PlanInputs &inputs() const { return inputs_; }
    const std::optional<FieldProblem> &problem() const { return problem_; }
    // False before the first valid inputs.
    bool hasPlan() const { return outcome_.has_value(); }
    const PlanOutcome &outcome() const { return *outcome_; }
    planner::YearMonth defaultFirstPayment() const { return defaultFirst_; }

    // The texts kalvio-cli plan prints for the plan shown.
    std::string summaryText() const;
    std::string scheduleTsv() const;
    std::string scheduleCsv() const;

    // The file: its path (empty for a new plan) and the inputs saved in it.
    const std::string &filePath() const { return filePath_; }
    bool modified() const { return inputs_ != savedInputs_; }
    // "ローン.kalvioplan", or "無題" for a plan not yet saved.
    std::string displayName() const;
    // Reads a scenario file's text; the inputs become the file's, and the
    // library's message comes back when it is refused.
    std::optional<std::string> open(const std::string &path, std::string_view text);
    // The bytes to save: the scenario of the current inputs, none when they
    // are invalid (the problem says why).
    std::optional<std::string> fileText() const;
    // The file was written.
    void saved(const std::string &path);
    // A new plan from the main window's calculation or defaults: not from a file.
    void start(const PlanInputs &inputs);

private:
    planner::YearMonth defaultFirst_;
    PlanInputs inputs_;
    PlanInputs savedInputs_;
    std::optional<planner::Scenario> scenario_; // of inputs_, when valid
    std::optional<PlanOutcome> outcome_;
    std::optional<FieldProblem> problem_;
    std::string filePath_;
};

} // namespace kalvio::planner_window
