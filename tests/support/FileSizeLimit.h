// Runs a piece of a test in a forked child whose files may not grow at all
// (RLIMIT_FSIZE 0, SIGXFSZ ignored so a write fails with EFBIG instead of
// killing it): the fault a full disk or a quota gives, without root.
#pragma once

#include <functional>

#include <csignal>
#include <sys/resource.h>

#include "tests/support/ForkedChild.h"

namespace kalvio::test {

// The child's exit status from `attempt`, or -1 when it could not run or died.
inline int underFileSizeLimit(const std::function<int()> &attempt)
{
    const auto limitFileSize = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        return setrlimit(RLIMIT_FSIZE, &none) == 0;
    };
    return inForkedChild(limitFileSize, attempt, 126, 125);
}

} // namespace kalvio::test
