// Japanese help layout for kalvio-cli.
#include "cli/JapaneseHelpFormatter.h"

#include "text/Utf8.h"

namespace kalvio {

namespace {

// Where the descriptions start: wide enough for "-h,--help" and the
// argument names, narrow enough that a line of Japanese fits 80 columns.
constexpr std::size_t kNameColumns = 16;

// East Asian wide and full-width characters: the ones a terminal draws two
// columns wide (kana, kanji, Hangul, full-width forms and the like).
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Terminal columns the UTF-8 text takes.
std::size_t columns(const std::string &text)
{
    std::size_t count = 0;
    for (const char32_t c : Utf8::decodeLenient(text))
        count += wide(c) ? 2 : 1;
    return count;
}

} // namespace

JapaneseHelpFormatter::JapaneseHelpFormatter()
{
    label("Usage", "使い方");
    label("OPTIONS", "オプション");
    label("Positionals", "引数");
    column_width(kNameColumns);
}

std::string JapaneseHelpFormatter::make_option(const CLI::Option *option, bool isPositional) const
{
    const std::string name = "  " + make_option_name(option, isPositional);
    const std::string indent(kNameColumns, ' ');
    const std::size_t width = columns(name);
    std::string text = name;
    // A name too long for its column puts the description on the next line.
    text += width < kNameColumns ? std::string(kNameColumns - width, ' ') : "\n" + indent;
    for (const char c : make_option_desc(option))
        text += c == '\n' ? "\n" + indent : std::string(1, c);
    return text + "\n";
}

std::string JapaneseHelpFormatter::make_option_opts(const CLI::Option *) const
{
    // Every argument is required and every option a flag; what each takes
    // and excludes is said in its description.
    return {};
}

} // namespace kalvio
