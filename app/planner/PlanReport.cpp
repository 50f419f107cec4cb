// Building the plan's report.  The title block's lines are the report's
// "inputs" (label, figure, unit), so the plan's summary lines up as the main
// window's inputs do.
#include "app/planner/PlanReport.h"

#include "app/planner/model/JapaneseEra.h"
#include "app/planner/model/PlanPresentation.h"
#include "planner/NumberGrouping.h"

namespace kalvio {

namespace {

using planner::NumberGrouping;
using planner_window::JapaneseEra;
using planner_window::PlanPresentation;

// Builds the unit text for one of the three comparison lines. The figure beside it is already the
// total paid, so the text starts with 円 and then adds the interest, the number of payments and the
// last payment's month, using the plain year-month form rather than the era form used on the main
// summary line.
std::string totals(const planner::PlanSummary &summary)
{
    return "円（利息 " + NumberGrouping::grouped(summary.totalInterest) + " 円、" +
           std::to_string(summary.payments) + " 回、完済 " +
           JapaneseEra::yearMonth(summary.lastPayment.year, summary.lastPayment.month) + "）";
}

} // namespace

// Turns a computed plan into the printable report. It writes the title block as label, figure and
// unit lines, then one row per payment with its marks, then a totals row summed from those same
// rows. The year, month and day only feed the date line.
ScheduleReport PlanReport::make(const planner_window::PlanOutcome &outcome, const std::string &planName,
                                int year, int month, int day)
{
    const planner::PlanResult &result = outcome.result;
    const planner::Scenario &scenario = result.scenario;
    const planner::PlanSummary &summary = result.summary;
    ScheduleReport report;
    report.title = "返済予定表（返済プラン　" + planName + "）";
    report.dateLine = ScheduleReport::dateLineOf(year, month, day);
    auto add = [&report](std::string label, std::string value, std::string unit) {
        report.inputs.push_back({std::move(label), std::move(value), std::move(unit)});
    };
    // The method sets the wording of the loan line. It also decides whether the payment line is
    // the monthly payment or only the first payment, since under the other method the payment is
    // not one fixed amount.
    const bool equalPayment = scenario.method == planner::Method::EqualPayment;
    add("借入額", NumberGrouping::grouped(scenario.amount),
        std::string("円（") + (equalPayment ? "元利均等返済" : "元金均等返済") + "）");
    add("金利", scenario.rate.text(), "%（年利）");
    std::string term = "回";
    // The year count appears only for whole years. For example, 420 months shows "（35 年）", while
    // 418 months shows only the count.
    if (scenario.months % 12 == 0)
        term += "（" + std::to_string(scenario.months / 12) + " 年）";
    add("期間", std::to_string(scenario.months),
        term + "　初回 " +
            JapaneseEra::yearMonthWithEra(result.firstPayment.year, result.firstPayment.month));
    if (scenario.bonus) {
        std::string months;
        for (const int m : scenario.bonus->months)
            months += (months.empty() ? "" : "・") + std::to_string(m) + "月";
        add("ボーナス分", NumberGrouping::grouped(scenario.bonus->amount), "円（" + months + "）");
    }
    for (const planner::RateChange &change : scenario.rateChanges)
        add("金利変更", change.rate.text(), "%（第 " + std::to_string(change.fromPayment) + " 回から）");
    add(equalPayment ? "毎月返済額" : "初回返済額", NumberGrouping::grouped(summary.monthlyPayment), "円");
    if (scenario.bonus)
        add("ボーナス時", NumberGrouping::grouped(summary.bonusPayment), "円（加算額）");
    add("総返済額", NumberGrouping::grouped(summary.totalPaid),
        "円（返済額×回数では " + NumberGrouping::grouped(summary.totalNominal) + " 円）");
    add("利息総額", NumberGrouping::grouped(summary.totalInterest),
        "円（" + std::to_string(summary.payments) + " 回、完済 " +
            JapaneseEra::yearMonthWithEra(summary.lastPayment.year, summary.lastPayment.month) + "）");
    for (const planner::PrepaymentReport &prepayment : result.prepayments) {
        // withPayment counts from 1, so payment 1 falls in the first payment's own month and
        // payment 13 falls 12 months after it.
        const planner::YearMonth when = result.firstPayment.plus(prepayment.request.withPayment - 1);
        add("繰上返済", NumberGrouping::grouped(prepayment.applied),
            "円　第 " + std::to_string(prepayment.request.withPayment) + " 回（" +
                JapaneseEra::yearMonth(when.year, when.month) + "）" +
                (prepayment.request.type == planner::PrepaymentType::Shorten ? "期間短縮型"
                                                                             : "返済額軽減型") +
                "、利息軽減 " + NumberGrouping::grouped(prepayment.interestSaved) + " 円、以後 " +
                NumberGrouping::grouped(prepayment.monthlyPaymentAfter) + " 円");
    }
    // The comparison with no prepayment, all shortening and all reducing is shown only when both
    // alternative outcomes exist. If either is missing, the whole block is left out.
    if (outcome.allShorten && outcome.allReduce) {
        add("繰上なし", NumberGrouping::grouped(result.baseline.totalPaid), totals(result.baseline));
        add("期間短縮型", NumberGrouping::grouped(outcome.allShorten->summary.totalPaid),
            totals(outcome.allShorten->summary));
        add("返済額軽減型", NumberGrouping::grouped(outcome.allReduce->summary.totalPaid),
            totals(outcome.allReduce->summary));
    }
    // Notes use an empty figure, so their text sits in the unit column.
    for (const std::string &note : result.notes)
        add("注意", "", note);

    report.headers = {"回（年月）", "返済額", "元金", "利息", "残高"};
    // marks is indexed by row position alongside result.rows, so it needs at least one entry per
    // row.
    const std::vector<int> marks = PlanPresentation::rowMarks(outcome);
    planner::Yen paid = 0;
    planner::Yen principal = 0;
    planner::Yen interest = 0;
    report.rows.reserve(result.rows.size());
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const planner::PaymentRow &row = result.rows[i];
        // A prepayment counts in both the paid and principal columns but adds nothing to interest.
        // Bonus parts are folded into each column the same way.
        const planner::Yen rowPaid = row.payment + row.bonusPayment + row.prepayment;
        const planner::Yen rowPrincipal = row.principal + row.bonusPrincipal + row.prepayment;
        const planner::Yen rowInterest = row.interest + row.bonusInterest;
        // These running sums feed the 合計 row, so the totals row adds up exactly the per-row
        // figures shown rather than the summary's totals.
        paid += rowPaid;
        principal += rowPrincipal;
        interest += rowInterest;
        // The first column holds the payment number and date, followed by one character for each
        // mark set on that row, in a fixed order.
        std::string first = std::to_string(row.number) + "（" + row.date.text() + "）";
        // One character per mark, so the column stays readable: ボ 繰 変 未.
        if (marks[i] & PlanPresentation::Bonus)
            first += "ボ";
        if (marks[i] & PlanPresentation::Prepayment)
            first += "繰";
        if (marks[i] & PlanPresentation::RateChange)
            first += "変";
        if (marks[i] & PlanPresentation::Unpaid)
            first += "未";
        report.rows.push_back({first, NumberGrouping::grouped(rowPaid), NumberGrouping::grouped(rowPrincipal),
                               NumberGrouping::grouped(rowInterest), NumberGrouping::grouped(row.balance)});
    }
    // The balance column of the totals row is left empty.
    report.totals =
        ScheduleReport::Row{"合計", NumberGrouping::grouped(paid), NumberGrouping::grouped(principal),
                            NumberGrouping::grouped(interest), ""};
    return report;
}

} // namespace kalvio
