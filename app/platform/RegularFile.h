// Reading a file the program loads (the help document and its pictures, the
// digest and bytes of a plugin library) only when it is a regular file of a
// bounded size: opened without waiting, so a pipe cannot block, and judged by
// the file actually opened, so a device such as /dev/zero cannot make the
// program read for ever.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace kalvio {

class RegularFile {
public:
    // The whole contents; nothing when the file is missing, unreadable, not
    // a regular file, or larger than `largest` bytes (also when it grows past
    // that while being read).
    static std::optional<QByteArray> read(const QString &path, qint64 largest);
    // The same in pieces of at most 64 KiB handed to `take`; false for
    // anything `read` refuses (`take` may have seen part of it then).
    static bool readInPieces(const QString &path, qint64 largest,
                             const std::function<void(QByteArrayView)> &take);
};

} // namespace kalvio
