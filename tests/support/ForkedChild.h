// Runs a piece of a test in a forked child after a set-up step, so that what
// the set-up changes (limits, user) stays out of the test program.  The
// piece's result travels back as the child's exit status.
#pragma once

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace kalvio::test {

// What `attempt` returned, `setupFailed` when `setup` returned false,
// `threw` when `attempt` threw, or -1 when the child could not run or died.
inline int inForkedChild(const std::function<bool()> &setup, const std::function<int()> &attempt,
                         int setupFailed, int threw)
{
    const pid_t child = fork();
    if (child == 0) {
        if (!setup())
            _exit(setupFailed);
        int status = threw;
        try {
            status = attempt();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace kalvio::test
