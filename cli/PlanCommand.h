// kalvio-cli plan: a loan plan from a scenario file (or standard input, or
// options), printed as a Japanese summary and the schedule, as JSON, as CSV,
// or as the scenario file the options describe.
#pragma once

#include <istream>
#include <ostream>

namespace kalvio {

class PlanCommand {
public:
    // argv[0] is "plan".  Writes to out only when the run succeeds.
    static int run(int argc, const char *const *argv, std::istream &in, std::ostream &out, std::ostream &err);
};

} // namespace kalvio
