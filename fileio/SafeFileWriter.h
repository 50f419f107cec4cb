// The one way Kalvio writes a file: the new contents go to a temporary file
// beside the target and replace it only once every byte is known to be on
// disk, so a full disk, a quota or a size limit never leaves an emptied or
// half-written file behind, and the failure is reported as one.
//
// Plain C++ on POSIX calls.  Every byte goes through one write loop that
// counts what each write accepted: a short count is followed up, and a write
// that takes nothing or fails ends the whole save with the system's reason.
// A replaced file keeps its permission bits (and, for root, its owner and
// group); a name taken by a folder, a pipe or a device is refused, and so is
// a link that leads nowhere or in a circle, while a link to a file writes
// that file.  Temporary files are named ".<name>.kalvio-XXXXXX" and locked
// while written; one left by a writer that was killed is removed at the next
// save of that name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace kalvio {

class SafeFileWriter {
public:
    struct Outcome {
        bool ok = false;
        // Empty on success; otherwise short Japanese text (UTF-8), see
        // WriteFailureReason.
        std::string reason;
        // The errno behind the failure; 0 for refusals of the writer's own.
        int error = 0;
    };

    struct Options {
        // An existing file that this user may not write is refused unless
        // the user has agreed to replace it (a save dialog's overwrite
        // question); it is then replaced where its folder allows and stays
        // read-only.  (No member initialiser: `Options options = {}` below
        // needs the class complete otherwise; {} makes it false.)
        bool replaceReadOnly;
    };

    // Puts bytes into the open temporary file as write(2) does: the count it
    // accepted, or -1 with errno set.
    using WriteCall = std::function<ssize_t(int fd, const void *bytes, std::size_t count)>;

    // With write(2).
    SafeFileWriter();
    // With a write call of the caller's (tests make it accept less).
    explicit SafeFileWriter(WriteCall writeCall);

    // Replaces (or creates) the file at `path`, a path in the file system's
    // own encoding, with `bytes`.
    Outcome replace(const std::string &path, std::string_view bytes, Options options = {}) const;

    // The same with write(2).
    static Outcome write(const std::string &path, std::string_view bytes, Options options = {});

    // The start of the temporary file's name for a target called `fileName`
    // (a name, no folder): ".<name>.kalvio-", the name cut to leave room for
    // the rest within the longest name a folder entry can have.
    static std::string temporaryPrefix(std::string_view fileName);

    // Characters that follow the prefix in a temporary file's name.
    static constexpr std::size_t kRandomPartLength = 6;

private:
    WriteCall writeCall_;
};

} // namespace kalvio
