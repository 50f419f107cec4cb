// Loading Qt's Japanese catalogue and our supplement to it.
#include "app/platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/platform/ProgramDataFile.h"

namespace kalvio {

QString QtTranslation::supplementFileName()
{
    return QStringLiteral("kalvio_qt_ja.qm");
}

QTranslator *QtTranslation::installJapanese(QCoreApplication &application, const QString &folder,
                                            const QString &supplement)
{
    const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto *translator = new QTranslator(&application);
    // qtbase holds every text of the widgets and dialogs the program shows.
    if (!translator->load(QStringLiteral("qtbase_ja"), where) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    const QString supplementPath =
        supplement.isEmpty()
            ? ProgramDataFile::pathFor(QCoreApplication::applicationDirPath(), supplementFileName())
            : supplement;
    // Installed last, it is asked first; it only holds what Qt's lacks.
    auto *ours = new QTranslator(translator);
    if (!ours->load(supplementPath) || !QCoreApplication::installTranslator(ours))
        delete ours;
    return translator;
}

} // namespace kalvio
