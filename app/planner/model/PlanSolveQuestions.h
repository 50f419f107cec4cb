// The 逆算 (solve-for) questions of the planner window, asked about the plan
// being edited: its rate, term, bonus months and first payment stand; each
// answer is a sentence and the inputs that make it the plan.
#pragma once

#include <optional>
#include <string>

#include "app/planner/model/PlanInputs.h"

namespace kalvio::planner_window {

struct SolveAnswer {
    std::string text;                 // the answer, or why there is none
    std::optional<PlanInputs> asPlan; // the plan's inputs with the answer applied
};

class PlanSolveQuestions {
public:
    // 借入可能額 from a monthly (and a bonus) instalment.
    static SolveAnswer amountFromPayment(const PlanInputs &plan, const std::string &payment,
                                         const std::string &bonusPayment);
    // 借入可能額 from the annual income, the repayment ratio (返済負担率, %)
    // and other loans' monthly repayments.
    static SolveAnswer amountFromIncome(const PlanInputs &plan, const std::string &income,
                                        const std::string &ratio, const std::string &otherMonthly);
    // 返済期間 for the plan's amount and rate from a monthly instalment.
    static SolveAnswer months(const PlanInputs &plan, const std::string &payment);
    // The rate a lender's quoted instalment for the plan's amount and term implies.
    static SolveAnswer rate(const PlanInputs &plan, const std::string &payment);
};

} // namespace kalvio::planner_window
