// Looking up the program's own data files.
#include "app/platform/ProgramDataFile.h"

#include <QDir>
#include <QFileInfo>

namespace kalvio {

QString ProgramDataFile::pathFor(const QString &executableFolder, const QString &fileName)
{
    const QDir folder(executableFolder);
    const QString beside = folder.filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    // The build-time relative path is joined after the executable's folder, and cleanPath folds
    // its "..", so the path returned does not contain "bin/..".
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral(KALVIO_DATA_FROM_BINDIR) + u'/' + fileName));
    return QFileInfo::exists(installed) ? installed : beside;
}

} // namespace kalvio
