// From options to a scenario.  The options are put into the scenario file's
// JSON shape, so the file's checks apply unchanged; only the names in the
// messages are the options'.
#include "cli/ScenarioOptions.h"

#include <stdexcept>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/PlannerCliMessages.h"
#include "planner/ScenarioError.h"
#include "planner/ScenarioFile.h"

namespace kalvio {

namespace {

using nlohmann::json;

// Digits only (commas between them allowed); larger values than any field
// takes stay larger, for the range message.
json integer(std::string_view option, const std::string &text)
{
    // Commas are dropped first, so 30,000,000 and 30000000 read alike; a text made only of commas
    // becomes empty and is refused.
    std::string digits;
    for (const char c : text)
        if (c != ',')
            digits += c;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument(PlannerCliMessages::notAnInteger(option, text));
    // first is where the significant digits begin; when every digit is zero, find returns npos and
    // min turns it into size, so "000" has no significant digits and reads as 0.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    // More than 15 significant digits could overflow stoll, so such values become 10^18, still
    // larger than any field takes, and the scenario checks then report a range problem instead of
    // this function failing.
    if (digits.size() - first > 15)
        return json(1'000'000'000'000'000LL);
    return json(std::stoll(digits));
}

// Keeps empty parts: "6,,12" gives three parts with an empty middle one, which integer then
// refuses; an empty text gives one empty part.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The option a scenario file's field comes from.
std::string optionOf(const std::string &field)
{
    auto starts = [&field](std::string_view prefix) { return field.starts_with(prefix); };
    // Order matters: loan.bonus.months must be tested before loan.bonus, and the bare loan prefix
    // comes after every loan field, so a refusal of the loan object as a whole is put on the term
    // options.
    if (starts("loan.amount"))
        return "--amount";
    if (starts("loan.rate"))
        return "--rate";
    if (starts("loan.years"))
        return "--years";
    if (starts("loan.months"))
        return "--months";
    if (starts("loan.method"))
        return "--method";
    if (starts("loan.first_payment"))
        return "--first";
    if (starts("loan.bonus.months"))
        return "--bonus-months";
    if (starts("loan.bonus"))
        return "--bonus";
    if (starts("loan"))
        return "--years / --months";
    if (starts("rate_changes["))
        return "--rate-from（" + std::to_string(std::stoi(field.substr(13)) + 1) + " 番目）";
    if (starts("review"))
        return "--review";
    // Same scheme with 12, the length of "prepayments[".
    if (starts("prepayments["))
        return "--prepay（" + std::to_string(std::stoi(field.substr(12)) + 1) + " 番目）";
    // Fields not matched above are shown under their scenario-file name.
    return field;
}

} // namespace

void ScenarioOptions::addTo(CLI::App &app)
{
    // Every value is captured as text and interpreted in toScenario, so the messages come from the
    // scenario file's rules rather than from CLI11's conversions.
    app.add_option("--amount", amount_, "借入額（円）。例: 30000000");
    app.add_option("--rate", rate_, "年利（％）。小数 3 桁まで。例: 1.5");
    app.add_option("--years", years_, "返済期間（年）。--months とどちらか一方");
    app.add_option("--months", months_, "返済期間（月数、999 まで）");
    app.add_option("--method", method_, "equal-payment（元利均等、既定）か equal-principal（元金均等）");
    app.add_option("--first", first_, "初回の返済年月 YYYY-MM。既定は今日の翌月");
    app.add_option("--bonus", bonus_, "借入額のうちボーナス返済分（円）");
    app.add_option("--bonus-months", bonusMonths_, "ボーナス返済月。既定は 6,12");
    // Repeatable: each occurrence takes one value and all are kept in order, one rate change each.
    app.add_option("--rate-from", rateFrom_, "回:年利。その回から年利が変わる（何度でも）。例: 61:2.0")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--review", review_,
                   "5 年ルール・125 % ルールを使う。未払利息を at-end（最終回に\n"
                   "精算）か first（毎回先に充当）で扱う");
    app.add_option("--prepay", prepay_,
                   "回:金額:shorten|reduce[:exact|whole-at-least|whole-at-most]\n"
                   "その回の返済と一緒に繰上返済する（何度でも）。\n"
                   "例: 60:1000000:shorten:whole-at-least")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

bool ScenarioOptions::given() const
{
    // Any single option counts, so --method alone makes the options the source, and toScenario
    // then judges them like a full set.
    return !amount_.empty() || !rate_.empty() || !years_.empty() || !months_.empty() || !method_.empty() ||
           !first_.empty() || !bonus_.empty() || !bonusMonths_.empty() || !review_.empty() ||
           !rateFrom_.empty() || !prepay_.empty();
}

planner::Scenario ScenarioOptions::toScenario() const
{
    json loan = json::object();
    if (!amount_.empty())
        loan["amount"] = integer("--amount", amount_);
    if (!rate_.empty())
        loan["rate"] = rate_;
    if (!years_.empty())
        loan["years"] = integer("--years", years_);
    if (!months_.empty())
        loan["months"] = integer("--months", months_);
    if (!method_.empty())
        loan["method"] = method_;
    if (!first_.empty())
        loan["first_payment"] = first_;
    // --bonus-months alone is refused here because without --bonus there is no bonus object to
    // hold it.
    if (!bonusMonths_.empty() && bonus_.empty())
        throw std::invalid_argument(
            PlannerCliMessages::optionProblem("--bonus-months", "--bonus と一緒に指定してください"));
    if (!bonus_.empty()) {
        loan["bonus"] = {{"amount", integer("--bonus", bonus_)}};
        if (!bonusMonths_.empty()) {
            json months = json::array();
            for (const std::string &month : split(bonusMonths_, ','))
                months.push_back(integer("--bonus-months", month));
            loan["bonus"]["months"] = months;
        }
    }
    // The document carries the file's format and version, so fromJson accepts it exactly as it
    // would a saved file.
    json document = {{"format", planner::ScenarioFile::kFormat},
                     {"version", planner::ScenarioFile::kVersion}};
    document["loan"] = loan;
    if (!rateFrom_.empty()) {
        json changes = json::array();
        for (const std::string &text : rateFrom_) {
            const std::vector<std::string> parts = split(text, ':');
            // split keeps extra colons, so 61:2.0:x has three parts and is refused.
            if (parts.size() != 2)
                throw std::invalid_argument(PlannerCliMessages::badOptionValue(
                    "--rate-from", text, "回:年利 の形で書いてください（例: 61:2.0）"));
            changes.push_back({{"from_payment", integer("--rate-from", parts[0])}, {"rate", parts[1]}});
        }
        document["rate_changes"] = changes;
    }
    if (!review_.empty())
        document["review"] = {{"unpaid", review_}};
    if (!prepay_.empty()) {
        json prepayments = json::array();
        for (const std::string &text : prepay_) {
            const std::vector<std::string> parts = split(text, ':');
            // The rounding field is written only when a fourth part is given; two parts or five
            // are refused here.
            if (parts.size() < 3 || parts.size() > 4)
                throw std::invalid_argument(PlannerCliMessages::badOptionValue(
                    "--prepay", text,
                    "回:金額:shorten|reduce[:端数の扱い] の形で書いてください（例: 60:1000000:shorten）"));
            json entry = {{"with_payment", integer("--prepay", parts[0])},
                          {"amount", integer("--prepay", parts[1])},
                          {"type", parts[2]}};
            if (parts.size() == 4)
                entry["rounding"] = parts[3];
            prepayments.push_back(entry);
        }
        document["prepayments"] = prepayments;
    }
    try {
        return planner::ScenarioFile::fromJson(document);
    } catch (const planner::ScenarioError &error) {
        // A refusal of loan.amount when no --amount was written means the option is missing rather
        // than wrong, so the message asks for it instead of quoting a reason.
        if (error.field() == "loan.amount" && !loan.contains("amount"))
            throw std::invalid_argument(PlannerCliMessages::missingOption("--amount"));
        if (error.field() == "loan.rate" && !loan.contains("rate"))
            throw std::invalid_argument(PlannerCliMessages::missingOption("--rate"));
        // Every other refusal keeps the planner's reason but names the option through optionOf.
        throw std::invalid_argument(
            PlannerCliMessages::optionProblem(optionOf(error.field()), error.reason()));
    }
}

} // namespace kalvio
