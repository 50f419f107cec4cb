// Reading and writing scenario files.
#include "planner/ScenarioFile.h"

#include <algorithm>
#include <initializer_list>

#include "planner/NumberGrouping.h"
#include "planner/ScenarioError.h"

namespace kalvio::planner {

namespace {

using nlohmann::json;

// 999 / 12 rounds down to 83, so a term given in years never exceeds 996 months.
constexpr int kMaxYears = Scenario::kMaxMonths / 12;

// One object of the file being read: its path for the messages and checks
// on its members.
class Fields {
public:
    // The object's shape is checked on construction: anything that is not an object, or any key
    // outside known, is refused before a member is read. The message for an unknown key lists the
    // allowed keys. An empty path stands for the file's top level.
    Fields(const json &object, std::string path, std::initializer_list<std::string_view> known)
        : object_(object), path_(std::move(path))
    {
        if (!object.is_object())
            throw ScenarioError(path_.empty() ? "（全体）" : path_, "オブジェクト（{ }）で指定してください");
        for (const auto &[key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                std::string list;
                for (const std::string_view name : known)
                    list += (list.empty() ? "" : "、") + std::string(name);
                throw ScenarioError(pathOf(key), "知らない項目です（ここで使える項目: " + list + "）");
            }
    }

    // Member paths are dotted onto the object's path, giving names such as loan.bonus.amount for
    // the messages.
    std::string pathOf(std::string_view key) const
    {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    bool has(std::string_view key) const { return object_.contains(key); }
    // Every read goes through here, so a missing member always gets the same message at its full
    // path.
    const json &at(std::string_view key) const
    {
        if (!has(key))
            throw ScenarioError(pathOf(key), "必要な項目がありません");
        return object_.at(std::string(key));
    }

    // A non-integer and an out-of-range number get the same message, which states the inclusive
    // range from low to high.
    long long integer(std::string_view key, long long low, long long high) const
    {
        const json &value = at(key);
        const std::string range = NumberGrouping::grouped(low) + " から " + NumberGrouping::grouped(high) +
                                  " までの整数で指定してください";
        if (!value.is_number_integer())
            throw ScenarioError(pathOf(key), range);
        // An unsigned value above 2^62 is replaced by high + 1, so it fails the range check below
        // instead of being converted to long long, where values past that type's maximum would
        // wrap.
        const long long number = value.is_number_unsigned() && value.get<unsigned long long>() > 1ULL << 62
                                     ? high + 1
                                     : value.get<long long>();
        if (number < low || number > high)
            throw ScenarioError(pathOf(key), range);
        return number;
    }

    std::string textAt(std::string_view key, std::string_view wanted) const
    {
        const json &value = at(key);
        if (!value.is_string())
            throw ScenarioError(pathOf(key), std::string(wanted));
        return value.get<std::string>();
    }

    // The rate must be a JSON string, not a number, so its decimals stay as written. The parse
    // problem is not requested, so every failure gets the same message.
    Rate rateValue(std::string_view key) const
    {
        constexpr std::string_view kWanted =
            "0 から 99.999 までの年利（％）を、小数 3 桁までの文字列で指定してください（例: \"1.5\"）";
        const std::optional<Rate> rate = Rate::tryParse(textAt(key, kWanted));
        if (!rate)
            throw ScenarioError(pathOf(key), std::string(kWanted));
        return *rate;
    }

    // The message lists each accepted name in quotes, in the order given. It is used both when the
    // value is not a string and when it matches no name.
    template <typename Enum>
    Enum choice(std::string_view key, std::initializer_list<std::pair<std::string_view, Enum>> choices) const
    {
        std::string wanted;
        for (const auto &[name, value] : choices)
            wanted += (wanted.empty() ? "\"" : " か \"") + std::string(name) + "\"";
        wanted += " を指定してください";
        const std::string text = textAt(key, wanted);
        for (const auto &[name, value] : choices)
            if (text == name)
                return value;
        throw ScenarioError(pathOf(key), wanted);
    }

    const json &array(std::string_view key) const
    {
        const json &value = at(key);
        if (!value.is_array())
            throw ScenarioError(pathOf(key), "配列（[ ]）で指定してください");
        return value;
    }

private:
    // This is a reference, so a Fields must not outlive the json it was made from.
    const json &object_;
    std::string path_;
};

std::string itemPath(std::string_view array, std::size_t index)
{
    return std::string(array) + "[" + std::to_string(index) + "]";
}

void readLoan(const Fields &root, Scenario &scenario)
{
    // Only these members are allowed in loan, and the amount must be at least 1 yen.
    const Fields loan(root.at("loan"), "loan",
                      {"amount", "rate", "months", "years", "method", "first_payment", "bonus"});
    scenario.amount = loan.integer("amount", 1, kMaxYen);
    scenario.rate = loan.rateValue("rate");
    // Giving both or giving neither makes the two sides equal, and either case is refused.
    if (loan.has("months") == loan.has("years"))
        throw ScenarioError("loan", "months（月数）か years（年数）のどちらか一方だけを指定してください");
    if (loan.has("years")) {
        // termInYears records the form of the term so that toJson writes years back.
        scenario.months = static_cast<int>(loan.integer("years", 1, kMaxYears)) * 12;
        scenario.termInYears = true;
    } else {
        scenario.months = static_cast<int>(loan.integer("months", 1, Scenario::kMaxMonths));
    }
    if (loan.has("method"))
        scenario.method = loan.choice<Method>(
            "method", {{"equal-payment", Method::EqualPayment}, {"equal-principal", Method::EqualPrincipal}});
    if (loan.has("first_payment")) {
        constexpr std::string_view kWanted = "\"YYYY-MM\" の形の年月で指定してください（例: \"2027-01\"）";
        scenario.firstPayment = YearMonth::parse(loan.textAt("first_payment", kWanted));
        if (!scenario.firstPayment)
            throw ScenarioError(loan.pathOf("first_payment"), std::string(kWanted));
    }
    if (loan.has("bonus")) {
        const Fields bonus(loan.at("bonus"), "loan.bonus", {"amount", "months"});
        BonusPart part;
        part.amount = bonus.integer("amount", 1, kMaxYen);
        // The bonus part must leave some of the loan to the monthly instalments, so a bonus equal
        // to the amount is refused.
        if (part.amount >= scenario.amount)
            throw ScenarioError("loan.bonus.amount", "借入額（loan.amount）より小さくしてください");
        if (bonus.has("months")) {
            const json &months = bonus.array("months");
            // The list must have 1 to 12 entries. Since each month must be between 1 and 12 and
            // unique, 12 is also the most a valid list can hold.
            if (months.empty() || months.size() > 12)
                throw ScenarioError("loan.bonus.months",
                                    "1 から 12 の月を 1 つ以上、重ならないように指定してください");
            // Without months, the default of 6 and 12 set in BonusPart stays; given months replace
            // it entirely.
            part.months.clear();
            for (std::size_t i = 0; i < months.size(); ++i) {
                const json &month = months[i];
                const std::string path = itemPath("loan.bonus.months", i);
                // The range is checked as long long before get<int>, so a huge value is refused
                // rather than narrowed.
                if (!month.is_number_integer() || month.get<long long>() < 1 || month.get<long long>() > 12)
                    throw ScenarioError(path, "1 から 12 までの整数で指定してください");
                const int value = month.get<int>();
                if (std::find(part.months.begin(), part.months.end(), value) != part.months.end())
                    throw ScenarioError(path, std::to_string(value) + " 月が 2 回あります");
                part.months.push_back(value);
            }
        }
        scenario.bonus = part;
    }
}

void readRateChanges(const Fields &root, Scenario &scenario)
{
    const json &changes = root.array("rate_changes");
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Fields change(changes[i], itemPath("rate_changes", i), {"from_payment", "rate"});
        RateChange item;
        // from_payment is bounded by the term, so readLoan must have run first.
        item.fromPayment = static_cast<int>(change.integer("from_payment", 1, scenario.months));
        item.rate = change.rateValue("rate");
        for (const RateChange &earlier : scenario.rateChanges)
            if (earlier.fromPayment == item.fromPayment)
                throw ScenarioError(change.pathOf("from_payment"), "第 " + std::to_string(item.fromPayment) +
                                                                       " 回からの金利変更が 2 つあります");
        scenario.rateChanges.push_back(item);
    }
    // The changes are sorted by first payment after the duplicate check, while messages still give
    // each index as written in the file. Because duplicates are refused, the unstable sort has
    // only one possible result.
    std::sort(scenario.rateChanges.begin(), scenario.rateChanges.end(),
              [](const RateChange &a, const RateChange &b) { return a.fromPayment < b.fromPayment; });
}

void readPrepayments(const Fields &root, Scenario &scenario)
{
    // Prepayments keep file order here, and several may share a payment number.
    const json &prepayments = root.array("prepayments");
    for (std::size_t i = 0; i < prepayments.size(); ++i) {
        const Fields entry(prepayments[i], itemPath("prepayments", i),
                           {"with_payment", "amount", "type", "rounding"});
        Prepayment item;
        item.withPayment = static_cast<int>(entry.integer("with_payment", 1, scenario.months));
        item.amount = entry.integer("amount", 1, kMaxYen);
        item.type = entry.choice<PrepaymentType>(
            "type", {{"shorten", PrepaymentType::Shorten}, {"reduce", PrepaymentType::Reduce}});
        // type is read before rounding so that a rounding on a reducing prepayment can be refused.
        // Without a rounding member, rounding stays Exact.
        if (entry.has("rounding")) {
            if (item.type != PrepaymentType::Shorten)
                throw ScenarioError(entry.pathOf("rounding"),
                                    "端数の扱いは期間短縮型（\"type\": \"shorten\"）にだけ指定できます");
            item.rounding = entry.choice<Rounding>("rounding", {{"exact", Rounding::Exact},
                                                                {"whole-at-least", Rounding::WholeAtLeast},
                                                                {"whole-at-most", Rounding::WholeAtMost}});
        }
        scenario.prepayments.push_back(item);
    }
}

// Exact leaves the switch and reaches the final return.
std::string_view name(Rounding rounding)
{
    switch (rounding) {
    case Rounding::WholeAtLeast:
        return "whole-at-least";
    case Rounding::WholeAtMost:
        return "whole-at-most";
    case Rounding::Exact:
        break;
    }
    return "exact";
}

} // namespace

Scenario ScenarioFile::read(std::string_view text)
{
    // The size is checked before parsing, so an oversized text is never handed to the parser.
    if (text.size() > kMaxBytes)
        throw ScenarioError("", "シナリオファイルが大きすぎます（1 MiB まで）");
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error &error) {
        // Only parse errors become a ScenarioError here, carrying the byte offset the parser
        // reports.
        throw ScenarioError("", "シナリオファイルを JSON として読めません（" + std::to_string(error.byte) +
                                    " バイト目）");
    }
    return fromJson(document);
}

Scenario ScenarioFile::fromJson(const json &document)
{
    // Top-level keys are limited to these; format, version and loan are required, and the others
    // are optional.
    const Fields root(document, "", {"format", "version", "loan", "rate_changes", "review", "prepayments"});
    if (root.textAt("format", "\"kalvio-plan\" を指定してください") != kFormat)
        throw ScenarioError("format",
                            "Kalvio のシナリオファイルではありません（\"kalvio-plan\" を指定してください）");
    // version must be an integer equal to kVersion. The type is checked before get, so a string or
    // a non-integer number also gets this message.
    if (!root.at("version").is_number_integer() || root.at("version").get<long long>() != kVersion)
        throw ScenarioError("version", "この版の Kalvio が読めるのは版 1 のファイルです");
    Scenario scenario;
    // readLoan runs first because rate changes and prepayments bound their payment numbers by the
    // term, and the review check below needs the method.
    readLoan(root, scenario);
    if (root.has("rate_changes"))
        readRateChanges(root, scenario);
    if (root.has("review")) {
        const Fields review(root.at("review"), "review", {"unpaid"});
        scenario.review = review.choice<UnpaidRule>(
            "unpaid", {{"at-end", UnpaidRule::AtEnd}, {"first", UnpaidRule::First}});
        // Review rules go only with equal payment, so a review under equal principal is refused.
        if (scenario.method == Method::EqualPrincipal)
            throw ScenarioError("review", "元金均等返済には 5 年ルール・125 % ルールはありません");
    }
    if (root.has("prepayments"))
        readPrepayments(root, scenario);
    return scenario;
}

nlohmann::ordered_json ScenarioFile::toJson(const Scenario &scenario)
{
    // ordered_json keeps insertion order, so the file lists members in the order written here:
    // format, version, loan and the rest.
    nlohmann::ordered_json document;
    document["format"] = kFormat;
    document["version"] = kVersion;
    nlohmann::ordered_json loan;
    loan["amount"] = scenario.amount;
    loan["rate"] = scenario.rate.text();
    // years is written only when the file used years and the term divides by 12; otherwise months
    // is written. A term read from a file therefore comes back in the same form.
    if (scenario.termInYears && scenario.months % 12 == 0)
        loan["years"] = scenario.months / 12;
    else
        loan["months"] = scenario.months;
    // The method is always written, even the default, unlike the optional members.
    loan["method"] = scenario.method == Method::EqualPayment ? "equal-payment" : "equal-principal";
    if (scenario.firstPayment)
        loan["first_payment"] = scenario.firstPayment->text();
    if (scenario.bonus)
        loan["bonus"] = {{"amount", scenario.bonus->amount}, {"months", scenario.bonus->months}};
    document["loan"] = loan;
    if (!scenario.rateChanges.empty()) {
        nlohmann::ordered_json changes = nlohmann::ordered_json::array();
        for (const RateChange &change : scenario.rateChanges)
            changes.push_back({{"from_payment", change.fromPayment}, {"rate", change.rate.text()}});
        document["rate_changes"] = changes;
    }
    if (scenario.review)
        document["review"] = {{"unpaid", *scenario.review == UnpaidRule::AtEnd ? "at-end" : "first"}};
    if (!scenario.prepayments.empty()) {
        nlohmann::ordered_json prepayments = nlohmann::ordered_json::array();
        for (const Prepayment &prepayment : scenario.prepayments) {
            nlohmann::ordered_json entry;
            entry["with_payment"] = prepayment.withPayment;
            entry["amount"] = prepayment.amount;
            entry["type"] = prepayment.type == PrepaymentType::Shorten ? "shorten" : "reduce";
            // rounding is written only for shortening, because fromJson refuses it on a reducing
            // prepayment.
            if (prepayment.type == PrepaymentType::Shorten)
                entry["rounding"] = name(prepayment.rounding);
            prepayments.push_back(entry);
        }
        document["prepayments"] = prepayments;
    }
    return document;
}

std::string ScenarioFile::write(const Scenario &scenario)
{
    // The JSON is written with two-space indentation and ends in a final newline.
    return toJson(scenario).dump(2) + "\n";
}

} // namespace kalvio::planner
