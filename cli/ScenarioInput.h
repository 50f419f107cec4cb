// The scenario file kalvio-cli plan reads: a regular file of at most 1 MiB,
// or standard input ("-"), read whole into a string.
#pragma once

#include <istream>
#include <string>

namespace kalvio {

class ScenarioInput {
public:
    // Throws std::invalid_argument with the user's message.
    static std::string read(const std::string &path, std::istream &standardInput);
};

} // namespace kalvio
