// Runs a piece of a test in a forked child whose files may not grow at all
// (RLIMIT_FSIZE 0, SIGXFSZ ignored so a write fails with EFBIG instead of
// killing it): the fault a full disk or a quota gives, without root.
#pragma once

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvio::test {

// The child's exit status from `attempt`, or -1 when it could not run or died.
inline int underFileSizeLimit(const std::function<int()> &attempt)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) {
            _exit(126);
        }
        int status = 125;
        try {
            status = attempt();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace kalvio::test
