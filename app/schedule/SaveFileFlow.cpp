// The save dialog, the overwrite question, the safe write and its error box.
#include "app/schedule/SaveFileFlow.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "about/ProgramIdentity.h"
#include "app/platform/AppServices.h"
#include "fileio/QtSafeFileWriter.h"

namespace kalvio {

SaveFileFlow::SaveFileFlow(AppServices &services) : services_(services)
{
}

QString SaveFileFlow::folder() const
{
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

std::optional<QString> SaveFileFlow::askPath(QWidget *parent, const QString &dialogCaption,
                                             const QString &fileStem, const QString &suffix,
                                             const QString &filter)
{
    QString suggested = QDir(folder()).filePath(fileStem + QLatin1Char('.') + suffix);
    // No to the overwrite question means "another name", not "stop": the
    // dialog comes back at the name just refused, and only its Cancel ends.
    for (;;) {
        const std::optional<QString> chosen =
            services_.saveFileName(parent, dialogCaption, suggested, filter);
        if (!chosen || chosen->isEmpty())
            return std::nullopt;
        QString path = *chosen;
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + suffix;
        const QFileInfo target(path);
        lastFolder_ = target.absolutePath();
        // A folder of that name is no file to replace: the write refuses it and says why.
        if (!target.exists() || target.isDir())
            return path;
        const QString question =
            QStringLiteral("%1 は既にあります。\n上書きしますか？").arg(target.fileName());
        if (services_.question(parent, dialogCaption, question))
            return path;
        suggested = target.absoluteFilePath();
    }
}

// The path comes from askPath, which asked before anything was replaced: a
// read-only file the user agreed to replace is replaced (and stays read-only).
bool SaveFileFlow::write(QWidget *parent, const QString &path, const std::function<bool(QIODevice &)> &fill)
{
    const SafeFileWriter::Outcome outcome = QtSafeFileWriter::write(path, fill, {.replaceReadOnly = true});
    if (!outcome.ok)
        showFailure(parent, path, QString::fromStdString(outcome.reason));
    return outcome.ok;
}

bool SaveFileFlow::write(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    const SafeFileWriter::Outcome outcome = QtSafeFileWriter::write(path, bytes, {.replaceReadOnly = true});
    if (!outcome.ok)
        showFailure(parent, path, QString::fromStdString(outcome.reason));
    return outcome.ok;
}

void SaveFileFlow::showFailure(QWidget *parent, const QString &path, const QString &reason)
{
    QString text = QStringLiteral("%1 に保存できませんでした。").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral("\n理由：%1").arg(reason);
    services_.errorMessage(
        parent, QString::fromUtf8(identity::kName.data(), static_cast<qsizetype>(identity::kName.size())),
        text);
}

} // namespace kalvio
