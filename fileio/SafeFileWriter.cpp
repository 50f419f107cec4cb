// The one way Kalvio writes a file; see SafeFileWriter.h.
#include "fileio/SafeFileWriter.h"

#include "fileio/WriteFailureReason.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvio {

namespace {

// The longest name of a folder entry on the file systems a user saves to.
constexpr std::size_t kLongestName = 255;
constexpr std::string_view kTemporaryMark = ".kalvio-";
constexpr std::string_view kRandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;

SafeFileWriter::Outcome failed(int error)
{
    return {false, WriteFailureReason::of(error), error};
}

SafeFileWriter::Outcome refused(std::string_view reason)
{
    return {false, std::string(reason), 0};
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a save replaces: the named file, or the file a link leads to.
struct Target {
    std::string path;
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat info {};
};

std::pair<std::string, std::string> splitPath(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// Empty outcome reason on success.
SafeFileWriter::Outcome resolveTarget(const std::string &path, Target &target)
{
    target.path = path;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            return failed(errno);
    } else {
        if (S_ISLNK(entry.st_mode)) {
            // A link to a file writes that file, and the link stays; a link
            // to nothing is not followed to make a file somewhere else.
            const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                                   &std::free);
            if (!real)
                return errno == ENOENT || errno == ENOTDIR ? refused(WriteFailureReason::kDanglingLink)
                                                           : failed(errno);
            target.path = real.get();
            if (::stat(target.path.c_str(), &entry) != 0)
                return failed(errno);
        }
        if (S_ISDIR(entry.st_mode))
            return refused(WriteFailureReason::kFolderTaken);
        // Replacing a pipe or a device by a regular file would break what
        // uses it (as root, /dev/null); writing into it is no save either.
        if (!S_ISREG(entry.st_mode))
            return refused(WriteFailureReason::kSpecialFile);
        target.exists = true;
        target.info = entry;
    }
    std::tie(target.folder, target.name) = splitPath(target.path);
    if (target.name.empty())
        return refused(WriteFailureReason::kNoFileName);
    return {true, {}, 0};
}

bool isTemporaryName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + SafeFileWriter::kRandomPartLength ||
        name.substr(0, prefix.size()) != prefix)
        return false;
    const std::string_view random = name.substr(prefix.size());
    return std::all_of(random.begin(), random.end(),
                       [](char c) { return kRandomAlphabet.find(c) != std::string_view::npos; });
}

// A writer holds a lock on its temporary file until the file is renamed or
// removed; a file of the pattern that nobody locks was left by a writer that
// died.  Only files of this user's (root's: anyone's) are touched.
void removeStaleTemporaries(const std::string &folder, const std::string &prefix)
{
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const uid_t self = ::geteuid();
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!isTemporaryName(name, prefix))
            continue;
        const std::string path = folder + "/" + std::string(name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && (opened.st_uid == self || self == 0) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            sameFile(opened, named))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

struct Temporary {
    int fd = -1;
    std::string path;
};

// A new file of a name nobody has, opened for writing and locked.
SafeFileWriter::Outcome createTemporary(const Target &target, Temporary &made)
{
    const std::string prefix = SafeFileWriter::temporaryPrefix(target.name);
    std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 32));
    std::uniform_int_distribution<std::size_t> pick(0, kRandomAlphabet.size() - 1);
    // A new file gets the user's usual permissions (the umask applies); a
    // replacement is private until it takes the old file's mode at the end.
    const mode_t mode = target.exists ? 0600 : 0666;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = target.folder + "/" + prefix;
        for (std::size_t i = 0; i < SafeFileWriter::kRandomPartLength; ++i)
            path += kRandomAlphabet[pick(random)];
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            const int error = errno;
            if (error == EEXIST)
                continue;
            // /proc and /sys refuse a new file with ENOENT, which alone reads
            // as "no such folder"; the folder being there says otherwise.
            struct stat folder {};
            if (error == ENOENT && ::stat(target.folder.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
                return {false, std::string(WriteFailureReason::kNoNewFiles), error};
            return failed(error);
        }
        // Another writer's clean-up may have taken the file between its
        // creation and the lock: the name must still be this file.
        ::flock(fd, LOCK_EX);
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named)) {
            made = {fd, std::move(path)};
            return {true, {}, 0};
        }
        ::close(fd);
    }
    return failed(EEXIST);
}

