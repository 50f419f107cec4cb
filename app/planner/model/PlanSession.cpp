// The planner window's model.
#include "app/planner/model/PlanSession.h"

#include "app/planner/model/PlanInputReader.h"
#include "planner/PlanTexts.h"
#include "planner/ScenarioError.h"
#include "planner/ScenarioFile.h"

namespace kalvio::planner_window {

// The default inputs take the first payment month, and the saved copy is taken from them so a
// fresh session is not reported as modified.
PlanSession::PlanSession(planner::YearMonth firstPayment) : defaultFirst_(firstPayment)
{
    inputs_.firstYear = firstPayment.year;
    inputs_.firstMonth = firstPayment.month;
    savedInputs_ = inputs_;
}

bool PlanSession::update(const PlanInputs &inputs)
{
    // The inputs are kept even when invalid, so inputs() and modified() follow what was typed.
    inputs_ = inputs;
    PlanInputReader::Outcome read = PlanInputReader::read(inputs);
    // The problem and scenario are replaced on every call, but outcome_ is only replaced on
    // success, which keeps the last plan on screen.
    problem_ = read.problem;
    scenario_ = read.scenario;
    if (!scenario_)
        return false;
    try {
        outcome_ = PlanOutcome::compute(*scenario_);
    } catch (const planner::ScenarioError &error) {
        // A computing failure becomes a problem at the field it names, and the scenario is cleared
        // so fileText() gives none.
        problem_ = PlanInputReader::problemAt(error.field(), error.reason());
        scenario_.reset();
        return false;
    }
    return true;
}

std::string PlanSession::summaryText() const
{
    return outcome_ ? planner::PlanTexts::summary(outcome_->result) : std::string();
}

std::string PlanSession::scheduleTsv() const
{
    return outcome_ ? planner::PlanTexts::scheduleTsv(outcome_->result) : std::string();
}

std::string PlanSession::scheduleCsv() const
{
    return outcome_ ? planner::PlanTexts::scheduleCsv(outcome_->result) : std::string();
}

std::string PlanSession::displayName() const
{
    if (filePath_.empty())
        return "無題";
    // The name is the text after the last '/', or the whole path when it has none.
    const std::size_t slash = filePath_.find_last_of('/');
    return slash == std::string::npos ? filePath_ : filePath_.substr(slash + 1);
}

std::optional<std::string> PlanSession::open(const std::string &path, std::string_view text)
{
    planner::Scenario scenario;
    try {
        // A refused file changes nothing: the path, inputs and plan stay as they were.
        scenario = planner::ScenarioFile::read(text);
    } catch (const planner::ScenarioError &error) {
        return std::string(error.what());
    }
    filePath_ = path;
    // update's result is ignored on purpose in the flow: a file whose inputs then fail to compute
    // still opens with its problem shown, and savedInputs_ is taken afterwards so it does not
    // count as modified.
    update(PlanInputs::fromScenario(scenario, defaultFirst_));
    savedInputs_ = inputs_;
    return std::nullopt;
}

std::optional<std::string> PlanSession::fileText() const
{
    if (!scenario_)
        return std::nullopt;
    return planner::ScenarioFile::write(*scenario_);
}

void PlanSession::saved(const std::string &path)
{
    filePath_ = path;
    savedInputs_ = inputs_;
}

// Clearing the path makes displayName() give "無題" and ties the plan to no file.
void PlanSession::start(const PlanInputs &inputs)
{
    filePath_.clear();
    update(inputs);
    savedInputs_ = inputs_;
}

} // namespace kalvio::planner_window
