// The planner window as the program sees it, across the library's edge: the
// program opens windows, seeds them, gives them files and asks them to close.
#pragma once

#include <QString>

#include "app/planner/model/PlanInputs.h"

class QWidget;

namespace kalvio {

class PlannerHost;

class PlannerWindow {
public:
    virtual ~PlannerWindow() = default;

    virtual QWidget *window() = 0;
    // A new, unsaved plan with these inputs.
    virtual void startPlan(const planner_window::PlanInputs &inputs) = 0;
    // Reads a scenario file; a refused one is reported in an error box and
    // false comes back.
    virtual bool openFile(const QString &path) = 0;
    // The scenario file shown, absolute; empty for an unsaved plan.
    virtual QString filePath() const = 0;
    // Closes the window, asking about unsaved changes first; false when the
    // user chose to keep it.
    virtual bool closeAsking() = 0;
};

// The library's one entry point: a new window, deleted when it is closed.
using CreatePlannerWindow = PlannerWindow *(*)(PlannerHost &host);
inline constexpr const char *kCreatePlannerWindowSymbol = "kalvio_create_planner_window";

} // namespace kalvio
