// The loan planner's window (返済プラン): the inputs on the left, the
// summary, the whole schedule, the charts and the solve-for questions on
// the right, recomputed as the user types; its own menu bar for the
// scenario file, copies, CSV, print, PDF, the chart's picture and help.
#pragma once

#include <QMainWindow>

#include <memory>
#include <optional>

#include "app/planner/PlannerWindow.h"
#include "app/planner/model/PlanSession.h"
#include "controls/IniGT.h"

class QAction;
class QPrinter;
class QTabWidget;
class QTableView;

namespace kalvio {

class PlanChartView;
class PlanInputPanel;
class PlanSolvePanel;
class PlanSummaryPanel;
class ScheduleTableModel;

class PlanWindow : public QMainWindow, public PlannerWindow {
    Q_OBJECT
public:
    explicit PlanWindow(PlannerHost &host, QWidget *parent = nullptr);
    ~PlanWindow() override;

    // PlannerWindow
    QWidget *window() override { return this; }
    void startPlan(const planner_window::PlanInputs &inputs) override;
    bool openFile(const QString &path) override;
    QString filePath() const override;
    bool closeAsking() override;

    // The commands of the menus.
    void openCommand();
    bool save();
    bool saveAs();
    void copySchedule();
    void copySummary();
    void saveCsv();
    void printReport();
    void savePdf();
    void saveChart();
    void showHelp();

    const planner_window::PlanSession &session() const { return session_; }
    PlanInputPanel &inputs() const { return *inputs_; }
    PlanSummaryPanel &summary() const { return *summary_; }
    PlanSolvePanel &solve() const { return *solve_; }
    PlanChartView &chart() const { return *chart_; }
    QTableView &schedule() const { return *schedule_; }
    QTabWidget &tabs() const { return *tabs_; }
    QAction *action(const QString &objectName) const;

    static QString windowCaption() { return QStringLiteral("返済プラン"); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void recompute();
    void showPlan();
    void updateTitle();
    void updateActions();
    // True when the user lets the unsaved changes go (saved or discarded).
    bool confirmDiscard();
    bool writeTo(const QString &path);
    QString planStem() const;
    void restoreGeometry();
    void storeGeometry();

    PlannerHost &host_;
    IniGT settings_;
    planner_window::PlanSession session_;
    PlanInputPanel *inputs_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    PlanSummaryPanel *summary_ = nullptr;
    QTableView *schedule_ = nullptr;
    ScheduleTableModel *scheduleModel_ = nullptr;
    PlanChartView *chart_ = nullptr;
    PlanSolvePanel *solve_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QAction *save_ = nullptr;
    QAction *saveAs_ = nullptr;
    QAction *print_ = nullptr;
    QAction *pdf_ = nullptr;
    QAction *csv_ = nullptr;
    QAction *chartImage_ = nullptr;
    QAction *copySchedule_ = nullptr;
    QAction *copySummary_ = nullptr;
    bool closing_ = false;
};

} // namespace kalvio
