// File names and report text of the last calculation.
#include "app/ScheduleSnapshot.h"

#include "engine/CalcMode.h"

#include <algorithm>

namespace kalvio {

namespace {

// "30,000,000" becomes "30000000", since the grouping commas are not wanted in a file name.
std::string withoutSeparators(std::string text)
{
    std::erase(text, ',');
    return text;
}

// "1.500" -> "1.5", "3.000" -> "3": the rate as a person writes it.
std::string shortDecimal(std::string text)
{
    // Without a decimal point, the trailing zeros of a whole number such as "100" must stay.
    if (text.find('.') == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string ScheduleSnapshot::fileStem() const
{
    const CalcMode *mode = CalcMode::Find(modeKey);
    // An unknown mode key falls back to the key itself as the stem's first part.
    std::string stem(mode ? mode->Caption : std::string_view(modeKey));
    // The era table has no amount, rate or period, so its stem is just the caption.
    if (modeKey == "seireki")
        return stem;
    stem += "_" + withoutSeparators(principalText) + "円";
    stem += "_" + shortDecimal(rateText) + "%";
    // "35" with years gives "_35年"; with months, "420" gives "_420か月".
    stem += "_" + withoutSeparators(periodsText) + (years ? "年" : "か月");
    return stem;
}

ScheduleReport ScheduleSnapshot::report(int year, int month, int day) const
{
    ScheduleReport report;
    report.title = ScheduleReport::titleOf(modeKey);
    report.inputs = ScheduleReport::inputsOf(modeKey, years, principalText, rateText, periodsText);
    report.dateLine = ScheduleReport::dateLineOf(year, month, day);
    for (int c = 0; c < kGridColumns; ++c)
        report.headers[static_cast<size_t>(c)] = ScheduleReport::withoutPadding(result.HeaderTexts[c]);
    // TODO engine rows
    for (const auto &row : result.CellTexts) {
        // The rows end at the first row whose first cell is empty, and nothing after it is copied.
        if (row[0].empty())
            break;
        report.rows.push_back(row);
    }
    // The era table never gets a totals row. Elsewhere, the label texts are copied with their
    // first cell replaced by 合計.
    if (totalTexts && modeKey != "seireki") {
        ScheduleReport::Row totals = *totalTexts;
        totals[0] = "合計";
        report.totals = totals;
    }
    return report;
}

} // namespace kalvio
