// The main window's actions, start-up and close.  The controls are built in
// MainWindowControls.cpp.
#include "app/window/MainWindow.h"

#include "about/ProgramIdentity.h"
#include "app/grid/ResultGridMenu.h"
#include "app/grid/ResultGridModel.h"
#include "app/platform/AppServices.h"
#include "app/schedule/ScheduleCommands.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/ScreenPlacement.h"
#include "app/window/DayCount.h"
#include "app/window/WindowPrinter.h"
#include "controls/NValEdit.h"
#include "controls/NValLabel.h"
#include "engine/RunCalculation.h"
#include "resulttext/MissingAmountNotice.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>

namespace kalvio {

namespace {

const QString kSettingsSection = QStringLiteral("form");
const QString kTopKey = QStringLiteral("form1.top");
const QString kLeftKey = QStringLiteral("form1.left");

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString aboutText()
{
    // The author is the project, reached by mail and on the web.
    return fromUtf8(identity::kCaption) + QStringLiteral("\n"
                                                         "個人向けの金融電卓です。\n\n"
                                                         "連絡先\n"
                                                         "電子メール: %1\n"
                                                         "作者: Kalvio プロジェクト\n"
                                                         "ホームページ: %2")
                                              .arg(fromUtf8(identity::kMail), fromUtf8(identity::kHomePage));
}

} // namespace

QString MainWindow::applicationTitle()
{
    return fromUtf8(identity::kName);
}

QString MainWindow::caption()
{
    return fromUtf8(identity::kCaption);
}

MainWindow::MainWindow(AppServices &services, const QString &executablePath, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services), settings_(executablePath), saveFlow_(services),
      chartLauncher_(services, *this, saveFlow_, [this] { return scheduleCommands_->schedule(); }),
      plannerLauncher_(services, saveFlow_, executablePath),
      scheduleCommands_(std::make_unique<ScheduleCommands>(services, *this, saveFlow_))
{
    createControls();
    loadComponents();
    connectActions();
    guarded(&MainWindow::restorePosition);
}

MainWindow::~MainWindow() = default;

void MainWindow::loadComponents()
{
    for (NValEdit *field : {principalField_, rateField_, periodField_})
        field->loaded();
    for (NValLabel *label : totalLabels_)
        label->loaded();
    settings_.setDefaultDir(ddApplication);
    settings_.setFence(fnNone);
    settings_.loaded();
    // An installed copy cannot write beside itself; each user then keeps the
    // window's position in ~/.config/kalvio.
    settings_.setUserCopyFolder(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                    .filePath(QStringLiteral("kalvio")));
}

void MainWindow::connectButton(QPushButton *button, Action action)
{
    connect(button, &QPushButton::clicked, this, [this, action] { guarded(action); });
}

void MainWindow::connectMenuItem(QAction *item, Action action)
{
    connect(item, &QAction::triggered, this, [this, action] { guarded(action); });
}

void MainWindow::connectActions()
{
    // Only the button that becomes selected acts; re-clicking the selected
    // one toggles nothing.
    connect(periodButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            guarded(&MainWindow::showPeriodCaption);
    });
    connectButton(calculateButton_, &MainWindow::calculate);
    connectButton(helpButton_, &MainWindow::showHelp);
    connectButton(printButton_, &MainWindow::printWindow);
    connectButton(aboutButton_, &MainWindow::showAbout);
    connectButton(clearButton_, &MainWindow::clearAll);
    connectButton(copyButton_, &MainWindow::copyTable);
    connect(endDatePicker_, &DatePicker::closeUp, this, [this] { guarded(&MainWindow::showDayCount); });
    connectMenuItem(gridMenu_->copyAllAction(), &MainWindow::copyWholeSchedule);
    connectMenuItem(gridMenu_->saveCsvAction(), &MainWindow::saveScheduleCsv);
    connectMenuItem(gridMenu_->printAction(), &MainWindow::printScheduleReport);
    connectMenuItem(gridMenu_->savePdfAction(), &MainWindow::saveScheduleReportPdf);
    connectMenuItem(gridMenu_->chartAction(), &MainWindow::openChart);
    connectMenuItem(gridMenu_->planAction(), &MainWindow::openPlanner);
    resultGrid_->setOnDrawCell(
        [this](QPainter &canvas, int column, int row, const QRect &rect,
               ResultGridView::DrawCellState state) { drawGridCell(canvas, column, row, rect, state); });
}

void MainWindow::guarded(Action action)
{
    try {
        (this->*action)();
    } catch (const std::exception &error) {
        services_.errorMessage(this, applicationTitle(), QString::fromUtf8(error.what()));
    } catch (...) {
        services_.errorMessage(this, applicationTitle(), QStringLiteral("予期しないエラーが発生しました。"));
    }
}

