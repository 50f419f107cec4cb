// kalvio-cli solve.
#include "cli/SolveCommand.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cli/CommandOutput.h"
#include "cli/KalvioCli.h"
#include "cli/PlannerCliMessages.h"
#include "cli/PlannerCommandLine.h"
#include "planner/PlanSolver.h"
#include "planner/Scenario.h"
#include "planner/SolveTexts.h"

namespace kalvio {

namespace {

using planner::Yen;

// The three questions the positional argument accepts, in the order answer tests them.
constexpr const char *kDescription = "返済額から逆算します（元利均等、円未満切り捨ての金融機関の計算）。\n"
                                     "  amount  毎月（とボーナス時）の返済額、または年収と返済負担率から、\n"
                                     "          借りられる最大の額（--unit 円単位、既定 10000）\n"
                                     "  months  返済額が目標以内に収まる最短の返済期間（月数）\n"
                                     "  rate    返済額が目標以内に収まる最高の年利（0.001 % 単位）\n";

constexpr const char *kFooter =
    "例:\n"
    "  kalvio-cli solve amount --payment 100000 --rate 1.5 --years 35\n"
    "  kalvio-cli solve amount --payment 80000 --bonus-payment 150000 --rate 1.5 --years 35\n"
    "  kalvio-cli solve amount --income 6000000 --ratio 25 --other 20000 --rate 1.5 --years 35\n"
    "  kalvio-cli solve months --amount 30000000 --rate 1.5 --payment 100000\n"
    "  kalvio-cli solve rate --amount 30000000 --months 420 --payment 91855\n"
    "年収からの返済額は「年収 × 返済負担率 ÷ 12」の円未満切り捨てから、他の借入の\n"
    "毎月の返済額を引いたものです。ボーナス返済月は初回の返済年月（--first、既定は\n"
    "今日の翌月）から数えます。\n";

std::string numberText(Yen value)
{
    return std::to_string(value);
}

// Commas are dropped, then at most 12 digits are accepted, which caps values at 999,999,999,999
// and keeps stoll from overflowing; low is the smallest value allowed, so readYen("--unit", "0",
// 1) is refused.
Yen readYen(std::string_view option, const std::string &text, Yen low = 0)
{
    std::string digits;
    for (const char c : text)
        if (c != ',')
            digits += c;
    const bool readable =
        !digits.empty() && digits.size() <= 12 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (!readable || std::stoll(digits) < low)
        throw std::invalid_argument(PlannerCliMessages::badOptionValue(
            option, text, numberText(low) + " から 999,999,999,999 までの整数で書いてください"));
    return std::stoll(digits);
}

// Rates and ratios both go through Rate::tryParse, and any refusal gets the same range message,
// for --ratio as well as --rate.
planner::Rate rateValue(std::string_view option, const std::string &text)
{
    const std::optional<planner::Rate> rate = planner::Rate::tryParse(text);
    if (!rate)
        throw std::invalid_argument(PlannerCliMessages::badOptionValue(
            option, text, "0 から 99.999 までの数を小数 3 桁までで書いてください"));
    return *rate;
}

// Every option is kept as text, empty meaning not given, and read only by the question that uses
// it, so options a question ignores are never checked.
struct Options {
    std::string question;
    std::string payment;
    std::string bonusPayment;
    std::string rate;
    std::string months;
    std::string years;
    std::string bonusMonths;
    std::string unit;
    std::string income;
    std::string ratio;
    std::string other;
    std::string amount;
    std::string first;
    bool json = false;
};

// Refuses an empty value with a missing-option message naming option; otherwise returns the text
// unchanged.
std::string require(const std::string &value, std::string_view option)
{
    if (value.empty())
        throw std::invalid_argument(PlannerCliMessages::missingOption(option));
    return value;
}

int termMonths(const Options &options)
{
    // Exactly one of --months and --years is accepted, and whichever is given must be at least 1.
    if (!options.months.empty() && !options.years.empty())
        throw std::invalid_argument(PlannerCliMessages::conflicting("--months", "--years"));
    if (options.months.empty() && options.years.empty())
        throw std::invalid_argument(PlannerCliMessages::missingOption("--months か --years"));
    const bool inYears = !options.years.empty();
    const Yen value = readYen(inYears ? "--years" : "--months", inYears ? options.years : options.months, 1);
    // Years become months, so --years 35 gives 420; a value above kMaxMonths is refused under the
    // name of the option that was given.
    const Yen months = inYears ? value * 12 : value;
    if (months > planner::Scenario::kMaxMonths)
        throw std::invalid_argument(PlannerCliMessages::optionProblem(
            inYears ? "--years" : "--months", "返済期間は 999 か月（83 年）までです"));
    return static_cast<int>(months);
}

std::vector<int> readBonusMonths(const std::string &text)
{
    // No text means the default bonus months, June and December.
    if (text.empty())
        return {6, 12};
    std::vector<int> months;
    std::size_t start = 0;
    while (true) {
        // Walks the comma-separated parts; an empty part, as in 6,,12 or after a trailing comma,
        // is refused.
        const std::size_t end = text.find(',', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The two-character limit keeps stoi small; 06 is accepted as 6, 0 and 13 are refused, and
        // each refusal quotes the whole option text.
        const bool month = !part.empty() && part.size() <= 2 &&
                           part.find_first_not_of("0123456789") == std::string::npos &&
                           std::stoi(part) >= 1 && std::stoi(part) <= 12;
        if (!month)
            throw std::invalid_argument(PlannerCliMessages::badOptionValue(
                "--bonus-months", text, "1 から 12 の月をコンマで区切って書いてください（例: 6,12）"));
        months.push_back(std::stoi(part));
        if (end == std::string::npos)
            return months;
        start = end + 1;
    }
}

std::string answer(const Options &options, nlohmann::ordered_json &json)
{
    // The amount question reads its options in a fixed order, so with several mistakes the first
    // one reported is --rate, then the term, then the bonus months.
    if (options.question == "amount") {
        planner::PlanSolver::AmountQuestion question;
        question.rate = rateValue("--rate", require(options.rate, "--rate"));
        question.months = termMonths(options);
        question.bonusMonths = readBonusMonths(options.bonusMonths);
        // Bonus months are counted from the first payment, the month after today unless --first is
        // given.
        question.firstPayment = planner::YearMonth::nextMonthFromToday();
        if (!options.first.empty()) {
            const std::optional<planner::YearMonth> first = planner::YearMonth::parse(options.first);
            if (!first)
                throw std::invalid_argument(PlannerCliMessages::badOptionValue(
                    "--first", options.first, "YYYY-MM の形で書いてください（例: 2027-01）"));
            question.firstPayment = *first;
        }
        // When --unit is absent, question.unit keeps its own default.
        if (!options.unit.empty()) {
            question.unit = readYen("--unit", options.unit, 1);
            if (question.unit != 1 && question.unit != 10'000 && question.unit != 100'000)
                throw std::invalid_argument(PlannerCliMessages::badOptionValue(
                    "--unit", options.unit, "1、10000、100000 のいずれかを書いてください"));
        }
        // Either --income or --ratio selects the income path, and then both are required;
        // --payment given as well is a conflict.
        if (!options.income.empty() || !options.ratio.empty()) {
            if (!options.payment.empty())
                throw std::invalid_argument(PlannerCliMessages::conflicting("--payment", "--income"));
            const Yen income = readYen("--income", require(options.income, "--income"));
            const planner::Rate ratio = rateValue("--ratio", require(options.ratio, "--ratio"));
            const Yen other = options.other.empty() ? 0 : readYen("--other", options.other);
            // Per the help footer the target is floor(income × ratio ÷ 12) minus other: 6,000,000
            // at 25 % with 20,000 other gives 125,000 − 20,000 = 105,000.
            question.payment = planner::PlanSolver::paymentFromIncome(income, ratio, other);
            // A result below 1 yen means other repayments use up the whole allowance.
            if (question.payment < 1)
                throw std::invalid_argument(PlannerCliMessages::nothingToRepay());
        } else {
            question.payment = readYen("--payment", require(options.payment, "--payment か --income"));
        }
        if (!options.bonusPayment.empty())
            question.bonusPayment = readYen("--bonus-payment", options.bonusPayment);
        const planner::PlanSolver::AmountAnswer answer = planner::PlanSolver::amount(question);
        // ordered_json keeps keys in insertion order, so amount is printed before bonus_amount.
        json["amount"] = answer.amount;
        // bonus_amount is added only when question.bonusPayment tests true.
        if (question.bonusPayment)
            json["bonus_amount"] = answer.bonusAmount;
        return planner::SolveTexts::amount(answer, question);
    }
    if (options.question == "months") {
        // The months question needs only amount, rate and payment; --months and --years are not
        // read.
        const std::optional<int> months =
            planner::PlanSolver::months(readYen("--amount", require(options.amount, "--amount"), 1),
                                        rateValue("--rate", require(options.rate, "--rate")),
                                        readYen("--payment", require(options.payment, "--payment")));
        // When no term fits, the problem is reported as bad input with exit 2.
        if (!months)
            throw std::invalid_argument(PlannerCliMessages::noTermFits());
        json["months"] = *months;
        return planner::SolveTexts::months(*months);
    }
    // Anything else is rate, because run has already refused other questions; amount is read
    // before the term, so its problems are reported first.
    const Yen amount = readYen("--amount", require(options.amount, "--amount"), 1);
    const int months = termMonths(options);
    const std::optional<planner::Rate> rate = planner::PlanSolver::highestRate(
        amount, months, readYen("--payment", require(options.payment, "--payment")));
    if (!rate)
        throw std::invalid_argument(PlannerCliMessages::noRateFits());
    // The rate goes into the JSON as its text form, not as a floating-point number.
    json["rate"] = rate->text();
    return planner::SolveTexts::highestRate(*rate);
}

} // namespace

int SolveCommand::run(int argc, const char *const *argv, std::ostream &out, std::ostream &err)
{
    CLI::App app(kDescription, "kalvio-cli solve");
    PlannerCommandLine::prepare(app);
    Options options;
    // Positional; when it is omitted the string stays empty, and run refuses it as an unknown
    // question.
    app.add_option("問い", options.question, "amount、months、rate のいずれか");
    app.add_flag("--json", options.json, "答えを JSON で書き出します");
    app.add_option("--payment", options.payment, "毎月の返済額の目標（円）");
    app.add_option("--bonus-payment", options.bonusPayment, "ボーナス時の返済額の目標（円、amount のみ）");
    app.add_option("--rate", options.rate, "年利（％）");
    app.add_option("--months", options.months, "返済期間（月数）");
    app.add_option("--years", options.years, "返済期間（年）");
    app.add_option("--bonus-months", options.bonusMonths, "ボーナス返済月。既定は 6,12");
    app.add_option("--first", options.first, "初回の返済年月 YYYY-MM（ボーナス月の数え方）");
    app.add_option("--unit", options.unit, "借入額の単位: 1、10000（既定）、100000");
    app.add_option("--income", options.income, "年収（円）");
    app.add_option("--ratio", options.ratio, "返済負担率（％）");
    app.add_option("--other", options.other, "他の借入の毎月の返済額（円）");
    app.add_option("--amount", options.amount, "借入額（円、months と rate）");
    app.footer(kFooter);
    if (const std::optional<int> status =
            PlannerCommandLine::parse(app, std::vector<std::string>(argv + 1, argv + argc), out, err))
        return *status;

    nlohmann::ordered_json json;
    std::string line;
    try {
        // Checked before answer, whose last branch assumes the rate question.
        if (options.question != "amount" && options.question != "months" && options.question != "rate")
            throw std::invalid_argument(PlannerCliMessages::unknownQuestion(options.question));
        line = answer(options, json);
    } catch (const std::invalid_argument &problem) {
        CommandOutput::complain(err, problem.what());
        return KalvioCli::kExitBadInput;
    }
    // Text mode prints the single answer line and JSON mode the object indented by two spaces;
    // both end with a newline.
    return CommandOutput::deliver(out, err, options.json ? json.dump(2) + "\n" : line + "\n");
}

} // namespace kalvio
