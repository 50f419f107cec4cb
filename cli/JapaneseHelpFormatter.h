// kalvio-cli's --help in Japanese: CLI11's own layout with Japanese headings
// ("使い方", "引数", "オプション"), the name column padded by the width a
// terminal gives each character (a kanji takes two columns), and the
// descriptions alone on the right, without CLI11's English type and
// requirement badges.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

namespace kalvio {

class JapaneseHelpFormatter : public CLI::Formatter {
public:
    // The group kalvio-cli puts every option in, shown as the heading.
    static constexpr const char *kOptionsGroup = "オプション";

    JapaneseHelpFormatter();

    std::string make_option(const CLI::Option *option, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option *option) const override;
};

} // namespace kalvio
