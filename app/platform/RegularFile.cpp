// Bounded reads of regular files; see RegularFile.h.
#include "app/platform/RegularFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvio {

bool RegularFile::readInPieces(const QString &path, qint64 largest,
                               const std::function<void(QByteArrayView)> &take)
{
    // O_NONBLOCK lets the open of a pipe with no writer return at once instead of waiting, and
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Type and size are judged on the opened descriptor, not on the path, so the file read is the
    // file checked.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= largest;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    while (ok) {
        const ssize_t got = ::read(fd, piece.data(), static_cast<size_t>(piece.size()));
        if (got == 0)
            break;
        if (got < 0) {
            // An interrupted read is retried; any other error ends the loop with false.
            ok = errno == EINTR;
            continue;
        }
        total += got;
        // Checked again as bytes arrive, since the file may grow after fstat; the piece that
        // crosses `largest` is never handed to `take`.
        ok = total <= largest;
        if (ok)
            take(QByteArrayView(piece.constData(), got));
    }
    ::close(fd);
    return ok;
}

std::optional<QByteArray> RegularFile::read(const QString &path, qint64 largest)
{
    QByteArray bytes("");
    if (!readInPieces(path, largest, [&bytes](QByteArrayView piece) { bytes += piece; }))
        return std::nullopt;
    return bytes;
}

} // namespace kalvio
