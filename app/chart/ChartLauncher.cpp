// Opening the chart window and keeping it in step with the main window.
#include "app/chart/ChartLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QWidget>

#include "about/ProgramIdentity.h"
#include "app/chart/ChartPlanner.h"
#include "app/platform/AppServices.h"
#include "app/platform/PluginLibraryCheck.h"
#include "app/schedule/SaveFileFlow.h"
#include "app/schedule/ScheduleSnapshot.h"
#include "app/widgets/GothicFont.h"
#include "app/widgets/ScreenPlacement.h"

#ifndef KALVIO_CHART_LIBRARY_NAME
// The default applies only when the build does not define a library name.
#define KALVIO_CHART_LIBRARY_NAME "kalvio-chart.so"
#endif
#ifndef KALVIO_CHART_LIBRARY_RELDIR
// With the default ".", cleanPath makes the second candidate the same path as the first.
#define KALVIO_CHART_LIBRARY_RELDIR "."
#endif

namespace kalvio {

namespace {

const QString kSaveCaption = QStringLiteral("グラフの画像を保存");
const QString kImageFilter = QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg)");

} // namespace

// The candidate paths are worked out once, at construction.
ChartLauncher::ChartLauncher(AppServices &services, QWidget &mainWindow, SaveFileFlow &saveFlow,
                             ScheduleSource schedule, Factory factory)
    : services_(services), mainWindow_(mainWindow), saveFlow_(saveFlow), schedule_(std::move(schedule)),
      factory_(std::move(factory)), candidates_(libraryCandidates())
{
}

// The window is the main window's child and goes with it; the library stays
// loaded until the process ends, since the window's code lives in it.
ChartLauncher::~ChartLauncher() = default;

QStringList ChartLauncher::libraryCandidates()
{
    const QDir here(QCoreApplication::applicationDirPath());
    return {here.filePath(QStringLiteral(KALVIO_CHART_LIBRARY_NAME)),
            QDir::cleanPath(
                here.filePath(QStringLiteral(KALVIO_CHART_LIBRARY_RELDIR "/" KALVIO_CHART_LIBRARY_NAME)))};
}

// Before the chart is first opened there is nothing to update; open() refreshes right after
// creating it.
void ChartLauncher::scheduleChanged()
{
    if (chart_)
        refresh();
}

bool ChartLauncher::available() const
{
    // A chart needs both a held calculation and a result the planner can draw.
    const ScheduleSnapshot *schedule = schedule_();
    return schedule && ChartPlanner::hasChart(schedule->result);
}

void ChartLauncher::refresh()
{
    const ScheduleSnapshot *schedule = schedule_();
    // With no calculation, the window shows a cleared plan in the last mode, so its title stays.
    // mode_ and fileStem_ are kept as they were. It relies on chart_ being set.
    if (!schedule) {
        chart_->showPlan(ChartPlanner::cleared(mode_));
        return;
    }
    mode_ = schedule->result.mode;
    // The stem offered by the save dialog, e.g. "元利均等_30000000円_1.5%_35年_グラフ".
    fileStem_ = QString::fromStdString(schedule->fileStem() + "_グラフ");
    chart_->showPlan(ChartPlanner::build(schedule->result));
}

bool ChartLauncher::createChart()
{
    // An injected factory skips the library search entirely.
    if (!factory_) {
        QString reasons;
        for (const QString &candidate : candidates_) {
            // Candidates are tried in order. A missing file is skipped without a reason, so the
            // error message can list no reasons when none exists.
            if (!QFileInfo::exists(candidate))
                continue;
            // A damaged or foreign library would crash the loader: only the
            // one the build made is loaded.
            if (const QString problem = PluginLibraryCheck::problemWith(candidate); !problem.isEmpty()) {
                reasons += QStringLiteral("\n%1: %2").arg(QDir::toNativeSeparators(candidate), problem);
                continue;
            }
            auto library = std::make_unique<QLibrary>(candidate);
            auto create = reinterpret_cast<CreateScheduleChart>(library->resolve(kCreateScheduleChartSymbol));
            if (create) {
                // The first candidate that resolves the creation symbol wins. library_ keeps it
                // loaded, because the chart window's code lives in it.
                library_ = std::move(library);
                factory_ = create;
                break;
            }
            reasons +=
                QStringLiteral("\n%1: %2").arg(QDir::toNativeSeparators(candidate), library->errorString());
        }
        if (!factory_) {
            services_.errorMessage(
                &mainWindow_,
                QString::fromUtf8(identity::kName.data(), static_cast<qsizetype>(identity::kName.size())),
                QStringLiteral("グラフの部品 %1 を読み込めません。%2")
                    .arg(QStringLiteral(KALVIO_CHART_LIBRARY_NAME), reasons));
            return false;
        }
    }
    // Created once as a child of the main window. A null from the factory fails quietly, without
    // an error box.
    chart_ = factory_(*this, &mainWindow_);
    if (!chart_)
        return false;
    // Gives the chart window the same Gothic face as the main window.
    chart_->window()->setFont(GothicFont::ofPixelSize(GothicFont::kWindowPixels));
    return true;
}

void ChartLauncher::open()
{
    if (!chart_) {
        if (!createChart())
            return;
        refresh();
    }
    QWidget *window = chart_->window();
    ScreenPlacement::showOnScreen(*window, &mainWindow_);
    // Clears only the minimized flag, so a maximized chart stays maximized when raised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void ChartLauncher::saveChart(ScheduleChart &chart)
{
    // The chart window parents the dialog and any error box, so they appear over it.
    QWidget *parent = chart.window();
    const std::optional<QString> path =
        saveFlow_.askPath(parent, kSaveCaption, fileStem_, QStringLiteral("png"), kImageFilter);
    if (!path)
        return;
    // Only an .svg suffix, in any letter case, gets vector output; any other path gets PNG bytes.
    if (QFileInfo(*path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        saveFlow_.write(parent, *path, [&chart](QIODevice &device) { return chart.writeSvg(device); });
        return;
    }
    saveFlow_.write(parent, *path, [&chart](QIODevice &device) {
        const QImage image = chart.image();
        // A null picture counts as a failed write.
        return !image.isNull() && image.save(&device, "PNG");
    });
}

void ChartLauncher::copyChart(ScheduleChart &chart)
{
    const QImage image = chart.image();
    // A null picture leaves the clipboard as it was.
    if (!image.isNull())
        services_.setClipboardImage(image);
}

} // namespace kalvio
