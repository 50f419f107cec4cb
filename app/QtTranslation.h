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
    // Loads Qt's Japanese catalogue from `folder` (Qt's own translations
    // folder when empty) and installs it in the application, which owns it.
    // Null when there is no catalogue there: the program then runs with Qt's
    // English texts, which is no error.
    static QTranslator *installJapanese(QCoreApplication &application, const QString &folder = QString());
};

} // namespace kalvio
