// The program's main window: the three inputs, the mode and period choices,
// the result grid with its totals, the day count and the command buttons,
// and what each of them does.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "app/chart/ChartLauncher.h"
#include "app/grid/ResultGridView.h"
#include "app/planner/PlannerLauncher.h"
#include "app/schedule/SaveFileFlow.h"
#include "controls/IniGT.h"
#include "engine/CalcMode.h"
#include "engine/CalcResult.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLockFile;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace kalvio {

class AppServices;
class DatePicker;
class NValEdit;
class NValLabel;
class ResultGridMenu;
class ScheduleCommands;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Frame and caption bar included.
    static constexpr int kOuterWidth = 650;
    static constexpr int kOuterHeight = 430;
    static constexpr int kDefaultPosition = 80;

    // The lock a running window holds for its settings file; a second window
    // on the same settings finds it held and opens offset from the first.
    static QString instanceLockPath(const QString &settingsFile);

    // The application title: the caption of the plain and error boxes.
    static QString applicationTitle();
    // The window's caption: the title and the version.
    static QString caption();

    // executablePath names the settings file and its folder (Kalvio.ini beside it).
    MainWindow(AppServices &services, const QString &executablePath, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The mode and period unit the calculate button hands to the engine.
    const CalcMode &selectedMode() const;
    PeriodUnit periodUnit() const;
    // True once the first activation's start state is set.
    bool activationDone() const { return activationDone_; }
    // The chart window's side in the program.
    ChartLauncher &chartLauncher() { return chartLauncher_; }
    // The planner windows' side in the program.
    PlannerLauncher &plannerLauncher() { return plannerLauncher_; }

    // What the buttons, the grid's menu and the day count do; each runs
    // through the error guard when a control triggers it.
    void calculate();
    void clearAll();
    void copyTable();
    void showHelp();
    void printWindow();
    void showAbout();
    void showDayCount();
    void copyWholeSchedule();
    void saveScheduleCsv();
    void printScheduleReport();
    void saveScheduleReportPdf();
    void openChart();
    void openPlanner();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    using Action = void (MainWindow::*)();

    void createControls();
    void createInputs();
    void createPeriodGroup();
    void createModeGroup();
    void createButtons();
    void createTotals();
    void createDayCount();
    void setTabOrderChain();
    void loadComponents();
    void connectActions();
    void connectButton(QPushButton *button, Action action);
    void connectMenuItem(QAction *item, Action action);

    void restorePosition();
    // Another window of ours on the same settings holds this lock; the
    // second window then opens a caption's height lower and to the right.
    bool anotherInstanceRunning();
    void setStartState();
    void storePosition();
    // The period field's caption follows the period unit.
    void showPeriodCaption();
    void drawGridCell(QPainter &canvas, int column, int row, const QRect &cellRect,
                      ResultGridView::DrawCellState state);
    // What the grid's context menu works on, from the result just applied.
    void rememberSchedule(CalcResult result);
    // The grid's menu and an open chart follow the schedule just set or cleared.
    void scheduleChanged();
    // Runs an action; an exception that escapes it is shown and the window goes on.
    void guarded(Action action);
    void runActivationOnce();
    void fitOuterSize();

    AppServices &services_;
    // The stored position as read and where the window was placed instead;
    // until the window moves from there, closing keeps the stored one.
    QPoint storedPosition_;
    QPoint placedPosition_;
    std::unique_ptr<QLockFile> instanceLock_;
    bool activationDone_ = false;
    bool shownOnce_ = false;

    IniGT settings_;
    SaveFileFlow saveFlow_; // one folder memory for every save of the program
    ChartLauncher chartLauncher_;
    PlannerLauncher plannerLauncher_;
    std::unique_ptr<QPrinter> printer_; // made at the first print: creating it queries the print system

    NValEdit *principalField_ = nullptr;
    NValEdit *rateField_ = nullptr;
    NValEdit *periodField_ = nullptr;
    QLabel *principalCaption_ = nullptr;
    QLabel *rateCaption_ = nullptr;
    QLabel *yearsCaption_ = nullptr;
    QLabel *monthsCaption_ = nullptr;
    QGroupBox *periodBox_ = nullptr;
    QButtonGroup *periodButtons_ = nullptr; // ids: PeriodUnit
    QRadioButton *yearsButton_ = nullptr;
    QRadioButton *monthsButton_ = nullptr;
    QGroupBox *modeBox_ = nullptr;
    QButtonGroup *modeButtons_ = nullptr; // ids: index in CalcMode::all()
    QPushButton *calculateButton_ = nullptr;
    QPushButton *helpButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *aboutButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QGroupBox *totalsBox_ = nullptr;
    std::array<NValLabel *, kGridColumns> totalLabels_{};
    QGroupBox *dayCountBox_ = nullptr;
    DatePicker *startDatePicker_ = nullptr;
    DatePicker *endDatePicker_ = nullptr;
    QLabel *fromCaption_ = nullptr;
    QLabel *toCaption_ = nullptr;
    ResultGridView *resultGrid_ = nullptr;
    ResultGridMenu *gridMenu_ = nullptr;
    std::unique_ptr<ScheduleCommands> scheduleCommands_;
};

} // namespace kalvio
