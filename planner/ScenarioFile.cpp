// Reading and writing scenario files.
#include "planner/ScenarioFile.h"

#include <algorithm>
#include <initializer_list>

#include "planner/NumberGrouping.h"
#include "planner/ScenarioError.h"

namespace kalvio::planner {

namespace {

using nlohmann::json;

constexpr int kMaxYears = Scenario::kMaxMonths / 12;

// One object of the file being read: its path for the messages and checks
// on its members.
class Fields {
public:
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
                throw ScenarioError(Path(key), "知らない項目です（ここで使える項目: " + list + "）");
            }
    }

    std::string Path(std::string_view key) const
    {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    bool Has(std::string_view key) const { return object_.contains(key); }
    const json &At(std::string_view key) const
    {
        if (!Has(key))
            throw ScenarioError(Path(key), "必要な項目がありません");
        return object_.at(std::string(key));
    }

    long long Integer(std::string_view key, long long low, long long high) const
    {
        const json &value = At(key);
        const std::string range = NumberGrouping::Grouped(low) + " から " + NumberGrouping::Grouped(high) +
                                  " までの整数で指定してください";
        if (!value.is_number_integer())
            throw ScenarioError(Path(key), range);
        const long long number = value.is_number_unsigned() && value.get<unsigned long long>() > 1ULL << 62
                                     ? high + 1
                                     : value.get<long long>();
        if (number < low || number > high)
            throw ScenarioError(Path(key), range);
        return number;
    }

    std::string Text(std::string_view key, std::string_view wanted) const
    {
        const json &value = At(key);
        if (!value.is_string())
            throw ScenarioError(Path(key), std::string(wanted));
        return value.get<std::string>();
    }

    Rate RateValue(std::string_view key) const
    {
        constexpr std::string_view kWanted =
            "0 から 99.999 までの年利（％）を、小数 3 桁までの文字列で指定してください（例: \"1.5\"）";
        const std::optional<Rate> rate = Rate::TryParse(Text(key, kWanted));
        if (!rate)
            throw ScenarioError(Path(key), std::string(kWanted));
        return *rate;
    }

    template <typename Enum>
    Enum Choice(std::string_view key, std::initializer_list<std::pair<std::string_view, Enum>> choices) const
    {
        std::string wanted;
        for (const auto &[name, value] : choices)
            wanted += (wanted.empty() ? "\"" : " か \"") + std::string(name) + "\"";
        wanted += " を指定してください";
        const std::string text = Text(key, wanted);
        for (const auto &[name, value] : choices)
            if (text == name)
                return value;
        throw ScenarioError(Path(key), wanted);
    }

    const json &Array(std::string_view key) const
    {
        const json &value = At(key);
        if (!value.is_array())
            throw ScenarioError(Path(key), "配列（[ ]）で指定してください");
        return value;
    }

private:
    const json &object_;
    std::string path_;
};

std::string Item(std::string_view array, std::size_t index)
{
    return std::string(array) + "[" + std::to_string(index) + "]";
}

void ReadLoan(const Fields &root, Scenario &scenario)
{
    const Fields loan(root.At("loan"), "loan",
                      {"amount", "rate", "months", "years", "method", "first_payment", "bonus"});
    scenario.amount = loan.Integer("amount", 1, kMaxYen);
    scenario.rate = loan.RateValue("rate");
    if (loan.Has("months") == loan.Has("years"))
        throw ScenarioError("loan", "months（月数）か years（年数）のどちらか一方だけを指定してください");
    if (loan.Has("years")) {
        scenario.months = static_cast<int>(loan.Integer("years", 1, kMaxYears)) * 12;
        scenario.termInYears = true;
    } else {
        scenario.months = static_cast<int>(loan.Integer("months", 1, Scenario::kMaxMonths));
    }
    if (loan.Has("method"))
        scenario.method = loan.Choice<Method>(
            "method", {{"equal-payment", Method::EqualPayment}, {"equal-principal", Method::EqualPrincipal}});
    if (loan.Has("first_payment")) {
        constexpr std::string_view kWanted = "\"YYYY-MM\" の形の年月で指定してください（例: \"2027-01\"）";
        scenario.firstPayment = YearMonth::Parse(loan.Text("first_payment", kWanted));
        if (!scenario.firstPayment)
            throw ScenarioError(loan.Path("first_payment"), std::string(kWanted));
    }
    if (loan.Has("bonus")) {
        const Fields bonus(loan.At("bonus"), "loan.bonus", {"amount", "months"});
        BonusPart part;
        part.amount = bonus.Integer("amount", 1, kMaxYen);
        if (part.amount >= scenario.amount)
            throw ScenarioError("loan.bonus.amount", "借入額（loan.amount）より小さくしてください");
        if (bonus.Has("months")) {
            const json &months = bonus.Array("months");
            if (months.empty() || months.size() > 12)
                throw ScenarioError("loan.bonus.months",
                                    "1 から 12 の月を 1 つ以上、重ならないように指定してください");
            part.months.clear();
            for (std::size_t i = 0; i < months.size(); ++i) {
                const json &month = months[i];
                const std::string path = Item("loan.bonus.months", i);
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

void ReadRateChanges(const Fields &root, Scenario &scenario)
{
    const json &changes = root.Array("rate_changes");
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Fields change(changes[i], Item("rate_changes", i), {"from_payment", "rate"});
        RateChange item;
        item.fromPayment = static_cast<int>(change.Integer("from_payment", 1, scenario.months));
        item.rate = change.RateValue("rate");
        for (const RateChange &earlier : scenario.rateChanges)
            if (earlier.fromPayment == item.fromPayment)
                throw ScenarioError(change.Path("from_payment"), "第 " + std::to_string(item.fromPayment) +
                                                                     " 回からの金利変更が 2 つあります");
        scenario.rateChanges.push_back(item);
    }
    std::sort(scenario.rateChanges.begin(), scenario.rateChanges.end(),
              [](const RateChange &a, const RateChange &b) { return a.fromPayment < b.fromPayment; });
}

void ReadPrepayments(const Fields &root, Scenario &scenario)
{
    const json &prepayments = root.Array("prepayments");
    for (std::size_t i = 0; i < prepayments.size(); ++i) {
        const Fields entry(prepayments[i], Item("prepayments", i),
                           {"with_payment", "amount", "type", "rounding"});
        Prepayment item;
        item.withPayment = static_cast<int>(entry.Integer("with_payment", 1, scenario.months));
        item.amount = entry.Integer("amount", 1, kMaxYen);
        item.type = entry.Choice<PrepaymentType>(
            "type", {{"shorten", PrepaymentType::Shorten}, {"reduce", PrepaymentType::Reduce}});
        if (entry.Has("rounding")) {
            if (item.type != PrepaymentType::Shorten)
                throw ScenarioError(entry.Path("rounding"),
                                    "端数の扱いは期間短縮型（\"type\": \"shorten\"）にだけ指定できます");
            item.rounding = entry.Choice<Rounding>("rounding", {{"exact", Rounding::Exact},
                                                                {"whole-at-least", Rounding::WholeAtLeast},
                                                                {"whole-at-most", Rounding::WholeAtMost}});
        }
        scenario.prepayments.push_back(item);
    }
}

std::string_view Name(Rounding rounding)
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

Scenario ScenarioFile::Read(std::string_view text)
{
    if (text.size() > kMaxBytes)
        throw ScenarioError("", "シナリオファイルが大きすぎます（1 MiB まで）");
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error &error) {
        throw ScenarioError("", "シナリオファイルを JSON として読めません（" + std::to_string(error.byte) +
                                    " バイト目）");
    }
    return FromJson(document);
}

Scenario ScenarioFile::FromJson(const json &document)
{
    const Fields root(document, "", {"format", "version", "loan", "rate_changes", "review", "prepayments"});
    if (root.Text("format", "\"kalvio-plan\" を指定してください") != kFormat)
        throw ScenarioError("format",
                            "Kalvio のシナリオファイルではありません（\"kalvio-plan\" を指定してください）");
    if (!root.At("version").is_number_integer() || root.At("version").get<long long>() != kVersion)
        throw ScenarioError("version", "この版の Kalvio が読めるのは版 1 のファイルです");
    Scenario scenario;
    ReadLoan(root, scenario);
    if (root.Has("rate_changes"))
        ReadRateChanges(root, scenario);
    if (root.Has("review")) {
        const Fields review(root.At("review"), "review", {"unpaid"});
        scenario.review = review.Choice<UnpaidRule>(
            "unpaid", {{"at-end", UnpaidRule::AtEnd}, {"first", UnpaidRule::First}});
        if (scenario.method == Method::EqualPrincipal)
            throw ScenarioError("review", "元金均等返済には 5 年ルール・125 % ルールはありません");
    }
    if (root.Has("prepayments"))
        ReadPrepayments(root, scenario);
    return scenario;
}

nlohmann::ordered_json ScenarioFile::ToJson(const Scenario &scenario)
{
    nlohmann::ordered_json document;
    document["format"] = kFormat;
    document["version"] = kVersion;
    nlohmann::ordered_json loan;
    loan["amount"] = scenario.amount;
    loan["rate"] = scenario.rate.Text();
    if (scenario.termInYears && scenario.months % 12 == 0)
        loan["years"] = scenario.months / 12;
    else
        loan["months"] = scenario.months;
    loan["method"] = scenario.method == Method::EqualPayment ? "equal-payment" : "equal-principal";
    if (scenario.firstPayment)
        loan["first_payment"] = scenario.firstPayment->Text();
    if (scenario.bonus)
        loan["bonus"] = {{"amount", scenario.bonus->amount}, {"months", scenario.bonus->months}};
    document["loan"] = loan;
    if (!scenario.rateChanges.empty()) {
        nlohmann::ordered_json changes = nlohmann::ordered_json::array();
        for (const RateChange &change : scenario.rateChanges)
            changes.push_back({{"from_payment", change.fromPayment}, {"rate", change.rate.Text()}});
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
            if (prepayment.type == PrepaymentType::Shorten)
                entry["rounding"] = Name(prepayment.rounding);
            prepayments.push_back(entry);
        }
        document["prepayments"] = prepayments;
    }
    return document;
}

std::string ScenarioFile::Write(const Scenario &scenario)
{
    return ToJson(scenario).dump(2) + "\n";
}

} // namespace kalvio::planner
