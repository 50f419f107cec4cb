// What the plan and solve commands share in reading their command line:
// CLI11 with the Japanese help layout, kalvio-cli's argument sorting, and
// Japanese messages for whatever the parser refuses.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace kalvio {

class PlannerCommandLine {
public:
    // An app set up with the Japanese help and the -h/--help flag.
    static void prepare(CLI::App &app);
    // Parses; on help or a refusal says so and gives the exit status,
    // otherwise nothing.
    static std::optional<int> parse(CLI::App &app, const std::vector<std::string> &arguments,
                                    std::ostream &out, std::ostream &err);
};

} // namespace kalvio
