// Computing a plan with its comparisons and notes.
#include "planner/Planner.h"

#include <algorithm>

#include "planner/LoanSchedule.h"
#include "planner/NumberGrouping.h"
#include "planner/PaymentCalendar.h"
#include "planner/ScenarioError.h"

namespace kalvio::planner {

namespace {

// Lenders' caps on the bonus part: the public corporation's loans (40 %)
// and most banks (50 %).  Over them a plan is still computed, with a note.
constexpr int kPublicBonusCapPercent = 40;
constexpr int kBankBonusCapPercent = 50;

std::string yenText(Yen amount)
{
    return NumberGrouping::grouped(amount) + " 円";
}

// Copies the prepayments and orders them by the payment each goes with; the stable sort keeps two
// prepayments on the same payment in file order.
std::vector<Prepayment> sortedPrepayments(const Scenario &scenario)
{
    std::vector<Prepayment> sorted = scenario.prepayments;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Prepayment &a, const Prepayment &b) { return a.withPayment < b.withPayment; });
    return sorted;
}

// The scenario comes by value, so switching every prepayment to one type leaves the caller's copy
// alone. Only prepayments already of that type keep their rounding: a shortening one turned into a
// reducing one gets Exact, since rounding applies only to shortening.
PlanSummary alternativeSummary(Scenario scenario, YearMonth first, PrepaymentType type)
{
    for (Prepayment &prepayment : scenario.prepayments) {
        if (prepayment.type != type)
            prepayment.rounding = Rounding::Exact;
        prepayment.type = type;
    }
    return LoanSchedule::compute(scenario, first, LoanSchedule::Detail::Summary).summary;
}

// Builds the text for a prepayment that changed nothing. It names the prepayment by payment number
// and amount and gives the reason the applier reported.
std::string prepaymentNote(const Prepayment &prepayment, PrepaymentApplier::Outcome::Nothing nothing)
{
    const std::string which = "第 " + std::to_string(prepayment.withPayment) + " 回の繰上返済（" +
                              yenText(prepayment.amount) + "）は、";
    if (nothing == PrepaymentApplier::Outcome::Nothing::LoanEnded)
        return which + "それまでに返済が終わっているため行いません";
    return which + "返済 1 回分の元金にも満たないため、繰り上げていません";
}

} // namespace

// Today's next month is used only when the scenario names no first payment, so the result can
// depend on the date it is run.
PlanResult Planner::compute(const Scenario &scenario)
{
    return compute(scenario, YearMonth::nextMonthFromToday());
}

PlanResult Planner::compute(const Scenario &scenario, YearMonth firstPayment)
{
    PlanResult result;
    result.scenario = scenario;
    result.firstPayment = scenario.firstPayment.value_or(firstPayment);
    // Refused here rather than while reading, because the count depends on the first payment: a
    // 3-month loan starting in January with bonus months 6 and 12 has no bonus payment.
    if (scenario.bonus && PaymentCalendar(result.firstPayment, scenario.months, scenario.bonus->months)
                                  .bonusCount(1, scenario.months) == 0)
        throw ScenarioError("loan.bonus.months", "返済期間内にボーナス返済月が 1 回もありません");

    // Each prepayment is judged against the plan with the ones before it.
    Scenario partial = scenario;
    partial.prepayments = sortedPrepayments(scenario);
    const std::vector<Prepayment> &sorted = partial.prepayments;
    LoanSchedule::Run plan =
        LoanSchedule::compute(partial, result.firstPayment, LoanSchedule::Detail::Comparisons);
    // With the full plan pushed last, plans must hold one summary more than there are prepayments.
    // plans[i] is the plan before prepayment i and plans[i + 1] is the plan with it, so each
    // report's months and interest saved are differences between neighbours.
    std::vector<PlanSummary> &plans = plan.fewerPrepayments;
    plans.push_back(plan.summary);
    result.rows = std::move(plan.rows);
    result.summary = plan.summary;
    result.baseline = plans.front();
    // For example, 5,000,000 yen of interest without prepayments and 4,200,000 with them gives
    // savings of 800,000.
    result.interestSavings = result.baseline.totalInterest - result.summary.totalInterest;
    result.monthSavings = result.baseline.payments - result.summary.payments;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const PrepaymentApplier::Outcome &outcome = plan.outcomes[i];
        PrepaymentReport report;
        report.request = sorted[i];
        report.applied = outcome.applied;
        report.monthsShortened = plans[i].payments - plans[i + 1].payments;
        report.monthlyPaymentAfter = outcome.paymentAfter;
        report.interestSaved = plans[i].totalInterest - plans[i + 1].totalInterest;
        result.prepayments.push_back(report);
    }

    // all_of is true when there are no prepayments, so both alternatives are then the plan itself
    // and nothing is recomputed. The same holds when every prepayment already has the wanted type.
    const bool allShorten = std::all_of(
        sorted.begin(), sorted.end(), [](const Prepayment &p) { return p.type == PrepaymentType::Shorten; });
    const bool allReduce = std::all_of(sorted.begin(), sorted.end(),
                                       [](const Prepayment &p) { return p.type == PrepaymentType::Reduce; });
    result.allShorten = allShorten
                            ? result.summary
                            : alternativeSummary(partial, result.firstPayment, PrepaymentType::Shorten);
    result.allReduce =
        allReduce ? result.summary : alternativeSummary(partial, result.firstPayment, PrepaymentType::Reduce);

    if (scenario.bonus) {
        const Yen share = scenario.bonus->amount;
        // The shares are compared multiplied out, so no division rounds. With 30,000,000 borrowed,
        // a share of 15,000,001 is over 50 %, while 12,000,000, exactly 40 %, gives no note.
        if (share * 100 > scenario.amount * kBankBonusCapPercent)
            result.notes.push_back("ボーナス返済分が借入額の 50 % を超えています（多くの銀行は 50 %、"
                                   "住宅金融支援機構の融資は 40 % までです）");
        else if (share * 100 > scenario.amount * kPublicBonusCapPercent)
            result.notes.push_back(
                "ボーナス返済分が借入額の 40 % を超えています（住宅金融支援機構の融資は 40 % までです）");
    }
    // Notes follow the sorted order, with one note for each prepayment the applier did not make.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (const auto nothing = plan.outcomes[i].nothing; nothing != PrepaymentApplier::Outcome::Nothing::No)
            result.notes.push_back(prepaymentNote(sorted[i], nothing));
    return result;
}

} // namespace kalvio::planner
