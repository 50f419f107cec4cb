// Runs a piece of a test in a forked child that has a small file system of
// its own: a tmpfs mounted over a folder in a private mount namespace, so
// nothing outside the child sees it and it goes when the child ends.  As
// root the child mounts it directly; otherwise it tries a user namespace of
// its own, which most systems allow.  The piece's result travels as the
// child's exit status.
#pragma once

#include <functional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "ForkedChild.h"

namespace kalvio::test {

// What `attempt` returned (0 to 76), kNoSmallFilesystem when the child could
// not mount one (the test skips), or -1 when the child could not run or died.
inline constexpr int kNoSmallFilesystem = 78;

inline int onSmallFilesystem(const std::string &folder, const std::string &size,
                             const std::function<int()> &attempt)
{
    const auto writeProcFile = [](const char *path, const std::string &text) {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        return written;
    };
    const auto mountSmallFilesystem = [&] {
        if (::unshare(CLONE_NEWNS) != 0) {
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return false;
            writeProcFile("/proc/self/setgroups", "deny");
            if (!writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return false;
        }
        const std::string options = "size=" + size + ",mode=0777";
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    };
    return inForkedChild(mountSmallFilesystem, attempt, kNoSmallFilesystem, 76);
}

// Fills the file system holding `folder` with a file of that name until a
// write fails, then gives back about `leaveFree` bytes (whole pages on
// tmpfs).  False when the file could not be made.
inline bool fillFilesystem(const std::string &filler, long leaveFree)
{
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'f');
    off_t size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, block.data(), block.size());
        if (written <= 0)
            break;
        size += written;
    }
    const bool shrunk = ::ftruncate(fd, size > leaveFree ? size - leaveFree : 0) == 0;
    ::close(fd);
    return shrunk;
}

} // namespace kalvio::test
