// kalvio-cli's messages to its user.
#include "cli/CliMessages.h"

#include <cerrno>

#include "cli/ErrorLine.h"
#include "engine/CalcMode.h"

namespace kalvio {

namespace {

// Added to the messages about the command line itself, not to those about one argument's value.
constexpr std::string_view kSeeHelp = "（--help を参照）";

// The separator goes only between items: {"a", "b", "c"} gives "a、b、c", and an empty list gives
// "".
std::string joined(const std::vector<std::string> &items, std::string_view separator)
{
    std::string list;
    for (const std::string &item : items)
        list += (list.empty() ? "" : std::string(separator)) + item;
    return list;
}

std::string expectedArguments()
{
    // Built from the same constants the positional options are named by, so the messages and the
    // help agree on the names.
    return std::string(CliMessages::kMode) + " " + std::string(CliMessages::kPrincipal) + " " +
           std::string(CliMessages::kRate) + " " + std::string(CliMessages::kPeriods) +
           " の 4 つを、この順に指定してください。";
}

// The C library's own texts are English wherever no Japanese locale is set up
// (and always on Windows), so the usual reasons for a lost write are worded
// here.
std::string writeErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
        return "ディスクの空き領域が足りません";
#ifdef EDQUOT
    case EDQUOT:
        return "ディスクの使用量の上限を超えました";
#endif
    case EFBIG:
        return "ファイルが大きすぎます";
    case EBADF:
        return "出力先が開いていません";
    case EPIPE:
        return "出力先が閉じられました";
    case EIO:
        return "入出力エラーが起きました";
    case EACCES:
    case EPERM:
        return "書き込みが許可されていません";
    // Any other code is shown as its number rather than left out.
    default:
        return "エラー番号 " + std::to_string(error);
    }
}

} // namespace

std::string CliMessages::unknownOption(std::string_view argument)
{
    return "不明なオプション " + ErrorLine::quote(argument) + " です" + std::string(kSeeHelp);
}

std::string CliMessages::flagTakesNoValue(std::string_view name)
{
    // The name arrives without dashes and is shown with "--", both where it is refused and in how
    // to write it.
    const std::string option = "--" + std::string(name);
    return "オプション " + option + " には値を付けられません。" + option + " とだけ書いてください" +
           std::string(kSeeHelp);
}

std::string CliMessages::tooManyArguments(const std::vector<std::string> &extras)
{
    // A few of the extras say enough; a long list would only flood the line.
    constexpr std::size_t kListed = 3;
    std::vector<std::string> quoted;
    for (std::size_t i = 0; i < extras.size() && i < kListed; ++i)
        quoted.push_back(ErrorLine::quote(extras[i]));
    std::string list = joined(quoted, "、");
    if (extras.size() > kListed)
        list += " ほか " + std::to_string(extras.size() - kListed) + " 個";
    return "引数が多すぎます。" + expectedArguments() + "余分な引数: " + list + std::string(kSeeHelp);
}

std::string CliMessages::tooFewArguments(const std::vector<std::string> &missing)
{
    return "引数が足りません。" + expectedArguments() + "足りない引数: " + joined(missing, "、") +
           std::string(kSeeHelp);
}

std::string CliMessages::csvWithJson()
{
    return "--csv と --json は一緒に使えません" + std::string(kSeeHelp);
}

std::string CliMessages::unreadableArguments()
{
    return "引数を読み取れません" + std::string(kSeeHelp);
}

std::string CliMessages::unknownMode(std::string_view mode)
{
    std::vector<std::string> keys;
    // The keys are listed in the order of CalcMode::all, each as its cliWord.
    for (const CalcMode &known : CalcMode::all())
        keys.emplace_back(known.cliWord);
    return "不明な" + std::string(kMode) + " " + ErrorLine::quote(mode) +
           " です。次のいずれかを指定してください: " + joined(keys, "、");
}

std::string CliMessages::negativeAmount(std::string_view argumentName, std::string_view text)
{
    return std::string(argumentName) + " " + ErrorLine::quote(text) +
           " が負の数です。0 以上を指定してください";
}

std::string CliMessages::notANumber(std::string_view argumentName, std::string_view text)
{
    return std::string(argumentName) + " " + ErrorLine::quote(text) + " は数値ではありません";
}

std::string CliMessages::outputNotWritten(int error)
{
    const std::string message = "出力を書き込めませんでした";
    // An errno of 0 means the reason is unknown, so the message ends without one.
    return error != 0 ? message + ": " + writeErrorReason(error) : message;
}

std::string CliMessages::calculationFault(CalcFault::Kind kind)
{
    // The fault's sentence is CalcFault's own.
    return CalcFault::sentence(kind);
}

} // namespace kalvio
