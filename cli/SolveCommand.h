// kalvio-cli solve: the largest loan for an instalment or an income, the
// shortest term and the highest rate for an instalment.
#pragma once

#include <ostream>

namespace kalvio {

class SolveCommand {
public:
    // argv[0] is "solve".  Writes to out only when the run succeeds.
    static int run(int argc, const char *const *argv, std::ostream &out, std::ostream &err);
};

} // namespace kalvio
