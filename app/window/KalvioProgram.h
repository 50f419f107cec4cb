// The program from start to end: the application object, the title, the one
// window, the message loop.  main() is nothing but this; the start-up
// benchmark runs the same path with a hook at the first paint.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kalvio {

class MainWindow;

class KalvioProgram {
public:
    using FirstShownHook = std::function<void(MainWindow &window)>;

    // Returns the exit code.  firstShown, when given, is called once, at the
    // window's first paint.
    static int run(int argc, char **argv, const FirstShownHook &firstShown = {});

    // `kalvio --plan [FILE]` or `kalvio FILE.kalvioplan` (a scenario file
    // opened from the desktop): the planner alone, with that file or a new
    // plan (an empty path).  Nothing for the main window.
    static std::optional<QString> planRequest(const QStringList &arguments);
};

} // namespace kalvio
