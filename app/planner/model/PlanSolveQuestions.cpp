// Solve-for answers through PlanSolver and SolveTexts, the same figures and
// words as kalvio-cli solve.
#include "app/planner/model/PlanSolveQuestions.h"

#include "app/planner/model/PlanInputReader.h"
#include "planner/NumberGrouping.h"
#include "planner/PlanSolver.h"
#include "planner/SolveTexts.h"

namespace kalvio::planner_window {

namespace {

using planner::Rate;
using planner::Yen;

// Commas and spaces are removed before parsing, so grouped or spaced entry text is accepted.
std::optional<Rate> rateOf(const std::string &text)
{
    std::string plain;
    for (const char c : text)
        if (c != ',' && c != ' ')
            plain += c;
    return Rate::tryParse(plain);
}

// The term is read like an amount, so digit groups are allowed; it must be at least 1. With Years,
// "35" gives 35 * 12 = 420 months, and anything above Scenario::kMaxMonths is refused.
std::optional<int> termMonths(const PlanInputs &plan)
{
    const std::optional<Yen> term = PlanInputReader::amountOf(plan.term);
    if (!term || *term < 1)
        return std::nullopt;
    const Yen months = plan.termUnit == TermUnit::Years ? *term * 12 : *term;
    if (months > planner::Scenario::kMaxMonths)
        return std::nullopt;
    return static_cast<int>(months);
}

// A failure carries only the message and no inputs to apply.
SolveAnswer fail(std::string text)
{
    return SolveAnswer{std::move(text), std::nullopt};
}

SolveAnswer amountAnswer(const PlanInputs &plan, Yen payment, std::optional<Yen> bonusPayment)
{
    const std::optional<Rate> rate = rateOf(plan.rate);
    const std::optional<int> months = termMonths(plan);
    if (!rate || !months)
        return fail("プランの金利と期間を正しく入力してください");
    planner::PlanSolver::AmountQuestion question;
    question.payment = payment;
    question.bonusPayment = bonusPayment;
    question.rate = *rate;
    question.months = *months;
    // The second bonus month is added only when it differs, so months 6 and 6 give a single bonus
    // month.
    question.bonusMonths = {plan.bonusMonth1};
    if (plan.bonusMonth2 != plan.bonusMonth1)
        question.bonusMonths.push_back(plan.bonusMonth2);
    question.firstPayment = planner::YearMonth{plan.firstYear, plan.firstMonth};
    const planner::PlanSolver::AmountAnswer answer = planner::PlanSolver::amount(question);
    // An amount below 1 yen means the payment cannot even cover a loan, so no plan is offered.
    if (answer.amount < 1)
        return fail("この返済額では借りられる額がありません");
    // The offered inputs copy the plan and only change the amount, the method (level payments, as
    // the solver assumes) and the bonus.
    PlanInputs applied = plan;
    applied.amount = planner::NumberGrouping::grouped(answer.amount);
    applied.method = planner::Method::EqualPayment;
    // A bonus is applied only when one was asked for and the solver found a positive bonus amount;
    // otherwise the bonus is switched off.
    if (bonusPayment && answer.bonusAmount > 0) {
        applied.bonusKind = BonusKind::Amount;
        applied.bonusAmount = planner::NumberGrouping::grouped(answer.bonusAmount);
    } else {
        applied.bonusKind = BonusKind::None;
    }
    return SolveAnswer{planner::SolveTexts::amount(answer, question), applied};
}

} // namespace

SolveAnswer PlanSolveQuestions::amountFromPayment(const PlanInputs &plan, const std::string &payment,
                                                  const std::string &bonusPayment)
{
    const std::optional<Yen> monthly = PlanInputReader::amountOf(payment);
    if (!monthly || *monthly < 1)
        return fail("毎月の返済額を 1 円以上で入力してください");
    const std::optional<Yen> bonus = PlanInputReader::amountOf(bonusPayment);
    // An unreadable or zero bonus payment is treated as asking for no bonus.
    return amountAnswer(plan, *monthly, bonus && *bonus > 0 ? bonus : std::nullopt);
}

SolveAnswer PlanSolveQuestions::amountFromIncome(const PlanInputs &plan, const std::string &income,
                                                 const std::string &ratio, const std::string &otherMonthly)
{
    const std::optional<Yen> annual = PlanInputReader::amountOf(income);
    const std::optional<Rate> share = rateOf(ratio);
    // An unreadable other-loan payment is taken as 0 when the payment ceiling is worked out.
    const std::optional<Yen> other = PlanInputReader::amountOf(otherMonthly);
    if (!annual || *annual < 1)
        return fail("年収を 1 円以上で入力してください");
    // The ratio must be above zero, since a zero share leaves no room for any payment.
    if (!share || share->milli() < 1)
        return fail("返済負担率（％）を入力してください");
    const Yen payment = planner::PlanSolver::paymentFromIncome(*annual, *share, other.value_or(0));
    if (payment < 1)
        return fail("他の借入の返済で返済負担率の枠を使い切っています");
    // The income question never uses a bonus; the ceiling is put before the text only when an
    // answer with inputs came back.
    SolveAnswer answer = amountAnswer(plan, payment, std::nullopt);
    if (answer.asPlan)
        answer.text =
            "毎月の返済額の上限 " + planner::NumberGrouping::grouped(payment) + " 円　" + answer.text;
    return answer;
}

SolveAnswer PlanSolveQuestions::months(const PlanInputs &plan, const std::string &payment)
{
    const std::optional<Yen> amount = PlanInputReader::amountOf(plan.amount);
    const std::optional<Rate> rate = rateOf(plan.rate);
    const std::optional<Yen> monthly = PlanInputReader::amountOf(payment);
    if (!amount || *amount < 1 || !rate)
        return fail("プランの借入額と金利を正しく入力してください");
    if (!monthly || *monthly < 1)
        return fail("毎月の返済額を 1 円以上で入力してください");
    // No answer means no count of payments within the solver's limit repays the loan at this
    // payment.
    const std::optional<int> months = planner::PlanSolver::months(*amount, *rate, *monthly);
    if (!months)
        return fail("999 回（83 年 3 か月）でもこの返済額には収まりません");
    PlanInputs applied = plan;
    applied.method = planner::Method::EqualPayment;
    applied.bonusKind = BonusKind::None;
    // A count divisible by 12 is written in years: 420 becomes "35" years, while 425 stays "425"
    // months.
    if (*months % 12 == 0) {
        applied.termUnit = TermUnit::Years;
        applied.term = std::to_string(*months / 12);
    } else {
        applied.termUnit = TermUnit::Months;
        applied.term = std::to_string(*months);
    }
    return SolveAnswer{planner::SolveTexts::months(*months), applied};
}

SolveAnswer PlanSolveQuestions::rate(const PlanInputs &plan, const std::string &payment)
{
    const std::optional<Yen> amount = PlanInputReader::amountOf(plan.amount);
    const std::optional<int> months = termMonths(plan);
    const std::optional<Yen> monthly = PlanInputReader::amountOf(payment);
    if (!amount || *amount < 1 || !months)
        return fail("プランの借入額と期間を正しく入力してください");
    if (!monthly || *monthly < 1)
        return fail("金融機関が示した毎月の返済額を入力してください");
    // No rate means the payment falls short even with no interest at all.
    const std::optional<Rate> rate = planner::PlanSolver::highestRate(*amount, *months, *monthly);
    if (!rate)
        return fail("金利 0 % でもこの返済額には収まりません");
    PlanInputs applied = plan;
    applied.method = planner::Method::EqualPayment;
    applied.bonusKind = BonusKind::None;
    // The rate's own text form is written into the field, so the reader parses it back to the same
    // rate.
    applied.rate = rate->text();
    return SolveAnswer{planner::SolveTexts::highestRate(*rate), applied};
}

} // namespace kalvio::planner_window
