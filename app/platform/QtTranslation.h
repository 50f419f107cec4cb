// Qt's own Japanese translation: the texts Qt draws itself (the printer and
// file dialogs, the standard context menus, the buttons of message boxes)
// read in Japanese whatever the machine's locale.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace kalvio {

class QtTranslation {
public:
    // The name of our supplement to Qt's catalogue: Japanese for the few
    // texts of Qt's dialogs that Qt's catalogue leaves in English.
    static QString supplementFileName();

    // Loads Qt's Japanese catalogue from `folder` (Qt's own translations
    // folder when empty) and installs it in the application, which owns it.
    // Then installs our supplement over it from the file `supplement` (when
    // empty, found beside the program or in its data folder as the help
    // document is); Qt's catalogue owns it, so deleting that removes both.
    // Null when there is no catalogue of Qt's: the program then runs with
    // Qt's English texts, which is no error, and without the supplement,
    // since a few Japanese words among the English read worse than none.
    // A missing supplement is no error either.
    static QTranslator *installJapanese(QCoreApplication &application, const QString &folder = QString(),
                                        const QString &supplement = QString());
};

} // namespace kalvio
