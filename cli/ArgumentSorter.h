// Hands CLI11 kalvio-cli's arguments in an order it cannot misread: our own
// options first, then "--", then everything else.  Without this, an amount
// such as "-.5" or "--5" is taken for an unknown option, and CLI11 quietly
// accepts forms we do not offer ("--json=false").
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace kalvio {

class ArgumentSorter {
public:
    struct Sorted {
        std::vector<std::string> arguments; // without the program's name
        std::string problem;                // when not empty: the user's message on the bad input
    };

    // The rules: an argument naming one of app's options (long "--name" or
    // short "-n") is that option, wherever it stands, and takes the next
    // argument as its value when it expects one; a flag written with a value
    // ("--json=false") is refused.  Any other argument starting with "-" is an
    // unknown option before the first positional and a positional after it.
    // Everything after "--" is positional.
    static Sorted sort(const CLI::App &app, const std::vector<std::string> &arguments);
};

} // namespace kalvio
