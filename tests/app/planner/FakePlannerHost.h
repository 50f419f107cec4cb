// A planner host for the window's tests: recorded desktop services, the
// program's save flow over them, and answers given in advance for the open
// dialog and the unsaved-changes question.
#pragma once

#include <QTemporaryDir>

#include <vector>

#include "FakeAppServices.h"
#include "app/planner/PlannerHost.h"
#include "app/schedule/SaveFileFlow.h"

namespace kalvio {

class FakePlannerHost : public PlannerHost {
public:
    AppServices &services() override { return fake; }
    SaveFileFlow &saveFlow() override { return flow; }
    std::optional<QString> openFileName(QWidget *) override { return openAnswer; }
    UnsavedAnswer askSaveChanges(QWidget *, const QString &planName) override
    {
        unsavedQuestions.push_back(planName);
        return unsavedAnswer;
    }
    QString executablePath() const override { return dir.filePath(QStringLiteral("kalvio")); }
    bool raiseWindowFor(const QString &, const PlannerWindow *) override { return false; }

    QTemporaryDir dir;
    FakeAppServices fake;
    SaveFileFlow flow{fake};
    std::optional<QString> openAnswer;
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Cancel;
    std::vector<QString> unsavedQuestions;
};

} // namespace kalvio
