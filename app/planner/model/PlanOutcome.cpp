// Computing a plan and what it is compared with.
#include "app/planner/model/PlanOutcome.h"

#include "planner/Planner.h"

namespace kalvio::planner_window {

namespace {

// Takes the scenario by value, so the caller's scenario is untouched while every prepayment is
// forced to one type.
planner::LoanSchedule::Run allOf(planner::Scenario scenario, planner::YearMonth first,
                                 planner::PrepaymentType type)
{
    for (planner::Prepayment &prepayment : scenario.prepayments) {
        // Only a prepayment whose type is changed has its rounding reset to Exact; one already of
        // this type keeps its own rounding.
        if (prepayment.type != type)
            prepayment.rounding = planner::Rounding::Exact;
        prepayment.type = type;
    }
    return planner::LoanSchedule::compute(scenario, first);
}

} // namespace

PlanOutcome PlanOutcome::compute(const planner::Scenario &scenario)
{
    PlanOutcome outcome;
    outcome.result = planner::Planner::compute(scenario);
    const planner::YearMonth first = outcome.result.firstPayment;
    // The baseline is the same loan with its prepayments dropped, computed from the plan's
    // resolved first payment so both schedules start in the same month.
    planner::Scenario baseline = scenario;
    baseline.prepayments.clear();
    // Without prepayments the plan already is the baseline, so its rows are reused instead of
    // computed again.
    outcome.baselineRows = scenario.prepayments.empty()
                               ? outcome.result.rows
                               : planner::LoanSchedule::compute(baseline, first).rows;
    // Both side-by-side runs stay empty without prepayments; PlanPresentation::comparison returns
    // an empty table on that.
    if (!scenario.prepayments.empty()) {
        outcome.allShorten = allOf(scenario, first, planner::PrepaymentType::Shorten);
        outcome.allReduce = allOf(scenario, first, planner::PrepaymentType::Reduce);
    }
    return outcome;
}

} // namespace kalvio::planner_window
