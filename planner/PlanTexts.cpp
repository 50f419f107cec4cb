// Building a plan's texts.
#include "planner/PlanTexts.h"

#include <algorithm>

#include "planner/NumberGrouping.h"

namespace kalvio::planner {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kGap = "\u3000"; // between a label and its figure

std::string YenText(Yen amount)
{
    return NumberGrouping::Grouped(amount) + " 円";
}

std::string MethodName(Method method)
{
    return method == Method::EqualPayment ? "元利均等返済" : "元金均等返済";
}

std::string PrepaymentKind(const Prepayment &prepayment)
{
    if (prepayment.type == PrepaymentType::Reduce)
        return "返済額軽減型";
    switch (prepayment.rounding) {
    case Rounding::WholeAtLeast:
        return "期間短縮型・返済回数単位で金額以上";
    case Rounding::WholeAtMost:
        return "期間短縮型・返済回数単位で金額以内";
    case Rounding::Exact:
        break;
    }
    return "期間短縮型";
}

std::string Totals(const PlanSummary &summary)
{
    return "総返済額 " + YenText(summary.totalPaid) + "、利息 " + YenText(summary.totalInterest) + "、" +
           std::to_string(summary.payments) + " 回（最終 " + summary.lastPayment.Text() + "）";
}

void Line(std::string &text, std::string_view label, const std::string &value)
{
    text += label;
    text += kGap;
    text += value;
    text += kLineEnd;
}

std::string WithoutSeparators(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

} // namespace

const PlanTexts::Row &PlanTexts::Headers()
{
    static const Row headers = {"回",         "年月",           "返済額",       "元金",
                                "利息",       "ボーナス返済額", "ボーナス元金", "ボーナス利息",
                                "繰上返済額", "未払利息",       "年利(%)",      "残高"};
    return headers;
}

PlanTexts::Row PlanTexts::Cells(const PaymentRow &row)
{
    auto money = [](Yen amount) { return NumberGrouping::Grouped(amount); };
    return {std::to_string(row.number), row.date.Text(),
            money(row.payment),         money(row.principal),
            money(row.interest),        money(row.bonusPayment),
            money(row.bonusPrincipal),  money(row.bonusInterest),
            money(row.prepayment),      money(row.unpaidInterest),
            Rate(row.rateMilli).Text(), money(row.balance)};
}

std::string PlanTexts::Summary(const PlanResult &result)
{
    const Scenario &scenario = result.scenario;
    const PlanSummary &summary = result.summary;
    std::string text;
    std::string loan = MethodName(scenario.method) + kGap.data() + "借入額 " + YenText(scenario.amount);
    if (scenario.bonus)
        loan += "（うちボーナス返済分 " + YenText(scenario.bonus->amount) + "）";
    loan += std::string(kGap) + "年利 " + scenario.rate.Text() + " %" + std::string(kGap) +
            std::to_string(scenario.months) + " 回";
    if (scenario.months % 12 == 0)
        loan += "（" + std::to_string(scenario.months / 12) + " 年）";
    text += loan;
    text += kLineEnd;
    Line(text, scenario.method == Method::EqualPayment ? "毎月の返済額" : "初回の返済額",
         YenText(summary.monthlyPayment));
    if (scenario.bonus) {
        std::string months;
        for (const int month : scenario.bonus->months)
            months += (months.empty() ? "" : "・") + std::to_string(month) + " 月";
        Line(text, "ボーナス返済額", YenText(summary.bonusPayment) + "（" + months + "）");
    }
    Line(text, "返済期間",
         summary.firstPayment.Text() + " から " + summary.lastPayment.Text() + " まで（" +
             std::to_string(summary.payments) + " 回）");
    Line(text, "総返済額（実際の支払額の合計）", YenText(summary.totalPaid));
    Line(text, "総返済額（返済額×回数の計算）", YenText(summary.totalNominal));
    Line(text, "利息の合計", YenText(summary.totalInterest));
    for (const RateChange &change : scenario.rateChanges)
        Line(text, "金利変更",
             "第 " + std::to_string(change.fromPayment) + " 回から " + change.rate.Text() + " %");
    if (scenario.review)
        Line(text, "未払利息の最大",
             YenText(summary.maxUnpaidInterest) + "（5 年ルール・125 % ルール、未払利息は" +
                 (*scenario.review == UnpaidRule::AtEnd ? "最終回に精算）" : "毎回先に充当）"));
    if (!result.prepayments.empty()) {
        Line(text, "繰上返済の合計", YenText(summary.prepaid));
        for (const PrepaymentReport &report : result.prepayments)
            Line(text, "繰上返済",
                 "第 " + std::to_string(report.request.withPayment) + " 回（" +
                     PrepaymentKind(report.request) + "）" + YenText(report.request.amount) + " → " +
                     YenText(report.applied) + "、" + std::to_string(report.monthsShortened) +
                     " か月短縮、以後の返済額 " + YenText(report.monthlyPaymentAfter) + "、利息の軽減 " +
                     YenText(report.interestSaved));
        Line(text, "繰上返済なしの場合", Totals(result.baseline));
        Line(text, "繰上返済による軽減",
             "利息 " + YenText(result.interestSavings) + "、期間 " + std::to_string(result.monthSavings) +
                 " か月");
        Line(text, "すべて期間短縮型なら", Totals(result.allShorten));
        Line(text, "すべて返済額軽減型なら", Totals(result.allReduce));
    }
    for (const std::string &note : result.notes)
        Line(text, "注意", note);
    return text;
}

std::string PlanTexts::ScheduleTsv(const PlanResult &result)
{
    std::string text;
    text.reserve((result.rows.size() + 1) * 96);
    auto append = [&text](const Row &cells) {
        for (const std::string &cell : cells) {
            text += cell;
            text += '\t';
        }
        text += kLineEnd;
    };
    append(Headers());
    for (const PaymentRow &row : result.rows)
        append(Cells(row));
    return text;
}

std::string PlanTexts::ScheduleCsv(const PlanResult &result)
{
    std::string text = "\xEF\xBB\xBF";
    text.reserve((result.rows.size() + 2) * 80);
    auto append = [&text](const Row &cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += ',';
            text += WithoutSeparators(cells[i]);
        }
        text += kLineEnd;
    };
    append(Headers());
    PaymentRow sum;
    for (const PaymentRow &row : result.rows) {
        append(Cells(row));
        sum.payment += row.payment;
        sum.principal += row.principal;
        sum.interest += row.interest;
        sum.bonusPayment += row.bonusPayment;
        sum.bonusPrincipal += row.bonusPrincipal;
        sum.bonusInterest += row.bonusInterest;
        sum.prepayment += row.prepayment;
    }
    Row totals = Cells(sum);
    totals[0] = "合計";
    totals[1] = totals[9] = totals[10] = totals[11] = "";
    append(totals);
    return text;
}

} // namespace kalvio::planner
