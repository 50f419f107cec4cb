// The program's side of the planner windows: loads the planner library when
// a plan is first opened, opens windows seeded from the main window's last
// loan calculation, empty or with a scenario file (one window per file: a
// file already open raises its window), asks the planner's questions with
// the desktop's dialogs, and closes them all, asking about unsaved changes,
// when the program ends.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "app/planner/PlannerHost.h"
#include "app/planner/PlannerWindow.h"

class QLibrary;
class QWidget;

namespace kalvio {

class ScheduleSnapshot;

class PlannerLauncher : public PlannerHost {
public:
    // Makes a window; by default from the planner library found beside the
    // program (tests link the library and pass its factory).
    using Factory = std::function<PlannerWindow *(PlannerHost &)>;

    PlannerLauncher(AppServices &services, SaveFileFlow &saveFlow, QString executablePath,
                    Factory factory = {});
    ~PlannerLauncher() override;
    PlannerLauncher(const PlannerLauncher &) = delete;
    PlannerLauncher &operator=(const PlannerLauncher &) = delete;

    // The calculation can seed a plan: an equal-instalment or equal-principal loan.
    static bool canSeed(const ScheduleSnapshot *schedule);
    // The plan's inputs for that calculation: principal, rate, term and method.
    static planner_window::PlanInputs seedFrom(const ScheduleSnapshot &schedule);

    // Each returns the window shown, or nullptr when the library could not
    // be loaded or the file not opened (the user has been told).
    PlannerWindow *openSeeded(const ScheduleSnapshot &schedule);
    PlannerWindow *openNew();
    PlannerWindow *openFile(const QString &path);

    // Closes every window, asking about unsaved changes; false when the user
    // kept one open.
    bool closeAll();
    std::vector<PlannerWindow *> windows();

    // Where the program looks for the planner library.
    static QStringList libraryCandidates();
    // Replaces the library's factory before the first window is opened.
    void setFactory(Factory factory) { factory_ = std::move(factory); }
    // Parent of the error box when no window is open yet.
    void setDialogParent(QWidget *parent) { dialogParent_ = parent; }

    // PlannerHost
    AppServices &services() override { return services_; }
    SaveFileFlow &saveFlow() override { return saveFlow_; }
    std::optional<QString> openFileName(QWidget *parent) override;
    UnsavedAnswer askSaveChanges(QWidget *parent, const QString &planName) override;
    QString executablePath() const override { return executablePath_; }
    bool raiseWindowFor(const QString &path, const PlannerWindow *asking) override;

private:
    struct Open {
        QPointer<QWidget> widget;
        PlannerWindow *window;
    };
    PlannerWindow *create();
    static void raise(PlannerWindow &window);

    AppServices &services_;
    SaveFileFlow &saveFlow_;
    QString executablePath_;
    Factory factory_;
    std::unique_ptr<QLibrary> library_;
    std::vector<Open> open_;
    QWidget *dialogParent_ = nullptr;
};

} // namespace kalvio
