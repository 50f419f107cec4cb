// Qt's side of the safe writer; see QtSafeFileWriter.h.
#include "fileio/QtSafeFileWriter.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <new>
#include <string_view>

#include "fileio/WriteFailureReason.h"

namespace kalvio {

QtSafeFileWriter::Outcome QtSafeFileWriter::write(const QString &path, const QByteArray &bytes,
                                                  Options options)
{
    return SafeFileWriter::write(QFile::encodeName(path).toStdString(),
                                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                 options);
}

QtSafeFileWriter::Outcome
QtSafeFileWriter::write(const QString &path, const std::function<bool(QIODevice &)> &fill, Options options)
{
    // The file is first built whole in memory; the buffer ends with the try block, before any disk
    // access.
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // On false from fill or a bad_alloc below, the target is never touched; only the
        // out-of-memory outcome carries an errno, ENOMEM.
        if (!fill(buffer))
            return {false, std::string(WriteFailureReason::kNotProduced), 0};
    } catch (const std::bad_alloc &) {
        return {false, std::string(WriteFailureReason::kOutOfMemory), ENOMEM};
    }
    return write(path, bytes, options);
}

} // namespace kalvio
