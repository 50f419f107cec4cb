// Sorting kalvio-cli's arguments into options and positionals.
#include "cli/ArgumentSorter.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "cli/CliMessages.h"

namespace kalvio {

namespace {

// Matches only long names or only short names, as longName says, and returns the first option
// carrying the name, or nullptr when none does.
const CLI::Option *findOption(const CLI::App &app, const std::string &name, bool longName)
{
    for (const CLI::Option *option : app.get_options()) {
        const std::vector<std::string> &names = longName ? option->get_lnames() : option->get_snames();
        if (std::find(names.begin(), names.end(), name) != names.end())
            return option;
    }
    return nullptr;
}

bool isFlag(const CLI::Option &option)
{
    // An option that expects at most zero values is a flag.
    return option.get_items_expected_max() == 0;
}

} // namespace

ArgumentSorter::Sorted ArgumentSorter::sort(const CLI::App &app, const std::vector<std::string> &arguments)
{
    std::vector<std::string> options;
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // An empty or one-character argument such as "-", one not starting with '-', and anything
        // after "--" are all positionals.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const bool longName = argument[1] == '-';
        const std::size_t equals = longName ? argument.find('=') : std::string::npos;
        // For "--rate=1.5", equals is 6 and the name is "rate"; for "--json", npos - 2 takes the
        // rest. A short form keeps everything after the dash, so "-.5" looks for the name ".5".
        const std::string name = longName ? argument.substr(2, equals - 2) : argument.substr(1);
        const CLI::Option *option = findOption(app, name, longName);
        if (option == nullptr) {
            // An unknown dash form is refused only before the first positional; after it, "-.5" or
            // "--5" is kept as an amount.
            if (positionals.empty())
                return {{}, CliMessages::unknownOption(argument)};
            positionals.push_back(argument);
            continue;
        }
        if (equals != std::string::npos && isFlag(*option))
            return {{}, CliMessages::flagTakesNoValue(name)};
        options.push_back(argument);
        // An option's value is its own, whatever it looks like.
        if (!isFlag(*option) && equals == std::string::npos && i + 1 < arguments.size())
            options.push_back(arguments[++i]);
    }
    // Always added, so CLI11 reads everything after it as positionals, even those starting with
    // '-'.
    options.emplace_back("--");
    options.insert(options.end(), positionals.begin(), positionals.end());
    return {options, {}};
}

} // namespace kalvio
