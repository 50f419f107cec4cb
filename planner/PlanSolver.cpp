// Solving for amount, term and rate.  The instalment grows with the
// principal and the rate and falls with the term, so the amount comes from
// one exact inequality and the term and the rate from bisection.
#include "planner/PlanSolver.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "planner/LoanArithmetic.h"
#include "planner/PaymentCalendar.h"
#include "planner/Scenario.h"

namespace kalvio::planner {

PlanSolver::AmountAnswer PlanSolver::amount(const AmountQuestion &question)
{
    AmountAnswer answer;
    // A unit of 0 or less falls back to 1 yen. With 10,000, a principal of 12,345,678 becomes
    // 12,340,000.
    const Yen unit = question.unit > 0 ? question.unit : 1;
    auto inUnits = [unit](Yen amount) { return amount / unit * unit; };
    // A negative target leaves the monthly part at 0.
    if (question.payment >= 0)
        answer.amount = inUnits(LoanArithmetic::largestPrincipal(question.payment, question.rate.milli(),
                                                                 question.months, LoanArithmetic::kMonthly));
    if (question.bonusPayment && *question.bonusPayment >= 0) {
        const int count = PaymentCalendar(question.firstPayment, question.months, question.bonusMonths)
                              .bonusCount(1, question.months);
        if (count > 0)
            answer.bonusAmount = inUnits(LoanArithmetic::largestPrincipal(
                *question.bonusPayment, question.rate.milli(), count, LoanArithmetic::kHalfYear));
    }
    // The whole loan, the monthly part plus the bonus part, is capped at the largest amount
    // rounded down to the unit, and the bonus part never exceeds that total.
    answer.amount = std::min(answer.amount + answer.bonusAmount, inUnits(kMaxYen));
    answer.bonusAmount = std::min(answer.bonusAmount, answer.amount);
    return answer;
}

Yen PlanSolver::paymentFromIncome(Yen annualIncome, Rate ratio, Yen otherMonthly)
{
    using boost::multiprecision::int128_t;
    // The product goes through 128 bits. Dividing by 1,200,000 applies the ratio in 0.001 % and
    // then twelfths: an income of 6,000,000 at 25,000 (25 %) allows 125,000.
    const Yen allowed = static_cast<Yen>(int128_t(annualIncome) * ratio.milli() / LoanArithmetic::kMonthly);
    return allowed - otherMonthly;
}

std::optional<int> PlanSolver::months(Yen amount, Rate rate, Yen payment)
{
    auto fits = [&](int months) {
        return LoanArithmetic::equalInstalment(amount, rate.milli(), months, LoanArithmetic::kMonthly) <=
               payment;
    };
    // Checking the longest term first guarantees that high always fits, so the bisection returns a
    // fitting term.
    if (!fits(Scenario::kMaxMonths))
        return std::nullopt;
    int low = 1; // the answer lies in [low, high]
    int high = Scenario::kMaxMonths;
    while (low < high) {
        // This relies on the instalment never rising as the term grows. The lower middle with high
        // = middle converges on the shortest term that fits.
        const int middle = (low + high) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::optional<Rate> PlanSolver::highestRate(Yen amount, int months, Yen payment)
{
    auto fits = [&](int milli) {
        return LoanArithmetic::equalInstalment(amount, milli, months, LoanArithmetic::kMonthly) <= payment;
    };
    // A rate of 0 fitting keeps low a fitting rate throughout.
    if (!fits(0))
        return std::nullopt;
    int low = 0;
    int high = Rate::kMaxMilli;
    while (low < high) {
        // Rounding the middle up makes low always advance, so the loop ends. This relies on the
        // instalment never falling as the rate rises.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return Rate(low);
}

} // namespace kalvio::planner
