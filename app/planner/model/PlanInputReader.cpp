// Inputs to scenario.  The scenario is built as the file's JSON and read by
// ScenarioFile, so that the window refuses exactly what the file refuses and
// says so in the same words.
#include "app/planner/model/PlanInputReader.h"

#include <nlohmann/json.hpp>

#include "planner/ScenarioError.h"
#include "planner/ScenarioFile.h"

namespace kalvio::planner_window {

namespace {

using nlohmann::json;
using planner::Rate;
using planner::Yen;

// Thrown inside read() only, for a text that does not even make a number.
struct InputProblem {
    FieldProblem problem;
};

// The exception unwinds out of document() to read(), which stores it as the outcome's problem. The
// first bad field in document()'s order stops the build.
[[noreturn]] void refuse(PlanField field, int row, std::string message)
{
    throw InputProblem{FieldProblem{field, row, std::move(message)}};
}

// Commas and spaces are allowed as separators. Any other character, an empty text or more than 12
// digits is refused for this field and row.
Yen amount(std::string_view text, PlanField field, int row = -1)
{
    const std::optional<Yen> value = PlanInputReader::amountOf(text);
    if (!value)
        refuse(field, row, "0 から 999,999,999,999 までの整数（円）を入力してください");
    return *value;
}

// The same separators are stripped; range and decimal places are left to Rate::tryParse.
Rate rate(std::string_view text, PlanField field, int row = -1)
{
    std::string plain;
    for (const char c : text)
        if (c != ',' && c != ' ')
            plain += c;
    const std::optional<Rate> value = Rate::tryParse(plain);
    if (!value)
        refuse(field, row, "0 から 99.999 までの数を小数 3 桁までで入力してください");
    return *value;
}

int months(const PlanInputs &inputs)
{
    const std::optional<Yen> value = PlanInputReader::amountOf(inputs.term);
    // The limit depends on the unit: kMaxMonths in months, or kMaxMonths / 12 whole years. The
    // value returned is in the unit chosen, not always months.
    const int limit = inputs.termUnit == TermUnit::Years ? planner::Scenario::kMaxMonths / 12
                                                         : planner::Scenario::kMaxMonths;
    if (!value || *value < 1 || *value > limit)
        refuse(PlanField::Term, -1,
               inputs.termUnit == TermUnit::Years ? "1 から 83 までの年数を入力してください（999 か月まで）"
                                                  : "1 から 999 までの月数を入力してください");
    return static_cast<int>(*value);
}

std::string yearMonthText(int year, int month)
{
    return std::to_string(year) + "年" + std::to_string(month) + "月";
}

// The payment number of a row placed by its payment or by its year-month.
int paymentNumber(WhenKind when, const std::string &payment, int year, int month, planner::YearMonth first,
                  int termMonths, PlanField field, int row)
{
    // By payment: a number from 1 up to the term in months.
    if (when == WhenKind::Payment) {
        const std::optional<Yen> value = PlanInputReader::amountOf(payment);
        if (!value || *value < 1 || *value > termMonths)
            refuse(field, row, "1 から " + std::to_string(termMonths) + " までの返済回を入力してください");
        return static_cast<int>(*value);
    }
    // By year-month: the months after the first payment, plus one. For a first payment in 2027-4,
    // a row at 2028-1 gives 1*12 + (1-4) + 1 = 10.
    const int number = (year - first.year) * 12 + (month - first.month) + 1;
    if (number < 1 || number > termMonths) {
        // The message names the valid span, from the first payment to the last one, termMonths - 1
        // months later.
        const planner::YearMonth last = first.plus(termMonths - 1);
        refuse(field, row,
               yearMonthText(first.year, first.month) + "から" + yearMonthText(last.year, last.month) +
                   "までの返済の年月を指定してください");
    }
    return number;
}

json document(const PlanInputs &inputs)
{
    // The JSON is built in a scenario file's shape. Each text is checked here only as far as
    // making a value, and range and consistency rules are left to ScenarioFile::fromJson.
    json loan;
    loan["amount"] = amount(inputs.amount, PlanField::Amount);
    loan["rate"] = rate(inputs.rate, PlanField::Rate).text();
    const int term = months(inputs);
    if (inputs.termUnit == TermUnit::Years)
        loan["years"] = term;
    else
        loan["months"] = term;
    // The term is written under "years" or "months" as typed; termMonths converts it for the
    // payment-number checks below.
    const int termMonths = inputs.termUnit == TermUnit::Years ? term * 12 : term;
    loan["method"] = inputs.method == planner::Method::EqualPayment ? "equal-payment" : "equal-principal";
    const planner::YearMonth first{inputs.firstYear, inputs.firstMonth};
    // The year must have four digits and the month must be 1 to 12 before first.text() formats
    // them.
    if (first.year < 1000 || first.year > 9999 || first.month < 1 || first.month > 12)
        refuse(PlanField::FirstPayment, -1, "初回返済の年月を正しく指定してください");
    loan["first_payment"] = first.text();
    if (inputs.bonusKind != BonusKind::None) {
        Yen part = 0;
        if (inputs.bonusKind == BonusKind::Amount) {
            part = amount(inputs.bonusAmount, PlanField::Bonus);
        } else {
            // milli() counts thousandths of a percent, so 100,000 is 100 %. For example,
            // 25,000,000 yen at 10.000 % gives 25,000,000 * 10,000 / 100,000 = 2,500,000 yen,
            // rounded down by integer division.
            const Rate share = rate(inputs.bonusShare, PlanField::Bonus);
            if (share.milli() > 100'000)
                refuse(PlanField::Bonus, -1, "借入額に対する割合は 100 % 未満で入力してください");
            part = loan["amount"].get<Yen>() * share.milli() / 100'000;
        }
        // A second month equal to the first is left out, so a single bonus month is written as a
        // one-element array.
        json months = json::array({inputs.bonusMonth1});
        if (inputs.bonusMonth2 != inputs.bonusMonth1)
            months.push_back(inputs.bonusMonth2);
        loan["bonus"] = {{"amount", part}, {"months", months}};
    }
    json root;
    root["format"] = planner::ScenarioFile::kFormat;
    root["version"] = planner::ScenarioFile::kVersion;
    root["loan"] = loan;
    json changes = json::array();
    // Each row's table index goes with its problem. Both arrays are written to the JSON even when
    // they are empty.
    for (std::size_t i = 0; i < inputs.rateChanges.size(); ++i) {
        const RateChangeInput &change = inputs.rateChanges[i];
        const int row = static_cast<int>(i);
        changes.push_back(
            {{"from_payment", paymentNumber(change.when, change.payment, change.year, change.month, first,
                                            termMonths, PlanField::RateChangeWhen, row)},
             {"rate", rate(change.rate, PlanField::RateChangeRate, row).text()}});
    }
    root["rate_changes"] = changes;
    if (inputs.review)
        root["review"] = {{"unpaid", inputs.unpaid == planner::UnpaidRule::AtEnd ? "at-end" : "first"}};
    json prepayments = json::array();
    for (std::size_t i = 0; i < inputs.prepayments.size(); ++i) {
        const PrepaymentInput &prepayment = inputs.prepayments[i];
        const int row = static_cast<int>(i);
        json entry;
        entry["with_payment"] =
            paymentNumber(prepayment.when, prepayment.payment, prepayment.year, prepayment.month, first,
                          termMonths, PlanField::PrepaymentWhen, row);
        entry["amount"] = amount(prepayment.amount, PlanField::PrepaymentAmount, row);
        const bool shorten = prepayment.type == planner::PrepaymentType::Shorten;
        entry["type"] = shorten ? "shorten" : "reduce";
        // A rounding rule is written only for a prepayment that shortens the term.
        if (shorten)
            entry["rounding"] = prepayment.rounding == planner::Rounding::Exact          ? "exact"
                                : prepayment.rounding == planner::Rounding::WholeAtLeast ? "whole-at-least"
                                                                                         : "whole-at-most";
        prepayments.push_back(entry);
    }
    root["prepayments"] = prepayments;
    return root;
}

// Reads the number inside the first brackets after the array name: "prepayments[3].amount" gives
// 3. The result is -1 when there are no brackets.
int indexIn(std::string_view path, std::string_view array)
{
    const std::size_t open = path.find('[', array.size());
    const std::size_t close = path.find(']', open);
    if (open == std::string_view::npos || close == std::string_view::npos)
        return -1;
    int index = 0;
    for (const char c : path.substr(open + 1, close - open - 1))
        index = index * 10 + (c - '0');
    return index;
}

} // namespace

// At most 12 digits keeps the value within 999,999,999,999, so stoll cannot overflow. A text made
// only of separators leaves no digits and is refused.
std::optional<Yen> PlanInputReader::amountOf(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (c == ',' || c == ' ')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        digits += c;
    }
    if (digits.empty() || digits.size() > 12)
        return std::nullopt;
    return std::stoll(digits);
}

FieldProblem PlanInputReader::problemAt(std::string_view path, std::string message)
{
    // ScenarioError's path is mapped to a field by prefix, and the order matters:
    // "loan.bonus.months" is tested before "loan.bonus". In a table, a path not ending in the
    // amount, rate or rounding goes to the row's when-field, and an unknown path belongs to the
    // plan as a whole.
    auto starts = [path](std::string_view prefix) { return path.substr(0, prefix.size()) == prefix; };
    if (starts("prepayments")) {
        const int row = indexIn(path, "prepayments");
        if (path.ends_with(".amount"))
            return {PlanField::PrepaymentAmount, row, std::move(message)};
        if (path.ends_with(".rounding"))
            return {PlanField::PrepaymentRounding, row, std::move(message)};
        return {PlanField::PrepaymentWhen, row, std::move(message)};
    }
    if (starts("rate_changes")) {
        const int row = indexIn(path, "rate_changes");
        if (path.ends_with(".rate"))
            return {PlanField::RateChangeRate, row, std::move(message)};
        return {PlanField::RateChangeWhen, row, std::move(message)};
    }
    if (starts("loan.bonus.months"))
        return {PlanField::BonusMonths, -1, std::move(message)};
    if (starts("loan.bonus"))
        return {PlanField::Bonus, -1, std::move(message)};
    if (starts("loan.amount"))
        return {PlanField::Amount, -1, std::move(message)};
    if (starts("loan.rate"))
        return {PlanField::Rate, -1, std::move(message)};
    if (starts("loan.months") || starts("loan.years"))
        return {PlanField::Term, -1, std::move(message)};
    if (starts("loan.first_payment"))
        return {PlanField::FirstPayment, -1, std::move(message)};
    if (starts("review"))
        return {PlanField::Review, -1, std::move(message)};
    return {PlanField::Plan, -1, std::move(message)};
}

PlanInputReader::Outcome PlanInputReader::read(const PlanInputs &inputs)
{
    Outcome outcome;
    try {
        // The outcome holds either a scenario or a problem. termInYears is set from the inputs
        // after parsing, and fromScenario reads it to show the term in the same unit.
        outcome.scenario = planner::ScenarioFile::fromJson(document(inputs));
        outcome.scenario->termInYears = inputs.termUnit == TermUnit::Years;
    } catch (const InputProblem &problem) {
        outcome.problem = problem.problem;
    } catch (const planner::ScenarioError &error) {
        outcome.problem = problemAt(error.field(), error.reason());
    }
    return outcome;
}

// The reverse of read, used when a file is loaded. Amounts are regrouped with commas, and each
// table row gets both its payment number and its year-month, so either WhenKind shows a value.
PlanInputs PlanInputs::fromScenario(const planner::Scenario &scenario, planner::YearMonth firstPayment)
{
    // Commas are inserted from the right in steps of three: 35000000 gives "35,000,000".
    auto grouped = [](Yen value) {
        std::string digits = std::to_string(value);
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<std::size_t>(i), ",");
        return digits;
    };
    PlanInputs inputs;
    inputs.amount = grouped(scenario.amount);
    inputs.rate = scenario.rate.text();
    // The term is shown in years only when the scenario was in years and the months divide by 12:
    // 360 months gives "30" years, but 361 stays "361" months.
    const bool years = scenario.termInYears && scenario.months % 12 == 0;
    inputs.termUnit = years ? TermUnit::Years : TermUnit::Months;
    inputs.term = std::to_string(years ? scenario.months / 12 : scenario.months);
    inputs.method = scenario.method;
    // A scenario with no first payment uses the month passed in.
    const planner::YearMonth first = scenario.firstPayment.value_or(firstPayment);
    inputs.firstYear = first.year;
    inputs.firstMonth = first.month;
    if (scenario.bonus) {
        // A loaded bonus is always an amount, never a share. With no months listed, the first
        // month defaults to 6 and the second repeats the first, which document() writes back as
        // one month.
        inputs.bonusKind = BonusKind::Amount;
        inputs.bonusAmount = grouped(scenario.bonus->amount);
        inputs.bonusMonth1 = scenario.bonus->months.empty() ? 6 : scenario.bonus->months.front();
        inputs.bonusMonth2 =
            scenario.bonus->months.size() > 1 ? scenario.bonus->months[1] : inputs.bonusMonth1;
    }
    inputs.review = scenario.review.has_value();
    // unpaid gets a value even when review is off; the default is AtEnd.
    inputs.unpaid = scenario.review.value_or(planner::UnpaidRule::AtEnd);
    for (const planner::RateChange &change : scenario.rateChanges) {
        RateChangeInput row;
        row.payment = std::to_string(change.fromPayment);
        const planner::YearMonth when = first.plus(change.fromPayment - 1);
        row.year = when.year;
        row.month = when.month;
        row.rate = change.rate.text();
        inputs.rateChanges.push_back(row);
    }
    for (const planner::Prepayment &prepayment : scenario.prepayments) {
        PrepaymentInput row;
        row.payment = std::to_string(prepayment.withPayment);
        const planner::YearMonth when = first.plus(prepayment.withPayment - 1);
        row.year = when.year;
        row.month = when.month;
        row.amount = grouped(prepayment.amount);
        row.type = prepayment.type;
        row.rounding = prepayment.rounding;
        inputs.prepayments.push_back(row);
    }
    return inputs;
}

} // namespace kalvio::planner_window
