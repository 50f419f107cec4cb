// The one way Kalvio writes a file: the new contents go to a temporary file
// beside the target and replace it only once every byte is known to be on
// disk, so a full disk, a quota or a size limit never leaves an emptied or
// half-written file behind, and the failure is reported as one.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace kalvio {

class SafeFileWriter {
public:
    struct Outcome {
        bool ok = false;
        // Empty on success; otherwise short and user-readable (Japanese for
        // the common causes, Qt's own error text for the rest).
        QString reason;
    };

    static Outcome write(const QString &path, const QByteArray &bytes);

    // For writers that stream into a device (PDF, picture, SVG writers).
    // `fill` returns false on a failure of its own; nothing is replaced then.
    static Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill);
};

} // namespace kalvio
