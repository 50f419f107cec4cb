// kalvio-cli's messages that no command line reaches: the reasons a write is
// lost and the engine's faults, all in Japanese.
#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <string>

#include "cli/CliMessages.h"

namespace kalvio {
namespace {

bool hasEnglish(const std::string &text)
{
    return std::regex_search(text, std::regex("[A-Za-z]{2,}"));
}

TEST(CliMessages, LostWritesSayWhyInJapanese)
{
    const struct {
        int error;
        std::string message;
    } cases[] = {
        {0, "出力を書き込めませんでした"},
        {ENOSPC, "出力を書き込めませんでした: ディスクの空き領域が足りません"},
        {EFBIG, "出力を書き込めませんでした: ファイルが大きすぎます"},
        {EBADF, "出力を書き込めませんでした: 出力先が開いていません"},
        {EPIPE, "出力を書き込めませんでした: 出力先が閉じられました"},
        {EIO, "出力を書き込めませんでした: 入出力エラーが起きました"},
        {EACCES, "出力を書き込めませんでした: 書き込みが許可されていません"},
        // A reason without words of its own is given by number, never in
        // the C library's English.
        {ENOMEM, "出力を書き込めませんでした: エラー番号 " + std::to_string(ENOMEM)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CliMessages::outputNotWritten(c.error), c.message) << c.error;
}

TEST(CliMessages, CalculationFaultsAreJapaneseOnly)
{
    for (const CalcFault::Kind kind :
         {CalcFault::Kind::DivisionByZero, CalcFault::Kind::InvalidOperation, CalcFault::Kind::Overflow}) {
        const std::string message = CliMessages::calculationFault(kind);
        EXPECT_FALSE(message.empty());
        EXPECT_FALSE(hasEnglish(message)) << message;
        // The same words the window shows, without the English name after them.
        EXPECT_EQ(CalcFault::message(kind).rfind(message, 0), 0U) << message;
    }
    EXPECT_EQ(CliMessages::calculationFault(CalcFault::Kind::Overflow),
              "計算中に桁あふれが起きたため、計算を中止しました。");
}

} // namespace
} // namespace kalvio
