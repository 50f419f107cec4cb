// Wording the solve-for answers.
#include "planner/SolveTexts.h"

#include "planner/NumberGrouping.h"

namespace kalvio::planner {

std::string SolveTexts::Amount(const PlanSolver::AmountAnswer &answer,
                               const PlanSolver::AmountQuestion &question)
{
    std::string text = "借入可能額　" + NumberGrouping::Grouped(answer.amount) + " 円";
    if (question.bonusPayment)
        text += "（うちボーナス返済分 " + NumberGrouping::Grouped(answer.bonusAmount) + " 円）";
    text += "　毎月 " + NumberGrouping::Grouped(question.payment) + " 円以内";
    if (question.bonusPayment)
        text += "、ボーナス時 " + NumberGrouping::Grouped(*question.bonusPayment) + " 円以内";
    return text + "、年利 " + question.rate.Text() + " %、" + std::to_string(question.months) + " 回";
}

std::string SolveTexts::Months(int months)
{
    std::string text = "最短の返済期間　" + std::to_string(months) + " 回（";
    if (months >= 12)
        text += std::to_string(months / 12) + " 年";
    if (months % 12 != 0)
        text += (months >= 12 ? " " : "") + std::to_string(months % 12) + " か月";
    return text + "）";
}

std::string SolveTexts::HighestRate(Rate rate)
{
    return "返済額が目標に収まる最高の年利　" + rate.Text() + " %";
}

} // namespace kalvio::planner
