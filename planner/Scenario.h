// A loan plan as the borrower describes it: the loan, its bonus part, rate
// changes, the review rules and prepayments.  What the scenario file holds.
#pragma once

#include <optional>
#include <vector>

#include "planner/Money.h"
#include "planner/Rate.h"
#include "planner/YearMonth.h"

namespace kalvio::planner {

enum class Method { EqualPayment, EqualPrincipal };
enum class PrepaymentType { Shorten, Reduce };
// How a shortening prepayment is rounded: the whole amount, or the principal
// of whole scheduled instalments reaching it (at least) or staying within it
// (at most).
enum class Rounding { Exact, WholeAtLeast, WholeAtMost };
// Where unpaid interest goes under the variable-rate review rules.
enum class UnpaidRule { AtEnd, First };

struct BonusPart {
    Yen amount = 0;
    std::vector<int> months = {6, 12};
    friend bool operator==(const BonusPart &, const BonusPart &) = default;
};

struct RateChange {
    int fromPayment = 1;
    Rate rate;
    friend bool operator==(const RateChange &, const RateChange &) = default;
};

struct Prepayment {
    int withPayment = 1;
    Yen amount = 0;
    PrepaymentType type = PrepaymentType::Shorten;
    Rounding rounding = Rounding::Exact;
    friend bool operator==(const Prepayment &, const Prepayment &) = default;
};

struct Scenario {
    static constexpr int kMaxMonths = 999;

    Yen amount = 0;
    Rate rate;
    int months = 0;
    bool termInYears = false; // the file says "years" (months is then 12 x years)
    Method method = Method::EqualPayment;
    std::optional<YearMonth> firstPayment; // none: the month after today
    std::optional<BonusPart> bonus;
    std::vector<RateChange> rateChanges;
    std::optional<UnpaidRule> review; // present: the review rules apply
    std::vector<Prepayment> prepayments;

    friend bool operator==(const Scenario &, const Scenario &) = default;
};

} // namespace kalvio::planner
