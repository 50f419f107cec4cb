// The planner library's one entry point, looked up by name when the program
// first opens a plan.
#include "app/planner/PlanWindow.h"

extern "C" Q_DECL_EXPORT kalvio::PlannerWindow *kalvio_create_planner_window(kalvio::PlannerHost &host)
{
    // Deletes itself when closed.
    return new kalvio::PlanWindow(host);
}
