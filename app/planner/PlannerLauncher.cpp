// Opening planner windows and keeping one per scenario file.
#include "app/planner/PlannerLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "about/ProgramIdentity.h"
#include "app/platform/AppServices.h"
#include "app/platform/PluginLibraryCheck.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/schedule/ScheduleSnapshot.h"
#include "app/widgets/GothicFont.h"

#ifndef KALVIO_PLANNER_LIBRARY_NAME
// Either name can be set at build time; libraryCandidates looks for the library beside the
// executable first, then under this directory relative to it, and with the default "." both
// candidates name the same file.
#define KALVIO_PLANNER_LIBRARY_NAME "kalvio-planner.so"
#endif
#ifndef KALVIO_PLANNER_LIBRARY_RELDIR
#define KALVIO_PLANNER_LIBRARY_RELDIR "."
#endif

namespace kalvio {

namespace {

// The program's name, used as the title of the error box; identity::kName is converted from UTF-8
// with its explicit size.
QString programName()
{
    return QString::fromUtf8(identity::kName.data(), static_cast<qsizetype>(identity::kName.size()));
}

// A key for comparing two paths to one file. canonicalFilePath resolves symbolic links and ".."
// but is empty for a file that does not exist, so the absolute path is used then.
QString canonical(const QString &path)
{
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

} // namespace

// An empty factory defers loading the planner library to the first create(). The services and
// saveFlow references are kept, so both must outlive the launcher.
PlannerLauncher::PlannerLauncher(AppServices &services, SaveFileFlow &saveFlow, QString executablePath,
                                 Factory factory)
    : services_(services), saveFlow_(saveFlow), executablePath_(std::move(executablePath)),
      factory_(std::move(factory))
{
}

// Windows still open belong to Qt's window list and go with the application;
// the library stays loaded until the process ends, since their code lives in it.
PlannerLauncher::~PlannerLauncher()
{
    // A window that has already closed and deleted itself reads null through its QPointer, and
    // deleting null does nothing.
    for (const Open &open : open_)
        delete open.widget.data();
    if (library_)
        library_.release(); // never unloaded: QLibrary's destructor leaves it loaded anyway
}

// The candidates are tried in this order; cleanPath collapses the "./" of the default relative
// directory.
QStringList PlannerLauncher::libraryCandidates()
{
    const QDir here(QCoreApplication::applicationDirPath());
    return {here.filePath(QStringLiteral(KALVIO_PLANNER_LIBRARY_NAME)),
            QDir::cleanPath(here.filePath(
                QStringLiteral(KALVIO_PLANNER_LIBRARY_RELDIR "/" KALVIO_PLANNER_LIBRARY_NAME)))};
}

// A null or faulted calculation cannot seed a plan, and of the modes only the two loan modes map
// onto a planner Method.
bool PlannerLauncher::canSeed(const ScheduleSnapshot *schedule)
{
    return schedule && !schedule->result.fault &&
           (schedule->result.mode == ModeId::EqualInstalmentLoan ||
            schedule->result.mode == ModeId::EqualPrincipalLoan);
}

// The texts are copied as typed, and PlanInputReader checks them later. The first payment is the
// month after today, not a value from the calculation. Any unit other than Years becomes Months,
// and any mode other than equal principal becomes equal payment.
planner_window::PlanInputs PlannerLauncher::seedFrom(const ScheduleSnapshot &schedule)
{
    planner_window::PlanInputs inputs;
    const planner::YearMonth first = planner::YearMonth::nextMonthFromToday();
    inputs.firstYear = first.year;
    inputs.firstMonth = first.month;
    inputs.amount = schedule.principalText;
    inputs.rate = schedule.rateText;
    inputs.term = schedule.periodsText;
    inputs.termUnit = schedule.result.periodUnit == PeriodUnit::Years ? planner_window::TermUnit::Years
                                                                      : planner_window::TermUnit::Months;
    inputs.method = schedule.result.mode == ModeId::EqualPrincipalLoan ? planner::Method::EqualPrincipal
                                                                       : planner::Method::EqualPayment;
    return inputs;
}

std::vector<PlannerWindow *> PlannerLauncher::windows()
{
    // Entries whose widget Qt has already destroyed are pruned first, so every pointer returned
    // belongs to a live window, in the order the windows were created.
    std::erase_if(open_, [](const Open &open) { return open.widget.isNull(); });
    std::vector<PlannerWindow *> windows;
    for (const Open &open : open_)
        windows.push_back(open.window);
    return windows;
}

PlannerWindow *PlannerLauncher::create()
{
    // Only the first call without a factory searches. A missing file adds no reason, while a file
    // rejected by the check or lacking the entry symbol adds one line. The library and factory
    // found are kept for every later window.
    if (!factory_) {
        QString reasons;
        for (const QString &candidate : libraryCandidates()) {
            if (!QFileInfo::exists(candidate))
                continue;
            // A damaged or foreign library would crash the loader: only the
            // one the build made is loaded.
            if (const QString problem = PluginLibraryCheck::problemWith(candidate); !problem.isEmpty()) {
                reasons += QStringLiteral("\n%1: %2").arg(QDir::toNativeSeparators(candidate), problem);
                continue;
            }
            // resolve loads the file on demand; if the symbol is missing, the QLibrary is released
            // at the end of this iteration.
            auto library = std::make_unique<QLibrary>(candidate);
            auto make = reinterpret_cast<CreatePlannerWindow>(library->resolve(kCreatePlannerWindowSymbol));
            if (make) {
                library_ = std::move(library);
                factory_ = make;
                break;
            }
            reasons +=
                QStringLiteral("\n%1: %2").arg(QDir::toNativeSeparators(candidate), library->errorString());
        }
        // This is also reached when no candidate exists at all; reasons is then empty and the box
        // names only the library.
        if (!factory_) {
            services_.errorMessage(dialogParent_, programName(),
                                   QStringLiteral("返済プランの部品 %1 を読み込めません。%2")
                                       .arg(QStringLiteral(KALVIO_PLANNER_LIBRARY_NAME), reasons));
            return nullptr;
        }
    }
    // A null from the factory is passed on without an error box. The window's widget is tracked by
    // a QPointer, so a window that deletes itself on close drops out of windows().
    PlannerWindow *window = factory_(*this);
    if (window)
        open_.push_back({window->window(), window});
    return window;
}

void PlannerLauncher::raise(PlannerWindow &window)
{
    // Showing comes before un-minimizing; clearing only the minimized bit leaves a maximized
    // window maximized.
    QWidget *widget = window.window();
    widget->show();
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->raise();
    widget->activateWindow();
}

PlannerWindow *PlannerLauncher::openSeeded(const ScheduleSnapshot &schedule)
{
    PlannerWindow *window = create();
    if (!window)
        return nullptr;
    // The plan is seeded before the window is raised, so the window first appears with the loan's
    // inputs.
    window->startPlan(seedFrom(schedule));
    raise(*window);
    return window;
}

PlannerWindow *PlannerLauncher::openNew()
{
    PlannerWindow *window = create();
    if (window)
        raise(*window);
    return window;
}

PlannerWindow *PlannerLauncher::openFile(const QString &path)
{
    // Before creating anything, a window already showing the same file (by canonical path) is
    // raised and returned. Unsaved plans have an empty path and never match.
    for (PlannerWindow *open : windows())
        if (!open->filePath().isEmpty() && canonical(open->filePath()) == canonical(path)) {
            raise(*open);
            return open;
        }
    PlannerWindow *window = create();
    if (!window)
        return nullptr;
    // The window has already reported the refused file. The fresh window is closed again so no
    // empty window is left, and nullptr tells the caller.
    if (!window->openFile(path)) {
        window->closeAsking();
        return nullptr;
    }
    raise(*window);
    return window;
}

bool PlannerLauncher::closeAll()
{
    // Stops at the first window the user keeps. The windows before it are already closed; those
    // after it are not asked.
    for (PlannerWindow *window : windows())
        if (!window->closeAsking())
            return false;
    return true;
}

bool PlannerLauncher::raiseWindowFor(const QString &path, const PlannerWindow *asking)
{
    // The same match as openFile, except that the asking window is skipped so it never finds
    // itself.
    for (PlannerWindow *open : windows())
        if (open != asking && !open->filePath().isEmpty() && canonical(open->filePath()) == canonical(path)) {
            raise(*open);
            return true;
        }
    return false;
}

std::optional<QString> PlannerLauncher::openFileName(QWidget *parent)
{
    // The dialog starts in the save flow's folder; a cancelled dialog returns an empty string,
    // which becomes nullopt.
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("開く"), saveFlow_.folder(),
                                     QStringLiteral("返済プラン (*.kalvioplan);;すべてのファイル (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

PlannerHost::UnsavedAnswer PlannerLauncher::askSaveChanges(QWidget *parent, const QString &planName)
{
    // Custom buttons with roles are used instead of standard buttons. The answer comes from
    // clickedButton, so Escape (the cancel button) or closing the box gives Cancel, and Enter
    // gives Save.
    QMessageBox box(QMessageBox::Question, QStringLiteral("返済プラン"),
                    QStringLiteral("%1 は変更されています。保存しますか?").arg(planName),
                    QMessageBox::NoButton, parent);
    box.setFont(GothicFont::ofPixelSize(GothicFont::kWindowPixels));
    QPushButton *yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return UnsavedAnswer::Save;
    if (box.clickedButton() == no)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

} // namespace kalvio
