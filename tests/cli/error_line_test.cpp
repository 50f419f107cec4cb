// Echoes in kalvio-cli's messages: nothing a user typed can reach the
// terminal as a control sequence, a second line, an invalid byte or a flood.
#include <gtest/gtest.h>

#include <string>

#include "cli/ErrorLine.h"

namespace kalvio {
namespace {

std::string repeated(const std::string &piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

struct QuoteCase {
    std::string argument;
    std::string shown;
};

class ErrorLineQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ErrorLineQuote, ShowsTheArgumentSafely)
{
    EXPECT_EQ(ErrorLine::quote(GetParam().argument), GetParam().shown);
}

const std::string k40 = std::string(40, 'a');

// Byte escapes are written apart from the letters after them, so that the
// compiler does not read those letters as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorLineQuote,
    ::testing::Values(QuoteCase{"abc", "\"abc\""}, QuoteCase{"", "\"\""},
                      // Text the entry field reads stays readable.
                      QuoteCase{"１，０００円", "\"１，０００円\""}, QuoteCase{"\x1b[2J5", "\"\\x1B[2J5\""},
                      QuoteCase{"12\n34", "\"12\\n34\""}, QuoteCase{"a\r\tb", "\"a\\r\\tb\""},
                      QuoteCase{std::string("a\0b", 3), "\"a\\x00b\""}, QuoteCase{"\x7f", "\"\\x7F\""},
                      // A C1 control (next line) and the right-to-left override.
                      QuoteCase{"\xc2\x85", "\"\\u0085\""},
                      QuoteCase{std::string("\xe2\x80\xae") + "abc", "\"\\u202Eabc\""},
                      // Bytes that are not UTF-8: invalid, overlong "/", a
                      // surrogate, sequences cut short.
                      QuoteCase{std::string("\xff\xfe") + "5", "\"\\xFF\\xFE5\""},
                      QuoteCase{"\xc0\xaf", "\"\\xC0\\xAF\""},
                      QuoteCase{"\xed\xa0\x80", "\"\\xED\\xA0\\x80\""},
                      QuoteCase{"x\xe3\x81", "\"x\\xE3\\x81\""},
                      QuoteCase{std::string("\xe3\x81") + "a", "\"\\xE3\\x81a\""},
                      // Forty characters are shown whole, more are cut.
                      QuoteCase{k40, "\"" + k40 + "\""}, QuoteCase{k40 + "b", "\"" + k40 + "…\""},
                      QuoteCase{std::string(40, 'x') + "円", "\"" + std::string(40, 'x') + "…\""},
                      QuoteCase{repeated("円", 40), "\"" + repeated("円", 40) + "\""},
                      // An escape is one character of the forty.
                      QuoteCase{std::string(40, '\n'), "\"" + repeated("\\n", 40) + "\""}));

TEST(ErrorLine, AHugeArgumentGivesAShortLine)
{
    EXPECT_EQ(ErrorLine::quote(std::string(128 * 1024, '\x1b')), "\"" + repeated("\\x1B", 40) + "…\"");
}

TEST(ErrorLine, AWholeMessageIsOneBoundedLineAndSafeTwice)
{
    const std::string message = "a problem:\n" + std::string(1000, 'z');
    EXPECT_EQ(ErrorLine::safe(message),
              "a problem:\\n" + std::string(ErrorLine::kLongestLine - 11, 'z') + "…");
    EXPECT_EQ(ErrorLine::safe(ErrorLine::quote("\x1b\n\xff")), ErrorLine::quote("\x1b\n\xff"));
}

} // namespace
} // namespace kalvio
