// The plan and solve commands' messages.
#include "cli/PlannerCliMessages.h"

#include "cli/ErrorLine.h"

namespace kalvio {

namespace {

// Appended to messages about how the command was written, pointing the user to the help; file and
// calculation problems go without it.
constexpr std::string_view kSeeHelp = "（--help を参照）";

} // namespace

std::string PlannerCliMessages::notAnInteger(std::string_view option, std::string_view text)
{
    // The wording matches the integer reader in ScenarioOptions, which accepts only digits and
    // commas, so signs and decimals end up here.
    return std::string(option) + " " + ErrorLine::quote(text) + " は 0 以上の整数ではありません";
}

std::string PlannerCliMessages::badOptionValue(std::string_view option, std::string_view text,
                                               std::string_view wanted)
{
    // wanted is a complete sentence describing the accepted form, appended after the quoted text.
    return std::string(option) + " " + ErrorLine::quote(text) + " は読めません。" + std::string(wanted);
}

std::string PlannerCliMessages::optionProblem(std::string_view option, std::string_view reason)
{
    return std::string(option) + ": " + std::string(reason);
}

std::string PlannerCliMessages::scenarioProblem(std::string_view source, std::string_view reason)
{
    // source is the path as typed, or - for standard input, so the user sees which input was
    // refused.
    return ErrorLine::quote(source) + ": " + std::string(reason);
}

std::string PlannerCliMessages::missingOption(std::string_view options)
{
    return std::string(options) + " を指定してください" + std::string(kSeeHelp);
}

std::string PlannerCliMessages::conflicting(std::string_view first, std::string_view second)
{
    return std::string(first) + " と " + std::string(second) + " は一緒に使えません" + std::string(kSeeHelp);
}

std::string PlannerCliMessages::tooManyArguments(const std::vector<std::string> &extras)
{
    std::string list;
    // Lists at most the first three extras, separated by the ideographic comma; with five extras
    // only the first three are shown and the rest are left out.
    for (std::size_t i = 0; i < extras.size() && i < 3; ++i)
        list += (list.empty() ? "" : "、") + ErrorLine::quote(extras[i]);
    return "引数が多すぎます。余分な引数: " + list + std::string(kSeeHelp);
}

std::string PlannerCliMessages::unreadableArguments()
{
    return "引数を読み取れません" + std::string(kSeeHelp);
}

std::string PlannerCliMessages::unknownQuestion(std::string_view question)
{
    return "solve の後には amount、months、rate のいずれかを書いてください（" + ErrorLine::quote(question) +
           " は不明です）" + std::string(kSeeHelp);
}

std::string PlannerCliMessages::inputNotRegular(std::string_view path)
{
    return ErrorLine::quote(path) + " は通常のファイルではありません";
}

std::string PlannerCliMessages::inputTooLarge(std::string_view path)
{
    return ErrorLine::quote(path) + " は大きすぎます。シナリオファイルは 1 MiB までです";
}

std::string PlannerCliMessages::inputNotOpened(std::string_view path)
{
    return ErrorLine::quote(path) + " を開けません";
}

std::string PlannerCliMessages::nothingToRepay()
{
    return "年収と返済負担率から出る毎月の返済額が、他の借入の返済で尽きています";
}

std::string PlannerCliMessages::noTermFits()
{
    // 999 months is 83 years and 3 months (83 × 12 + 3), the same limit termMonths enforces on the
    // term.
    return "999 回（83 年 3 か月）にしても、毎月の返済額が目標を超えます";
}

std::string PlannerCliMessages::noRateFits()
{
    return "年利 0 % でも、毎月の返済額が目標を超えます";
}

std::string PlannerCliMessages::note(std::string_view note)
{
    // Prefix for the planner's own notes, which PlanCommand reports on err without failing the
    // run.
    return "注意: " + std::string(note);
}

} // namespace kalvio
