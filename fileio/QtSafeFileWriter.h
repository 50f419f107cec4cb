// SafeFileWriter for Qt callers: paths as QString, bytes as QByteArray, and
// Qt's streaming writers (QPdfWriter, QSvgGenerator, QImage::save) filling a
// buffer in memory first, so that every byte reaches the disk through the
// safe writer's one counting write loop.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "fileio/SafeFileWriter.h"

class QIODevice;

namespace kalvio {

class QtSafeFileWriter {
public:
    using Outcome = SafeFileWriter::Outcome;
    using Options = SafeFileWriter::Options;

    static Outcome write(const QString &path, const QByteArray &bytes, Options options = {});
    // `fill` writes the whole file into the device it is given and returns
    // false on a failure of its own; nothing is written then.
    static Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                         Options options = {});
};

} // namespace kalvio
