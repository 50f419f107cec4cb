// Building a plan's JSON.
#include "planner/PlanJson.h"

namespace kalvio::planner {

// Money and counts are written as integers and dates as their text. ordered_json keeps the keys in
// this order.
nlohmann::ordered_json PlanJson::summary(const PlanSummary &summary)
{
    nlohmann::ordered_json object;
    object["monthly_payment"] = summary.monthlyPayment;
    object["bonus_payment"] = summary.bonusPayment;
    object["payments"] = summary.payments;
    object["first_payment"] = summary.firstPayment.text();
    object["last_payment"] = summary.lastPayment.text();
    object["total_paid"] = summary.totalPaid;
    object["total_nominal"] = summary.totalNominal;
    object["total_interest"] = summary.totalInterest;
    object["prepaid"] = summary.prepaid;
    object["max_unpaid_interest"] = summary.maxUnpaidInterest;
    return object;
}

nlohmann::ordered_json PlanJson::result(const PlanResult &result)
{
    nlohmann::ordered_json object;
    object["summary"] = summary(result.summary);
    nlohmann::ordered_json prepayments = nlohmann::ordered_json::array();
    for (const PrepaymentReport &report : result.prepayments) {
        nlohmann::ordered_json entry;
        entry["with_payment"] = report.request.withPayment;
        entry["type"] = report.request.type == PrepaymentType::Shorten ? "shorten" : "reduce";
        // A reduce prepayment is routed to the Exact case, so only shorten prepayments get a
        // rounding name.
        switch (report.request.type == PrepaymentType::Shorten ? report.request.rounding : Rounding::Exact) {
        case Rounding::Exact:
            // An exact shorten writes "exact", while a reduce writes an empty value, which is JSON
            // null.
            entry["rounding"] = report.request.type == PrepaymentType::Shorten
                                    ? nlohmann::ordered_json("exact")
                                    : nlohmann::ordered_json();
            break;
        case Rounding::WholeAtLeast:
            entry["rounding"] = "whole-at-least";
            break;
        case Rounding::WholeAtMost:
            entry["rounding"] = "whole-at-most";
            break;
        }
        entry["requested"] = report.request.amount;
        entry["applied"] = report.applied;
        entry["months_shortened"] = report.monthsShortened;
        entry["monthly_payment_after"] = report.monthlyPaymentAfter;
        entry["interest_saved"] = report.interestSaved;
        prepayments.push_back(entry);
    }
    object["prepayments"] = prepayments;
    object["baseline"] = summary(result.baseline);
    // Both alternatives and both savings figures are nested objects with fixed keys.
    object["alternatives"] = {{"shorten", summary(result.allShorten)}, {"reduce", summary(result.allReduce)}};
    object["savings"] = {{"interest", result.interestSavings}, {"months", result.monthSavings}};
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // The rows leave out the scheduled-payment columns, which only feed the summary's nominal
    // total.
    for (const PaymentRow &row : result.rows) {
        nlohmann::ordered_json entry;
        entry["n"] = row.number;
        entry["date"] = row.date.text();
        entry["payment"] = row.payment;
        entry["principal"] = row.principal;
        entry["interest"] = row.interest;
        entry["bonus_payment"] = row.bonusPayment;
        entry["bonus_principal"] = row.bonusPrincipal;
        entry["bonus_interest"] = row.bonusInterest;
        entry["prepayment"] = row.prepayment;
        entry["unpaid_interest"] = row.unpaidInterest;
        // The rate is stored in 0.001 % units and written through Rate's text.
        entry["rate"] = Rate(row.rateMilli).text();
        entry["balance"] = row.balance;
        rows.push_back(entry);
    }
    object["rows"] = rows;
    object["notes"] = result.notes;
    return object;
}

} // namespace kalvio::planner
