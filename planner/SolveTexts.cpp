// Wording the solve-for answers.
#include "planner/SolveTexts.h"

#include "planner/NumberGrouping.h"

namespace kalvio::planner {

// The bonus share and the bonus limit appear only when the question has a bonus payment; amounts
// are grouped, but the payment count is plain std::to_string digits.
std::string SolveTexts::amount(const PlanSolver::AmountAnswer &answer,
                               const PlanSolver::AmountQuestion &question)
{
    std::string text = "借入可能額　" + NumberGrouping::grouped(answer.amount) + " 円";
    if (question.bonusPayment)
        text += "（うちボーナス返済分 " + NumberGrouping::grouped(answer.bonusAmount) + " 円）";
    text += "　毎月 " + NumberGrouping::grouped(question.payment) + " 円以内";
    if (question.bonusPayment)
        text += "、ボーナス時 " + NumberGrouping::grouped(*question.bonusPayment) + " 円以内";
    return text + "、年利 " + question.rate.text() + " %、" + std::to_string(question.months) + " 回";
}

std::string SolveTexts::months(int months)
{
    // Years are written when the count reaches 12, and leftover months when it is not a multiple
    // of 12: 30 gives "（2 年 6 か月）", 24 gives "（2 年）" and 5 gives "（5 か月）".
    std::string text = "最短の返済期間　" + std::to_string(months) + " 回（";
    if (months >= 12)
        text += std::to_string(months / 12) + " 年";
    if (months % 12 != 0)
        text += (months >= 12 ? " " : "") + std::to_string(months % 12) + " か月";
    return text + "）";
}

std::string SolveTexts::highestRate(Rate rate)
{
    return "返済額が目標に収まる最高の年利　" + rate.text() + " %";
}

} // namespace kalvio::planner
