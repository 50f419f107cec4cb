// The report's texts.
#include "app/schedule/ScheduleReport.h"

#include "engine/CalcMode.h"

namespace kalvio {

namespace {

// What each mode's table is, after the mode's own name.
std::string_view tableWord(std::string_view modeKey)
{
    struct Word {
        std::string_view key;
        std::string_view word;
    };
    static constexpr Word kWords[] = {
        {"ganri", "返済予定表"},       {"gankin", "返済予定表"},      {"nenkin", "受給予定表"},
        {"teiki", "積立予定表"},       {"hukuri", "元利推移表"},      {"tanri", "元利推移表"},
        {"hukurigenka", "現価計算表"}, {"nenkingenka", "現価計算表"}, {"tanrigenka", "現価計算表"},
        {"seireki", "対照表"},
    };
    for (const Word &entry : kWords)
        if (entry.key == modeKey)
            return entry.word;
    return "計算表";
}

constexpr std::string_view kIdeographicSpace = "\u3000";

} // namespace

std::string ScheduleReport::titleOf(std::string_view modeKey)
{
    const CalcMode *mode = CalcMode::Find(modeKey);
    std::string title(mode ? mode->Caption : modeKey);
    title += kIdeographicSpace;
    title += tableWord(modeKey);
    return title;
}

std::vector<ScheduleReport::Input> ScheduleReport::inputsOf(bool years, const std::string &principal,
                                                            const std::string &rate, const std::string &periods)
{
    return {{"計算元本", principal, "円"}, {"年利", rate, "%"}, {"期間", periods, years ? "年" : "か月"}};
}

std::string ScheduleReport::dateLineOf(int year, int month, int day)
{
    return "作成日" + std::string(kIdeographicSpace) + std::to_string(year) + "年" + std::to_string(month) +
           "月" + std::to_string(day) + "日";
}

} // namespace kalvio