// ---- Start-up and close -------------------------------------------------

void MainWindow::restorePosition()
{
    const int top = settings_.ReadInteger(kSettingsSection, kTopKey, kDefaultPosition);
    move(x(), top);
    const int left = settings_.ReadInteger(kSettingsSection, kLeftKey, kDefaultPosition);
    move(left, y());
    // A position from a larger or second monitor, or from another scale
    // factor, would leave the window partly or wholly off the screens.
    storedPosition_ = pos();
    QPoint wanted = storedPosition_;
    if (anotherInstanceRunning()) {
        const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        wanted += QPoint(caption, caption);
    }
    placedPosition_ = ScreenPlacement::onScreen(QRect(wanted, QSize(kOuterWidth, kOuterHeight)));
    if (placedPosition_ != storedPosition_)
        move(placedPosition_);
}

QString MainWindow::instanceLockPath(const QString &settingsFile)
{
    // In the runtime folder, named after the settings file: windows on
    // other settings do not meet.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(QFileInfo(settingsFile).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    return QDir(folder).filePath(QStringLiteral("kalvio-window-%1.lock").arg(QString::fromLatin1(key)));
}

bool MainWindow::anotherInstanceRunning()
{
    // A lock left by a process that died is taken over; one held by this
    // process (a window replaced by the next) is no other instance.
    instanceLock_ = std::make_unique<QLockFile>(instanceLockPath(settings_.writePath()));
    instanceLock_->setStaleLockTime(0);
    if (instanceLock_->tryLock(0))
        return false;
    qint64 holder = 0;
    QString host;
    QString application;
    const bool held = instanceLock_->error() == QLockFile::LockFailedError &&
                      instanceLock_->getLockInfo(&holder, &host, &application) &&
                      holder != QCoreApplication::applicationPid();
    instanceLock_.reset();
    return held;
}

void MainWindow::setStartState()
{
    startDatePicker_->setDate(QDate::currentDate());
    endDatePicker_->setDate(QDate::currentDate());
}

void MainWindow::storePosition()
{
    // A settings file that cannot be written must not keep the program from
    // ending; the first failure skips the second write.  Not moved from
    // where it was placed, the window keeps the stored position.  Both keys
    // go under one lock, so two windows closing at once never store a mix.
    const QPoint position = pos() == placedPosition_ ? storedPosition_ : pos();
    try {
        settings_.writeIntegers(kSettingsSection, {{kTopKey, position.y()}, {kLeftKey, position.x()}});
    } catch (const IniWriteError &) {
    }
}

// The start state belongs to the first activation only.  Platforms that never
// activate a window (offscreen, a bare X server without a window manager)
// get it right after the first show instead, so the start state is the same
// everywhere; whichever comes first runs it, and nothing runs it again.
void MainWindow::runActivationOnce()
{
    if (activationDone_)
        return;
    activationDone_ = true;
    guarded(&MainWindow::setStartState);
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        fitOuterSize();
        runActivationOnce();
    }
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitOuterSize();
    if (!shownOnce_) {
        shownOnce_ = true;
        QMetaObject::invokeMethod(this, &MainWindow::runActivationOnce, Qt::QueuedConnection);
        // Without a window manager nobody gives the new window the keyboard,
        // and the principal field would not take the first digit.
        QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Planner windows with unsaved changes ask first; keeping one keeps the program.
    if (!plannerLauncher_.closeAll()) {
        event->ignore();
        return;
    }
    guarded(&MainWindow::storePosition);
    event->accept();
}

// The outer size is fixed, frame included: the client area gets what the
// frame leaves.  The frame is known only once the window is shown (and may
// be zero without a window manager), so this runs again at show and at
// activation.
void MainWindow::fitOuterSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client(kOuterWidth - frame.width(), kOuterHeight - frame.height());
    if (size() != client || minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
}

// ---- Mode and period ------------------------------------------------------

const CalcMode &MainWindow::selectedMode() const
{
    return CalcMode::all()[static_cast<std::size_t>(modeButtons_->checkedId())];
}

PeriodUnit MainWindow::periodUnit() const
{
    return static_cast<PeriodUnit>(periodButtons_->checkedId());
}

void MainWindow::showPeriodCaption()
{
    const bool years = periodUnit() == PeriodUnit::Years;
    monthsCaption_->setVisible(!years);
    yearsCaption_->setVisible(years);
}

// ---- Calculate --------------------------------------------------------------

