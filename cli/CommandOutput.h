// How the plan and solve commands end, by kalvio-cli's contract: each problem
// or note one safe line on stderr after "kalvio-cli: ", the output written
// whole, and a write that did not reach its place a fault (exit 1).
#pragma once

#include <ostream>
#include <string>

namespace kalvio {

class CommandOutput {
public:
    static void complain(std::ostream &err, const std::string &message);
    // Writes text to out; the exit status (0, or 1 with a message on err).
    static int deliver(std::ostream &out, std::ostream &err, const std::string &text);
};

} // namespace kalvio
