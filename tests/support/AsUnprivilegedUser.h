// Runs a piece of a test as a user that file permissions apply to: as is
// when the tests do not run as root, otherwise in a forked child that has
// become the user nobody.  The piece's result travels as the exit status.
#pragma once

#include <functional>

#include <grp.h>
#include <unistd.h>

#include "ForkedChild.h"

namespace kalvio::test {

// What `attempt` returned (0 to 76), kNoUnprivilegedUser when root could not
// become nobody, or -1 when the child could not run or died.
inline constexpr int kNoUnprivilegedUser = 77;

inline int asUnprivilegedUser(const std::function<int()> &attempt)
{
    if (geteuid() != 0)
        return attempt();
    const auto becomeNobody = [] {
        constexpr uid_t nobody = 65534;
        return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 && geteuid() != 0;
    };
    return inForkedChild(becomeNobody, attempt, kNoUnprivilegedUser, 76);
}

} // namespace kalvio::test
