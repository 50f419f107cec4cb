// The planner window: its parts, its menus and the live recompute.
#include "app/planner/PlanWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

#include "app/planner/PlanChartView.h"
#include "app/planner/PlanInputPanel.h"
#include "app/planner/PlanSolvePanel.h"
#include "app/planner/PlanSummaryPanel.h"
#include "app/planner/PlannerHost.h"
#include "app/planner/ScheduleTableModel.h"
#include "app/planner/model/PlanPresentation.h"
#include "app/platform/AppServices.h"
#include "app/widgets/GothicFont.h"

namespace kalvio {

namespace {

// The settings section under which the window's size and position are written and read back.
const QString kSection = QStringLiteral("Planner");

QString qs(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The settings are configured and loaded before restoreGeometry reads them. The inputs panel is
// created before the solve pane's source lambda and before createMenus, both of which use it.
PlanWindow::PlanWindow(PlannerHost &host, QWidget *parent)
    : QMainWindow(parent), host_(host), settings_(host.executablePath()),
      session_(planner::YearMonth::nextMonthFromToday())
{
    setObjectName(QStringLiteral("PlanWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(GothicFont::ofPixelSize(GothicFont::kWindowPixels + 1));
    settings_.setDefaultDir(ddApplication);
    settings_.setFence(fnNone);
    settings_.loaded();
    settings_.setUserCopyFolder(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                    .filePath(QStringLiteral("kalvio")));

    auto *splitter = new QSplitter(this);
    inputs_ = new PlanInputPanel(host_.services(), this);
    auto *scroll = new QScrollArea(splitter);
    scroll->setWidget(inputs_);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(inputs_->sizeHint().width() + 24);
    scroll->setFocusPolicy(Qt::NoFocus);
    splitter->addWidget(scroll);

    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("PlanTabs"));
    summary_ = new PlanSummaryPanel(tabs_);
    auto *summaryScroll = new QScrollArea(tabs_);
    summaryScroll->setWidget(summary_);
    summaryScroll->setWidgetResizable(true);
    // The tabs are added in order: summary is index 0, schedule 1, chart 2 and solve 3. The
    // planChosen handler, the tab-change handler and showPlan rely on these indexes.
    tabs_->addTab(summaryScroll, QStringLiteral("要約(&1)"));

    scheduleModel_ = new ScheduleTableModel(this);
    schedule_ = new QTableView(tabs_);
    schedule_->setObjectName(QStringLiteral("PlanSchedule"));
    schedule_->setAccessibleName(QStringLiteral("返済予定表"));
    schedule_->setModel(scheduleModel_);
    schedule_->verticalHeader()->hide();
    // Fixed row heights let the view avoid measuring each row, which counts for a schedule with
    // many rows.
    schedule_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    schedule_->verticalHeader()->setDefaultSectionSize(schedule_->fontMetrics().height() + 6);
    schedule_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    schedule_->horizontalHeader()->setStretchLastSection(true);
    schedule_->setFont(GothicFont::ofPixelSize(GothicFont::kWindowPixels + 1));
    // Column widths derive from the width of a twelve-digit figure plus 12. Column 0 gets a third,
    // column 1 two thirds, and each further column up to kMarkColumn four fifths; a money width of
    // 150 gives 50, 100 and 120 pixels.
    const int money = schedule_->fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")) + 12;
    for (int column = 0; column < ScheduleTableModel::kMarkColumn; ++column)
        schedule_->setColumnWidth(column, column == 0   ? money / 3
                                          : column == 1 ? money * 2 / 3
                                                        : money * 4 / 5);
    tabs_->addTab(schedule_, QStringLiteral("返済予定表(&2)"));

    chart_ = new PlanChartView(tabs_);
    tabs_->addTab(chart_, QStringLiteral("グラフ(&3)"));
    // The solve pane reads the inputs through this lambda on each refresh, so it always works from
    // the panel as it stands at that moment.
    solve_ = new PlanSolvePanel(
        host_.services(), [this] { return inputs_->inputs(); }, tabs_);
    auto *solveScroll = new QScrollArea(tabs_);
    solveScroll->setWidget(solve_);
    solveScroll->setWidgetResizable(true);
    tabs_->addTab(solveScroll, QStringLiteral("逆算(&4)"));
    splitter->addWidget(tabs_);
    splitter->setStretchFactor(1, 1);
    // The prepayment rows are the widest inputs: the left side shows them whole.
    splitter->setSizes({660, 540});
    setCentralWidget(splitter);

    createMenus();
    // Every edit in the inputs panel recomputes the plan at once.
    connect(inputs_, &PlanInputPanel::edited, this, &PlanWindow::recompute);
    // Choosing a solve answer replaces the inputs and recomputes. It then switches to the summary
    // tab so the new plan is in view.
    connect(solve_, &PlanSolvePanel::planChosen, this, [this](const planner_window::PlanInputs &inputs) {
        inputs_->setInputs(inputs);
        recompute();
        tabs_->setCurrentIndex(0);
    });
    // The solve pane is refreshed when it becomes current, and otherwise by showPlan only while it
    // is current, so it does no work while hidden.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 3)
            solve_->refresh();
    });
    restoreGeometry();
    // The window opens on a fixed default scenario whose first payment comes from the session's
    // default.
    startPlan(planner_window::PlanInputs::fromScenario(
        planner::Scenario{30'000'000, planner::Rate(1'500), 420, true}, session_.defaultFirstPayment()));
}

PlanWindow::~PlanWindow() = default;

// Finds an action by the object name set in createMenus, for example "PlanSave". It returns null
// when there is no such name.
QAction *PlanWindow::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

// Runs after inputs_ exists, because the edit menu connects two actions straight to it.
void PlanWindow::createMenus()
{
    // Each command runs inside a wrapper that catches std::exception and shows its message in an
    // error box, so a failing command does not escape into the Qt event loop.
    auto add = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &keys,
                      auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty())
            action->setShortcut(keys);
        // NoRole keeps Qt from moving the item into an application menu on platforms that have
        // one.
        action->setMenuRole(QAction::NoRole);
        connect(action, &QAction::triggered, this, [this, slot] {
            try {
                (this->*slot)();
            } catch (const std::exception &error) {
                host_.services().errorMessage(this, windowCaption(), QString::fromUtf8(error.what()));
            }
        });
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    add(file, "PlanOpen", QStringLiteral("開く(&O)..."), QKeySequence::Open, &PlanWindow::openCommand);
    save_ = add(file, "PlanSave", QStringLiteral("上書き保存(&S)"), QKeySequence::Save, &PlanWindow::save);
    saveAs_ = add(file, "PlanSaveAs", QStringLiteral("名前を付けて保存(&A)..."),
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")), &PlanWindow::saveAs);
    file->addSeparator();
    print_ = add(file, "PlanPrint", QStringLiteral("表を印刷(&P)..."), QKeySequence::Print,
                 &PlanWindow::printReport);
    pdf_ = add(file, "PlanPdf", QStringLiteral("PDFに保存(&D)..."), {}, &PlanWindow::savePdf);
    csv_ = add(file, "PlanCsv", QStringLiteral("CSVファイルに保存(&V)..."), {}, &PlanWindow::saveCsv);
    chartImage_ =
        add(file, "PlanChartImage", QStringLiteral("グラフを保存(&G)..."), {}, &PlanWindow::saveChart);
    file->addSeparator();
    // Close does not go through add: it calls QWidget::close, which reaches closeEvent and its
    // prompt about unsaved changes.
    QAction *close = file->addAction(QStringLiteral("閉じる(&C)"));
    close->setObjectName(QStringLiteral("PlanClose"));
    close->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    copySchedule_ =
        add(edit, "PlanCopySchedule", QStringLiteral("全期間をコピー(&C)"), {}, &PlanWindow::copySchedule);
    copySummary_ =
        add(edit, "PlanCopySummary", QStringLiteral("要約をコピー(&Y)"), {}, &PlanWindow::copySummary);
    edit->addSeparator();
    QAction *addRate = edit->addAction(QStringLiteral("金利の変更を追加(&K)"));
    addRate->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    connect(addRate, &QAction::triggered, inputs_, &PlanInputPanel::addRateChange);
    QAction *addPrepayment = edit->addAction(QStringLiteral("繰上返済を追加(&P)"));
    addPrepayment->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    connect(addPrepayment, &QAction::triggered, inputs_, &PlanInputPanel::addPrepayment);

    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    add(help, "PlanHelp", QStringLiteral("返済プランのヘルプ(&H)"), QKeySequence::HelpContents,
        &PlanWindow::showHelp);
}

// The panel's inputs are read back after being set, so the session starts from exactly what the
// panel holds.
void PlanWindow::startPlan(const planner_window::PlanInputs &inputs)
{
    inputs_->setInputs(inputs);
    session_.start(inputs_->inputs());
    showPlan();
}

QString PlanWindow::filePath() const
{
    return qs(session_.filePath());
}

// Updates the session from the panel's current inputs, then redraws.
void PlanWindow::recompute()
{
    session_.update(inputs_->inputs());
    showPlan();
}

// The input problem is shown on every call. The panes change only when there is a plan and no
// problem, so they keep the last good plan while the input is wrong.
void PlanWindow::showPlan()
{
    inputs_->showProblem(session_.problem());
    if (session_.hasPlan() && !session_.problem()) {
        const planner_window::PlanOutcome &outcome = session_.outcome();
        summary_->showPlan(outcome);
        scheduleModel_->setPlan(outcome.result.rows, planner_window::PlanPresentation::rowMarks(outcome));
        chart_->showPlan(planner_window::PlanPresentation::chart(outcome), outcome.result.firstPayment.year,
                         outcome.result.firstPayment.month);
        if (tabs_->currentIndex() == 3)
            solve_->refresh();
    }
    updateTitle();
    updateActions();
}

void PlanWindow::updateTitle()
{
    // The [*] placeholder lets setWindowModified show or hide the modified mark in the title.
    setWindowTitle(qs(session_.displayName()) + QStringLiteral("[*] - ") + windowCaption());
    setWindowModified(session_.modified());
}

// The plan commands follow hasPlan. Save As needs file text from the session; Save also needs
// unsaved changes or no file yet, so an untitled plan can always be saved.
void PlanWindow::updateActions()
{
    const bool plan = session_.hasPlan();
    for (QAction *action : {print_, pdf_, csv_, chartImage_, copySchedule_, copySummary_})
        action->setEnabled(plan);
    const bool savable = session_.fileText().has_value();
    saveAs_->setEnabled(savable);
    save_->setEnabled(savable && (session_.modified() || session_.filePath().empty()));
}

void PlanWindow::closeEvent(QCloseEvent *event)
{
    // closeAsking sets closing_ after it has already asked, so the user is not asked twice.
    if (!closing_ && !confirmDiscard()) {
        event->ignore();
        return;
    }
    storeGeometry();
    event->accept();
}

// Returns false and keeps the window open if the user cancels. Otherwise it closes without asking
// again.
bool PlanWindow::closeAsking()
{
    if (!confirmDiscard())
        return false;
    closing_ = true;
    close();
    return true;
}

void PlanWindow::restoreGeometry()
{
    const int width = settings_.ReadInteger(kSection, QStringLiteral("Width"), 1200);
    const int height = settings_.ReadInteger(kSection, QStringLiteral("Height"), 780);
    // Never larger than the screen: at a scale of 2 the default size would not fit.
    const QRect screen = this->screen()->availableGeometry();
    // max keeps the upper bound at or above the minimum, as std::clamp requires. For example, an
    // available area of 1366×728 turns the default 1200×780 into 1200×668.
    resize(std::clamp(width, 640, std::max(640, screen.width() - 40)),
           std::clamp(height, 480, std::max(480, screen.height() - 60)));
    // A stored position is used only when both coordinates are non-negative. The default of -1
    // leaves placement to the window system.
    const int left = settings_.ReadInteger(kSection, QStringLiteral("Left"), -1);
    const int top = settings_.ReadInteger(kSection, QStringLiteral("Top"), -1);
    if (left >= 0 && top >= 0)
        move(left, top);
}

void PlanWindow::storeGeometry()
{
    // A settings file that cannot be written must not keep the window open.
    try {
        settings_.WriteInteger(kSection, QStringLiteral("Left"), x());
        settings_.WriteInteger(kSection, QStringLiteral("Top"), y());
        settings_.WriteInteger(kSection, QStringLiteral("Width"), width());
        settings_.WriteInteger(kSection, QStringLiteral("Height"), height());
    } catch (const IniWriteError &) {
    }
}

void PlanWindow::showHelp()
{
    host_.services().showHelp(this, QStringLiteral("kalvio.hlp"), QStringLiteral("planner"));
}

} // namespace kalvio
