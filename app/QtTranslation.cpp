// Loading Qt's Japanese catalogue.
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalvio {

QTranslator *QtTranslation::installJapanese(QCoreApplication &application, const QString &folder)
{
    const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto *translator = new QTranslator(&application);
    // qtbase holds every text of the widgets and dialogs the program shows.
    if (!translator->load(QStringLiteral("qtbase_ja"), where) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace kalvio