void MainWindow::calculate()
{
    CalcRequest request;
    request.principal = principalField_->Value();
    request.ratePercent = rateField_->Value();
    request.periods = periodField_->Value();
    request.mode = selectedMode().id;
    request.periodUnit = periodUnit();

    CalcResult result = runCalculation(request);
    if (result.fault) {
        // The request ended in a floating-point fault: nothing of it is shown.
        services_.errorMessage(this, applicationTitle(),
                               QString::fromStdString(CalcFault::message(*result.fault)));
        return;
    }
    if (result.missingAmount)
        services_.information(this, QString::fromUtf8(kMissingAmountNotice.data(),
                                                      static_cast<qsizetype>(kMissingAmountNotice.size())));

    principalField_->setValue(result.principal);
    rateField_->setValue(result.ratePercent);
    periodField_->setValue(result.periods);
    resultGrid_->gridModel().applyResult(result);
    resultGrid_->scrollToOrigin();
    resultGrid_->showComputedRows(result.rowValues.size());
    if (result.totalValues) {
        for (std::size_t i = 0; i < totalLabels_.size(); ++i)
            totalLabels_[i]->setValue((*result.totalValues)[i]);
    }
    rememberSchedule(std::move(result));
}

void MainWindow::rememberSchedule(CalcResult result)
{
    ScheduleSnapshot snapshot;
    snapshot.result = std::move(result);
    snapshot.principalText = principalField_->text().toStdString();
    snapshot.rateText = rateField_->text().toStdString();
    snapshot.periodsText = periodField_->text().toStdString();
    scheduleCommands_->setSchedule(std::move(snapshot));
    scheduleChanged();
}

void MainWindow::scheduleChanged()
{
    gridMenu_->setScheduleAvailable(scheduleCommands_->schedule() != nullptr);
    gridMenu_->setChartAvailable(chartLauncher_.available());
    gridMenu_->setPlanAvailable(PlannerLauncher::canSeed(scheduleCommands_->schedule()));
    chartLauncher_.scheduleChanged();
}

// ---- Grid -------------------------------------------------------------------

void MainWindow::drawGridCell(QPainter &canvas, int column, int row, const QRect &cellRect,
                              ResultGridView::DrawCellState state)
{
    // Selected cells look like any other: no highlight colours.
    if (state.selected) {
        canvas.setPen(resultGrid_->palette().color(QPalette::Text));
        canvas.setBrush(resultGrid_->palette().color(QPalette::Base));
    }
    canvas.fillRect(cellRect, canvas.brush());
    const QRect textRect = cellRect.adjusted(0, 2, 0, 0);
    // Text wider than the cell shows what fits with an ellipsis where it is
    // cut; its tooltip has the whole text.
    const bool rightAligned = ResultGridView::rightAligned(column, row);
    const QString text = ResultGridView::fittedText(canvas.fontMetrics(), resultGrid_->cellText(column, row),
                                                    textRect.width(), rightAligned);
    const int horizontal = rightAligned ? Qt::AlignRight : Qt::AlignHCenter;
    canvas.save();
    canvas.setClipRect(cellRect, Qt::IntersectClip);
    canvas.drawText(textRect, horizontal | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    canvas.restore();
}

void MainWindow::copyTable()
{
    services_.setClipboardText(resultGrid_->gridModel().clipboardText());
}

// ---- The grid's context menu -------------------------------------------------

void MainWindow::copyWholeSchedule()
{
    scheduleCommands_->copyAll();
}

void MainWindow::saveScheduleCsv()
{
    scheduleCommands_->saveCsv();
}

void MainWindow::printScheduleReport()
{
    scheduleCommands_->printReport();
}

void MainWindow::saveScheduleReportPdf()
{
    scheduleCommands_->savePdf();
}

void MainWindow::openChart()
{
    chartLauncher_.open();
}

void MainWindow::openPlanner()
{
    if (const ScheduleSnapshot *schedule = scheduleCommands_->schedule();
        PlannerLauncher::canSeed(schedule)) {
        plannerLauncher_.setDialogParent(this);
        plannerLauncher_.openSeeded(*schedule);
    }
}

// ---- Commands ---------------------------------------------------------------

void MainWindow::clearAll()
{
    for (NValEdit *field : {principalField_, rateField_, periodField_})
        field->setValue(0);
    resultGrid_->gridModel().clearPeriodRows();
    resultGrid_->scrollToOrigin();
    resultGrid_->showComputedRows(0);
    for (NValLabel *label : totalLabels_)
        label->setValue(0);
    scheduleCommands_->clear();
    scheduleChanged();
}

void MainWindow::showDayCount()
{
    services_.plainMessage(this, applicationTitle(),
                           DayCount::message(startDatePicker_->date(), endDatePicker_->date()));
}

void MainWindow::showHelp()
{
    services_.showHelp(this, QStringLiteral("kalvio.hlp"), QStringLiteral("contents()"));
}

void MainWindow::printWindow()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!services_.printerSetup(this, *printer_, 1))
        return;
    WindowPrinter::printClientArea(*this, *printer_);
}

void MainWindow::showAbout()
{
    services_.information(this, aboutText());
}

} // namespace kalvio
