// The report's texts.
#include "app/schedule/ScheduleReport.h"

#include "engine/CalcMode.h"

namespace kalvio {

namespace {

// What each mode's table is, after the mode's own name.
std::string_view tableWord(ModeId mode)
{
    // Every enumerator returns from its case, and there is no default, so the word after the
    // switch is reached only by a value outside the listed ones.
    switch (mode) {
    case ModeId::EqualInstalmentLoan:
    case ModeId::EqualPrincipalLoan:
        return "返済予定表";
    case ModeId::PensionFromCapital:
        return "受給予定表";
    case ModeId::RegularSavings:
        return "積立予定表";
    case ModeId::CompoundGrowth:
    case ModeId::SimpleGrowth:
        return "元利推移表";
    case ModeId::CompoundPresentValue:
    case ModeId::CompoundAnnuityPresentValue:
    case ModeId::SimpleAnnuityPresentValue:
        return "現価計算表";
    case ModeId::EraYearTable:
        return "対照表";
    }
    return "計算表";
}

// U+3000 as UTF-8. It separates the caption from the table word in the title, and the label from
// the date in the date line.
constexpr std::string_view kIdeographicSpace = "\u3000";

} // namespace

std::string ScheduleReport::titleOf(ModeId mode)
{
    // The caption is copied into a std::string so the separator and the table word can be appended
    // to it.
    std::string title(CalcMode::of(mode).caption);
    title += kIdeographicSpace;
    title += tableWord(mode);
    return title;
}

std::vector<ScheduleReport::Input> ScheduleReport::inputsOf(bool years, const std::string &principal,
                                                            const std::string &rate,
                                                            const std::string &periods)
{
    // The order here is the order drawTitleBlock paints the inputs from the top; only the periods'
    // unit depends on the years flag.
    return {{"計算元本", principal, "円"}, {"年利", rate, "%"}, {"期間", periods, years ? "年" : "か月"}};
}

std::string ScheduleReport::dateLineOf(int year, int month, int day)
{
    // std::to_string adds no zero padding, so a month of 3 comes out as "3", not "03".
    return "作成日" + std::string(kIdeographicSpace) + std::to_string(year) + "年" + std::to_string(month) +
           "月" + std::to_string(day) + "日";
}

} // namespace kalvio
