// File names and report text of the last calculation.
#include "app/schedule/ScheduleSnapshot.h"

#include "engine/CalcMode.h"
#include "resulttext/ResultRowTexts.h"
#include "resulttext/ScheduleCsv.h"

#include <algorithm>

namespace kalvio {

namespace {

std::string withoutSeparators(std::string text)
{
    // Only commas are removed: "30,000,000" becomes "30000000", and every other character stays.
    std::erase(text, ',');
    return text;
}

// "1.500" -> "1.5", "3.000" -> "3": the rate as a person writes it.
std::string shortDecimal(std::string text)
{
    // Text without a decimal point is returned untouched, so "300" keeps its zeros.
    if (text.find('.') == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    // The dot is dropped only after the trailing zeros have gone, so "3.000" becomes "3" and not
    // "3.".
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string ScheduleSnapshot::fileStem() const
{
    std::string stem(CalcMode::of(result.mode).caption);
    // The era table reads no inputs, so its stem is the caption alone.
    if (result.mode == ModeId::EraYearTable)
        return stem;
    stem += "_" + withoutSeparators(principalText) + "円";
    stem += "_" + shortDecimal(rateText) + "%";
    stem += "_" + withoutSeparators(periodsText) + (result.periodUnit == PeriodUnit::Years ? "年" : "か月");
    return stem;
}

ScheduleReport ScheduleSnapshot::report(int year, int month, int day) const
{
    const bool eraTable = result.mode == ModeId::EraYearTable;
    ScheduleReport report;
    report.title = ScheduleReport::titleOf(result.mode);
    if (!eraTable)
        report.inputs = ScheduleReport::inputsOf(result.periodUnit == PeriodUnit::Years, principalText,
                                                 rateText, periodsText);
    report.dateLine = ScheduleReport::dateLineOf(year, month, day);
    const ResultRowTexts::Row headers = ResultRowTexts::headerTexts(result);
    // Each header loses the grid's padding blanks so the printed headers centre on their text
    // alone.
    for (int c = 0; c < kGridColumns; ++c)
        report.headers[c] = std::string(ScheduleCsv::withoutPadding(headers[c]));
    const int rows = ResultRowTexts::count(result);
    report.rows.reserve(static_cast<size_t>(rows));
    // ResultRowTexts numbers its rows from 1, so the loop runs from 1 to count inclusive.
    for (int row = 1; row <= rows; ++row)
        report.rows.push_back(ResultRowTexts::texts(result, row));
    // The totals are assigned as returned; an empty optional gives a report without a totals row.
    report.totals = ResultRowTexts::totalsTexts(result);
    return report;
}

} // namespace kalvio
