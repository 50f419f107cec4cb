// Building the window's texts from a computed plan.
#include "app/planner/model/PlanPresentation.h"

#include "app/planner/model/JapaneseEra.h"
#include "planner/NumberGrouping.h"

namespace kalvio::planner_window {

namespace {

using planner::PlanSummary;
using planner::Yen;

std::string lastPayment(const PlanSummary &summary)
{
    return JapaneseEra::yearMonthWithEra(summary.lastPayment.year, summary.lastPayment.month);
}

// The instalment after the last prepayment, or the first one without any.
Yen paymentAfter(const planner::LoanSchedule::Run &run, Yen first)
{
    // Walks the outcomes from the end: the first one with a positive applied amount is the last
    // prepayment that took effect, and its paymentAfter is the instalment from then on. With none
    // applied, the baseline's instalment passed in as first is returned.
    for (auto it = run.outcomes.rbegin(); it != run.outcomes.rend(); ++it)
        if (it->applied > 0)
            return it->paymentAfter;
    return first;
}

// The seven entries must stay in the order of Comparison::rows built in comparison(). The two
// savings are differences from the baseline; a negative month difference shows as "0 か月" through
// duration().
std::vector<std::string> column(const PlanSummary &summary, Yen instalment, const PlanSummary &baseline)
{
    return {PlanPresentation::yen(instalment),
            std::to_string(summary.payments) + " 回",
            JapaneseEra::yearMonth(summary.lastPayment.year, summary.lastPayment.month),
            PlanPresentation::yen(summary.totalPaid),
            PlanPresentation::yen(summary.totalInterest),
            PlanPresentation::yen(baseline.totalInterest - summary.totalInterest),
            PlanPresentation::duration(baseline.payments - summary.payments)};
}

} // namespace

std::string PlanPresentation::yen(Yen amount)
{
    return planner::NumberGrouping::grouped(amount) + " 円";
}

// Worked cases: 30 gives 30 / 12 = 2 and 30 % 12 = 6, so "2 年 6 か月"; 24 gives "2 年"; 5 gives "5
// か月"; zero or negative gives "0 か月".
std::string PlanPresentation::duration(int months)
{
    if (months <= 0)
        return "0 か月";
    std::string text;
    if (months >= 12)
        text += std::to_string(months / 12) + " 年";
    if (months % 12 != 0)
        text += (text.empty() ? "" : " ") + std::to_string(months % 12) + " か月";
    return text;
}

std::vector<SummaryItem> PlanPresentation::summary(const PlanOutcome &outcome)
{
    const planner::PlanResult &result = outcome.result;
    const PlanSummary &summary = result.summary;
    // Any other method does not keep the instalment level, so the label marks the figure as the
    // first instalment.
    const bool equalPayment = result.scenario.method == planner::Method::EqualPayment;
    std::vector<SummaryItem> items;
    items.push_back({equalPayment ? "毎月返済額" : "毎月返済額（初回）", yen(summary.monthlyPayment)});
    // The bonus months are joined with "・", so months {6, 12} read "6月・12月".
    if (result.scenario.bonus) {
        std::string months;
        for (const int month : result.scenario.bonus->months)
            months += (months.empty() ? "" : "・") + std::to_string(month) + "月";
        items.push_back({"ボーナス時加算額", yen(summary.bonusPayment) + "（" + months + "）"});
    }
    items.push_back(
        {"返済回数", std::to_string(summary.payments) + " 回（" + duration(summary.payments) + "）"});
    items.push_back(
        {"初回返済", JapaneseEra::yearMonthWithEra(summary.firstPayment.year, summary.firstPayment.month)});
    items.push_back({"完済年月", lastPayment(summary)});
    items.push_back({"総返済額（実際の支払額の合計）", yen(summary.totalPaid)});
    items.push_back({"総返済額（返済額×回数の計算）", yen(summary.totalNominal)});
    items.push_back({"利息総額", yen(summary.totalInterest)});
    // The unpaid-interest line needs both the review rules on and some interest actually left
    // unpaid.
    if (result.scenario.review && summary.maxUnpaidInterest > 0)
        items.push_back({"未払利息（最大）", yen(summary.maxUnpaidInterest)});
    if (!result.prepayments.empty()) {
        items.push_back({"繰上返済の合計", yen(summary.prepaid)});
        items.push_back({"利息軽減額", yen(result.interestSavings)});
        items.push_back({"短縮期間", duration(result.monthSavings)});
    }
    return items;
}

Comparison PlanPresentation::comparison(const PlanOutcome &outcome)
{
    Comparison table;
    // Both runs exist only when the scenario has prepayments, so an empty table means there is
    // nothing to compare.
    if (!outcome.allShorten || !outcome.allReduce)
        return table;
    const PlanSummary &baseline = outcome.result.baseline;
    table.columns = {"繰上返済なし", "期間短縮型", "返済額軽減型"};
    table.rows = {
        "毎月返済額（繰上返済後）", "返済回数", "完済年月", "総返済額", "利息総額", "利息軽減額", "短縮期間"};
    // The three column vectors are baseline, every prepayment shortening the term, and every
    // prepayment lowering the instalment; each holds one value per row name above.
    const std::vector<std::string> columns[] = {
        column(baseline, baseline.monthlyPayment, baseline),
        column(outcome.allShorten->summary, paymentAfter(*outcome.allShorten, baseline.monthlyPayment),
               baseline),
        column(outcome.allReduce->summary, paymentAfter(*outcome.allReduce, baseline.monthlyPayment),
               baseline)};
    // The column vectors are transposed into cells[row][column], sized from the row and column
    // names so both indices stay in range.
    table.cells.assign(table.rows.size(), std::vector<std::string>(table.columns.size()));
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            table.cells[r][c] = columns[c][r];
    // Rows 5 and 6 are the interest saved and the time saved; for the baseline against itself they
    // would read zero, so they show a dash. These indices follow the order of table.rows.
    table.cells[5][0] = "―";
    table.cells[6][0] = "―";
    return table;
}

std::vector<std::string> PlanPresentation::prepaymentEffects(const PlanOutcome &outcome)
{
    std::vector<std::string> lines;
    const planner::YearMonth first = outcome.result.firstPayment;
    for (const planner::PrepaymentReport &report : outcome.result.prepayments) {
        // The calendar month of the prepayment is the first payment's month moved on by
        // withPayment - 1, so payment 1 falls on the first payment itself.
        const planner::YearMonth when = first.plus(report.request.withPayment - 1);
        const bool shorten = report.request.type == planner::PrepaymentType::Shorten;
        lines.push_back("第 " + std::to_string(report.request.withPayment) + " 回（" +
                        JapaneseEra::yearMonth(when.year, when.month) + "）" +
                        (shorten ? "期間短縮型 " : "返済額軽減型 ") + yen(report.applied) + "：利息軽減 " +
                        yen(report.interestSaved) + "、短縮 " + duration(report.monthsShortened) +
                        "、以後の毎月返済額 " + yen(report.monthlyPaymentAfter));
    }
    return lines;
}

std::vector<int> PlanPresentation::rowMarks(const PlanOutcome &outcome)
{
    const std::vector<planner::PaymentRow> &rows = outcome.result.rows;
    // One bit set per row, 0 when nothing is marked; the bits are the RowMark values.
    std::vector<int> marks(rows.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const planner::PaymentRow &row = rows[i];
        if (row.bonusPayment > 0)
            marks[i] |= Bonus;
        if (row.prepayment > 0)
            marks[i] |= Prepayment;
        if (row.unpaidInterest > 0)
            marks[i] |= Unpaid;
        // A rate change is found by comparing with the previous row, so the first row is never
        // marked as one.
        if (i > 0 && row.rateMilli != rows[i - 1].rateMilli)
            marks[i] |= RateChange;
    }
    return marks;
}

std::string PlanPresentation::markText(int marks)
{
    std::string text;
    // The words are joined with "・" in the fixed order of the checks below, whatever order the
    // bits were set in.
    auto add = [&text](const char *word) { text += (text.empty() ? "" : "・") + std::string(word); };
    if (marks & Bonus)
        add("ボーナス");
    if (marks & Prepayment)
        add("繰上返済");
    if (marks & RateChange)
        add("金利変更");
    if (marks & Unpaid)
        add("未払利息");
    return text;
}

ChartSeries PlanPresentation::chart(const PlanOutcome &outcome)
{
    ChartSeries series;
    // The balance is taken per row; the interest is a running sum including bonus interest, so its
    // last value is the schedule's total interest.
    auto fill = [](const std::vector<planner::PaymentRow> &rows, std::vector<double> &balance,
                   std::vector<double> &interest) {
        balance.reserve(rows.size());
        interest.reserve(rows.size());
        double sum = 0;
        for (const planner::PaymentRow &row : rows) {
            balance.push_back(static_cast<double>(row.balance));
            sum += static_cast<double>(row.interest + row.bonusInterest);
            interest.push_back(sum);
        }
    };
    fill(outcome.result.rows, series.planBalance, series.planInterestSum);
    // The baseline series follows its own rows, so its length can differ from the plan's.
    fill(outcome.baselineRows, series.baselineBalance, series.baselineInterestSum);
    for (const planner::PaymentRow &row : outcome.result.rows) {
        // A new year bucket opens when a row's year differs from the last bucket's, which relies
        // on the rows coming in date order.
        if (series.years.empty() || series.years.back() != row.date.year) {
            series.years.push_back(row.date.year);
            series.yearPrincipal.push_back(0);
            series.yearInterest.push_back(0);
        }
        // The year's principal counts bonus principal and prepayments, so the bars add up to
        // everything repaid that year.
        series.yearPrincipal.back() +=
            static_cast<double>(row.principal + row.bonusPrincipal + row.prepayment);
        series.yearInterest.back() += static_cast<double>(row.interest + row.bonusInterest);
    }
    return series;
}

} // namespace kalvio::planner_window
