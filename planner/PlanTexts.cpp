// Building a plan's texts.
#include "planner/PlanTexts.h"

#include <algorithm>

#include "planner/NumberGrouping.h"

namespace kalvio::planner {

namespace {

// Used as the ending of each line in the summary, the TSV and the CSV, so all three end their
// lines in CR LF.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kGap = "\u3000"; // between a label and its figure

std::string yenText(Yen amount)
{
    return NumberGrouping::grouped(amount) + " 円";
}

std::string methodName(Method method)
{
    return method == Method::EqualPayment ? "元利均等返済" : "元金均等返済";
}

// A reducing prepayment gets one label whatever its rounding; a shortening one is labelled by its
// rounding, and Exact leaves the switch to reach the plain shortening label.
std::string prepaymentKind(const Prepayment &prepayment)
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

// One line of totals, shared by the plan without prepayments and the two alternatives, so the
// three lines read alike.
std::string totals(const PlanSummary &summary)
{
    return "総返済額 " + yenText(summary.totalPaid) + "、利息 " + yenText(summary.totalInterest) + "、" +
           std::to_string(summary.payments) + " 回（最終 " + summary.lastPayment.text() + "）";
}

void line(std::string &text, std::string_view label, const std::string &value)
{
    text += label;
    text += kGap;
    text += value;
    text += kLineEnd;
}

// Commas in a grouped figure such as 1,234,567 would split it into three CSV fields; removing
// every comma turns it into 1234567. The text comes by value and is changed in place.
std::string withoutSeparators(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

} // namespace

// Built once, on the first call, and shared after that; the column order must match the order
// cells() fills in, or the TSV and CSV headings label the wrong figures.
const PlanTexts::Row &PlanTexts::headers()
{
    static const Row headers = {"回",         "年月",           "返済額",       "元金",
                                "利息",       "ボーナス返済額", "ボーナス元金", "ボーナス利息",
                                "繰上返済額", "未払利息",       "年利(%)",      "残高"};
    return headers;
}

// The column order is the one headers() names; the CSV total line blanks columns by index, so any
// reordering must change all three places together.
PlanTexts::Row PlanTexts::cells(const PaymentRow &row)
{
    auto money = [](Yen amount) { return NumberGrouping::grouped(amount); };
    return {std::to_string(row.number), row.date.text(),
            money(row.payment),         money(row.principal),
            money(row.interest),        money(row.bonusPayment),
            money(row.bonusPrincipal),  money(row.bonusInterest),
            money(row.prepayment),      money(row.unpaidInterest),
            Rate(row.rateMilli).text(), money(row.balance)};
}

// The lines come in a fixed order: the loan, the instalments, the period, the three totals, the
// rate changes, the review rule, the prepayment block and the notes. Each labelled line goes
// through line(): label, gap, figure, CR LF.
std::string PlanTexts::summary(const PlanResult &result)
{
    const Scenario &scenario = result.scenario;
    const PlanSummary &summary = result.summary;
    std::string text;
    std::string loan = methodName(scenario.method) + kGap.data() + "借入額 " + yenText(scenario.amount);
    if (scenario.bonus)
        loan += "（うちボーナス返済分 " + yenText(scenario.bonus->amount) + "）";
    loan += std::string(kGap) + "年利 " + scenario.rate.text() + " %" + std::string(kGap) +
            std::to_string(scenario.months) + " 回";
    // The term in years is added only when it divides evenly: 420 months shows 35 years, and 425
    // months shows none.
    if (scenario.months % 12 == 0)
        loan += "（" + std::to_string(scenario.months / 12) + " 年）";
    text += loan;
    text += kLineEnd;
    // summary.monthlyPayment is the first instalment; under equal payment it is labelled as the
    // monthly amount, and under equal principal as the first one.
    line(text, scenario.method == Method::EqualPayment ? "毎月の返済額" : "初回の返済額",
         yenText(summary.monthlyPayment));
    if (scenario.bonus) {
        std::string months;
        // The months are joined in the scenario's order, so {6, 12} gives 6 月・12 月.
        for (const int month : scenario.bonus->months)
            months += (months.empty() ? "" : "・") + std::to_string(month) + " 月";
        line(text, "ボーナス返済額", yenText(summary.bonusPayment) + "（" + months + "）");
    }
    line(text, "返済期間",
         summary.firstPayment.text() + " から " + summary.lastPayment.text() + " まで（" +
             std::to_string(summary.payments) + " 回）");
    line(text, "総返済額（実際の支払額の合計）", yenText(summary.totalPaid));
    line(text, "総返済額（返済額×回数の計算）", yenText(summary.totalNominal));
    line(text, "利息の合計", yenText(summary.totalInterest));
    for (const RateChange &change : scenario.rateChanges)
        line(text, "金利変更",
             "第 " + std::to_string(change.fromPayment) + " 回から " + change.rate.text() + " %");
    if (scenario.review)
        line(text, "未払利息の最大",
             yenText(summary.maxUnpaidInterest) + "（5 年ルール・125 % ルール、未払利息は" +
                 (*scenario.review == UnpaidRule::AtEnd ? "最終回に精算）" : "毎回先に充当）"));
    // The prepayment block appears only when prepayments were requested, including ones that
    // changed nothing. It holds each report, then the plan without prepayments, the savings and
    // both alternatives.
    if (!result.prepayments.empty()) {
        line(text, "繰上返済の合計", yenText(summary.prepaid));
        for (const PrepaymentReport &report : result.prepayments)
            line(text, "繰上返済",
                 "第 " + std::to_string(report.request.withPayment) + " 回（" +
                     prepaymentKind(report.request) + "）" + yenText(report.request.amount) + " → " +
                     yenText(report.applied) + "、" + std::to_string(report.monthsShortened) +
                     " か月短縮、以後の返済額 " + yenText(report.monthlyPaymentAfter) + "、利息の軽減 " +
                     yenText(report.interestSaved));
        line(text, "繰上返済なしの場合", totals(result.baseline));
        line(text, "繰上返済による軽減",
             "利息 " + yenText(result.interestSavings) + "、期間 " + std::to_string(result.monthSavings) +
                 " か月");
        line(text, "すべて期間短縮型なら", totals(result.allShorten));
        line(text, "すべて返済額軽減型なら", totals(result.allReduce));
    }
    for (const std::string &note : result.notes)
        line(text, "注意", note);
    return text;
}

std::string PlanTexts::scheduleTsv(const PlanResult &result)
{
    std::string text;
    // A capacity guess of 96 bytes per line, the header included; longer lines only cost a
    // reallocation.
    text.reserve((result.rows.size() + 1) * 96);
    auto append = [&text](const Row &cells) {
        for (const std::string &cell : cells) {
            text += cell;
            text += '\t';
        }
        text += kLineEnd;
    };
    append(headers());
    for (const PaymentRow &row : result.rows)
        append(cells(row));
    return text;
}

std::string PlanTexts::scheduleCsv(const PlanResult &result)
{
    std::string text = "\xEF\xBB\xBF";
    // The two extra lines beyond the rows are the header and the totals.
    text.reserve((result.rows.size() + 2) * 80);
    auto append = [&text](const Row &cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += ',';
            text += withoutSeparators(cells[i]);
        }
        text += kLineEnd;
    };
    append(headers());
    // Only the seven amount columns are added up; the other members of sum stay as constructed and
    // are overwritten or blanked below.
    PaymentRow sum;
    for (const PaymentRow &row : result.rows) {
        append(cells(row));
        sum.payment += row.payment;
        sum.principal += row.principal;
        sum.interest += row.interest;
        sum.bonusPayment += row.bonusPayment;
        sum.bonusPrincipal += row.bonusPrincipal;
        sum.bonusInterest += row.bonusInterest;
        sum.prepayment += row.prepayment;
    }
    // The label replaces the number column. The date, unpaid interest, rate and balance columns
    // are blanked, since cells(sum) would otherwise print the unsummed values of sum for them.
    Row totals = cells(sum);
    totals[0] = "合計";
    totals[1] = totals[9] = totals[10] = totals[11] = "";
    append(totals);
    return text;
}

} // namespace kalvio::planner
