// The program's start, loop and end.
#include "app/window/KalvioProgram.h"

#include "app/window/FirstPaintWatch.h"
#include "app/platform/QtAppServices.h"
#include "app/platform/QtTranslation.h"
#include "app/window/MainWindow.h"

#include <QApplication>

namespace kalvio {

int KalvioProgram::run(int argc, char **argv, const FirstShownHook &firstShown)
{
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(MainWindow::applicationTitle());
    QtTranslation::installJapanese(application);

    QtAppServices services;
    MainWindow mainWindow(services, QCoreApplication::applicationFilePath());
    // The window's picture is also the program's: the help window and the
    // message boxes take it from here, so it is drawn once.
    QApplication::setWindowIcon(mainWindow.windowIcon());
    if (firstShown)
        new FirstPaintWatch(mainWindow, [&mainWindow, firstShown] { firstShown(mainWindow); });
    mainWindow.show();
    return QApplication::exec();
}

} // namespace kalvio
