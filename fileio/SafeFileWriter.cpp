// The one way Kalvio writes a file; see SafeFileWriter.h.
#include "fileio/SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace kalvio {

namespace {

// Japanese names for the causes a user can act on; nullptr for the rest.
const char *reasonForErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "空き容量不足";
    case EFBIG:
        return "ファイルサイズの上限を超えました";
    case EACCES:
    case EPERM:
        return "権限なし";
    case EROFS:
        return "読み取り専用の場所";
    case ENOENT:
    case ENOTDIR:
        return "フォルダーがない";
    case EIO:
        return "入出力エラー";
    default:
        return nullptr;
    }
}

SafeFileWriter::Outcome failure(int error, const QString &fallback)
{
    if (const char *known = reasonForErrno(error)) {
        return {false, QString::fromUtf8(known)};
    }
    return {false, fallback.isEmpty() ? QStringLiteral("書き込みに失敗しました") : fallback};
}

// Causes QSaveFile reports without an errno of its own.
SafeFileWriter::Outcome checkTarget(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        return {false, QStringLiteral("同じ名前のフォルダーがある")};
    }
    if (!target.absoluteDir().exists()) {
        return failure(ENOENT, {});
    }
    if (target.exists() && !target.isWritable()) {
        return failure(EACCES, {});
    }
    return {true, {}};
}

} // namespace

SafeFileWriter::Outcome SafeFileWriter::write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

SafeFileWriter::Outcome SafeFileWriter::write(const QString &path,
                                              const std::function<bool(QIODevice &)> &fill)
{
    if (path.isEmpty()) {
        return {false, QStringLiteral("ファイル名がない")};
    }
    if (Outcome checked = checkTarget(path); !checked.ok) {
        return checked;
    }
    // QSaveFile follows a link to the file it names, so a linked file stays
    // linked, and it never falls back to writing the target in place.
    QSaveFile out(path);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) {
        return failure(errno, out.errorString());
    }
    // Whatever is abandoned leaves the target, or its absence, untouched.
    const auto abandon = [&out](int error, const QString &qtReason) {
        out.cancelWriting();
        return failure(error, qtReason);
    };
    errno = 0;
    const bool filled = fill(out);
    const int fillError = errno;
    if (out.error() != QFileDevice::NoError) {
        return abandon(fillError, out.errorString());
    }
    if (!filled) {
        return abandon(0, QStringLiteral("書き出しに失敗しました"));
    }
    // QSaveFile keeps small writes in its buffer and, at commit, replaces the
    // target even when writing that buffer failed: every byte must be out and
    // on disk, checked here, before the rename may happen.
    errno = 0;
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        return abandon(errno, out.errorString());
    }
    // Delayed allocation and network file systems report a full disk only
    // when the data is forced out.
    if (::fsync(out.handle()) != 0) {
        return abandon(errno, {});
    }
    errno = 0;
    if (!out.commit()) {
        return failure(errno, out.errorString());
    }
    return {true, {}};
}

} // namespace kalvio