// The old file's permission bits, and its owner and group as far as this
// user may give them; a file system that keeps none (FAT) refuses, which
// costs nothing but the bits.
void keepMetadata(int fd, const struct stat &old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return;
    const bool root = ::geteuid() == 0;
    if ((root && now.st_uid != old.st_uid) || now.st_gid != old.st_gid) {
        if (::fchown(fd, root ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Not a member of the old group: the file stays in the user's own.
        }
    }
    // After the owner: changing it clears the set-user and set-group bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // Kept as created.
    }
}

void syncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SafeFileWriter::SafeFileWriter() : writeCall_(::write)
{
}

SafeFileWriter::SafeFileWriter(WriteCall writeCall) : writeCall_(std::move(writeCall))
{
}

std::string SafeFileWriter::temporaryPrefix(std::string_view fileName)
{
    const std::size_t room = kLongestName - 1 - kTemporaryMark.size() - kRandomPartLength;
    std::size_t length = std::min(fileName.size(), room);
    // Cut between characters, not inside a UTF-8 sequence.
    while (length > 0 && length < fileName.size() &&
           (static_cast<unsigned char>(fileName[length]) & 0xC0) == 0x80)
        --length;
    return "." + std::string(fileName.substr(0, length)) + std::string(kTemporaryMark);
}

SafeFileWriter::Outcome SafeFileWriter::write(const std::string &path, std::string_view bytes,
                                              Options options)
{
    return SafeFileWriter().replace(path, bytes, options);
}

SafeFileWriter::Outcome SafeFileWriter::replace(const std::string &path, std::string_view bytes,
                                                Options options) const
{
    if (path.empty())
        return refused(WriteFailureReason::kNoFileName);
    Target target;
    if (Outcome resolved = resolveTarget(path, target); !resolved.ok)
        return resolved;
    if (target.exists && !options.replaceReadOnly &&
        ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        return failed(errno);

    removeStaleTemporaries(target.folder, temporaryPrefix(target.name));
    Temporary temporary;
    if (Outcome created = createTemporary(target, temporary); !created.ok)
        return created;
    const auto abandon = [&temporary](Outcome outcome) {
        ::unlink(temporary.path.c_str());
        ::close(temporary.fd);
        return outcome;
    };

    // A write may take fewer bytes than asked (a full disk, a quota, a size
    // limit): the rest is offered again, and the call that then takes none
    // tells why.  Only every byte accepted counts as written.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t asked = bytes.size() - written;
        errno = 0;
        const ssize_t accepted = writeCall_(temporary.fd, bytes.data() + written, asked);
        if (accepted < 0) {
            if (errno == EINTR)
                continue;
            return abandon(failed(errno != 0 ? errno : EIO));
        }
        if (accepted == 0)
            return abandon(refused(WriteFailureReason::kWriteStopped));
        if (static_cast<std::size_t>(accepted) > asked)
            return abandon(failed(EIO));
        written += static_cast<std::size_t>(accepted);
    }
    // Delayed allocation and network file systems report a full disk only
    // when the data is forced out.
    while (::fsync(temporary.fd) != 0) {
        if (errno != EINTR)
            return abandon(failed(errno));
    }
    if (target.exists)
        keepMetadata(temporary.fd, target.info);
    if (::rename(temporary.path.c_str(), target.path.c_str()) != 0)
        return abandon(failed(errno));
    syncFolder(target.folder);
    ::close(temporary.fd);
    return {true, {}, 0};
}

} // namespace kalvio
