// The program's start, loop and end.
#include "app/window/KalvioProgram.h"

#include "app/planner/PlannerLauncher.h"
#include "app/platform/QtAppServices.h"
#include "app/platform/QtTranslation.h"
#include "app/resources/AppPictures.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/window/FirstPaintWatch.h"
#include "app/window/MainWindow.h"

#include <QApplication>

namespace kalvio {

int KalvioProgram::run(int argc, char **argv, const FirstShownHook &firstShown)
{
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(MainWindow::applicationTitle());
    QtTranslation::installJapanese(application);

    if (const std::optional<QString> plan = planRequest(QCoreApplication::arguments())) {
        QtAppServices services;
        SaveFileFlow saveFlow(services);
        PlannerLauncher planner(services, saveFlow, QCoreApplication::applicationFilePath());
        QApplication::setWindowIcon(AppPictures::windowIcon());
        if (!(plan->isEmpty() ? planner.openNew() : planner.openFile(*plan)))
            return 1;
        return QApplication::exec();
    }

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

std::optional<QString> KalvioProgram::planRequest(const QStringList &arguments)
{
    if (arguments.size() >= 2 && arguments[1] == QStringLiteral("--plan"))
        return arguments.size() >= 3 ? arguments[2] : QString();
    if (arguments.size() == 2 && arguments[1].endsWith(QStringLiteral(".kalvioplan"), Qt::CaseInsensitive))
        return arguments[1];
    return std::nullopt;
}

} // namespace kalvio
