// What a planner window asks of the program: the desktop services (message
// boxes, the save dialog and its safe write, the clipboard, help), the
// questions Kalvio's other windows never ask (which file to open, whether
// to save changes), the settings file, and the bookkeeping of one window per
// scenario file.  The planner library needs nothing else of the program.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kalvio {

class AppServices;
class PlannerWindow;
class SaveFileFlow;

class PlannerHost {
public:
    enum class UnsavedAnswer { Save, Discard, Cancel };

    virtual ~PlannerHost() = default;

    virtual AppServices &services() = 0;
    virtual SaveFileFlow &saveFlow() = 0;
    // The open dialog for scenario files; the chosen path or nothing.
    virtual std::optional<QString> openFileName(QWidget *parent) = 0;
    // はい / いいえ / キャンセル: save the changes to the named plan first?
    virtual UnsavedAnswer askSaveChanges(QWidget *parent, const QString &planName) = 0;
    // The settings file (Kalvio.ini), by the program's path.
    virtual QString executablePath() const = 0;
    // Raises another window that shows this file, if there is one; true then.
    virtual bool raiseWindowFor(const QString &path, const PlannerWindow *asking) = 0;
};

} // namespace kalvio
