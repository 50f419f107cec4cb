// The planner window's inputs as the user typed them: amounts and rates as
// the entry fields show them ("30,000,000", "1.500"), choices as values.
// Read into a scenario by PlanInputReader; made from one by fromScenario.
#pragma once

#include <string>
#include <vector>

#include "planner/Scenario.h"

namespace kalvio::planner_window {

enum class TermUnit { Years, Months };
enum class BonusKind { None, Amount, Share };
// A rate change or a prepayment is placed by its payment number or by the
// year and month of that payment.
enum class WhenKind { Payment, YearMonth };

struct RateChangeInput {
    WhenKind when = WhenKind::Payment;
    std::string payment = "61";
    int year = 2032;
    int month = 1;
    std::string rate = "1.000";
    friend bool operator==(const RateChangeInput &, const RateChangeInput &) = default;
};

struct PrepaymentInput {
    WhenKind when = WhenKind::Payment;
    std::string payment = "60";
    int year = 2031;
    int month = 12;
    std::string amount = "1,000,000";
    planner::PrepaymentType type = planner::PrepaymentType::Shorten;
    planner::Rounding rounding = planner::Rounding::Exact;
    friend bool operator==(const PrepaymentInput &, const PrepaymentInput &) = default;
};

struct PlanInputs {
    std::string amount = "30,000,000";
    std::string rate = "1.500";
    std::string term = "35";
    TermUnit termUnit = TermUnit::Years;
    planner::Method method = planner::Method::EqualPayment;
    int firstYear = 2027;
    int firstMonth = 1;
    BonusKind bonusKind = BonusKind::None;
    std::string bonusAmount = "0";
    std::string bonusShare = "20.0"; // percent of the loan
    int bonusMonth1 = 6;
    int bonusMonth2 = 12;
    bool review = false; // 5年ルール・125%ルール
    planner::UnpaidRule unpaid = planner::UnpaidRule::AtEnd;
    std::vector<RateChangeInput> rateChanges;
    std::vector<PrepaymentInput> prepayments;

    // The inputs that show a scenario; firstPayment stands for a scenario
    // that names none.
    static PlanInputs fromScenario(const planner::Scenario &scenario, planner::YearMonth firstPayment);

    friend bool operator==(const PlanInputs &, const PlanInputs &) = default;
};

} // namespace kalvio::planner_window
