// The chart window on the real main window: opening it, one instance,
// following calculations and clear, what it draws, saving and copying.
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QToolTip>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/chart/ChartLauncher.h"
#include "app/chart/ChartPlanner.h"
#include "app/chart/ChartSceneBuilder.h"
#include "app/chart/ChartView.h"
#include "app/chart/ChartWindow.h"
#include "app/grid/ResultGridMenu.h"
#include "tests/app/MainWindowFixture.h"

namespace kalvio {
namespace {

class ChartWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        createShown();
        launcher().setFactory([](ChartHost &host, QWidget *parent) { return new ChartWindow(host, parent); });
    }

    ChartLauncher &launcher() { return form_->chartLauncher(); }
    ResultGridMenu &menu() { return *form_->findChild<ResultGridMenu *>(); }
    ChartWindow &window() { return *dynamic_cast<ChartWindow *>(launcher().chart()); }

    void calculate(int modeRadio, qint64 principal, int rate, int periods, bool months = false)
    {
        click(radio(months ? 2 : 1));
        click(radio(modeRadio));
        edit(1)->setValue(principal);
        edit(2)->setValue(rate);
        edit(3)->setValue(periods);
        click(button("Button1"));
    }

    ChartWindow &openChart()
    {
        launcher().open();
        EXPECT_NE(launcher().chart(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window().window()));
        return window();
    }

    int barCount()
    {
        int count = 0;
        for (QAbstractSeries *series : window().chart().series())
            if (auto *bars = qobject_cast<QStackedBarSeries *>(series))
                count =
                    std::max(count, bars->count() ? static_cast<int>(bars->barSets().first()->count()) : 0);
        return count;
    }
};

constexpr int kGanri = 3, kTeiki = 6, kHukuri = 7, kSeireki = 12;

// The grid menu's item follows the last calculation: enabled for a money
// mode with periods, disabled before any calculation, after clear and for the
// era table.
TEST_F(ChartWindowTest, MenuItemEnabledOnlyAfterAMoneyCalculation)
{
    QAction *item = menu().chartAction();
    EXPECT_EQ(item->text(), QStringLiteral("グラフ(&G)..."));
    const auto enabled = [&] {
        EXPECT_EQ(item->isEnabled(), launcher().available());
        return item->isEnabled();
    };
    EXPECT_FALSE(enabled()) << "before any calculation";
    calculate(kGanri, 1000000, 3, 10);
    EXPECT_TRUE(enabled());
    click(button("BitBtn4"));
    EXPECT_FALSE(enabled()) << "after clear";
    calculate(kSeireki, 0, 0, 0);
    EXPECT_FALSE(enabled()) << "era table";
    calculate(kHukuri, 1000000, 3, 5);
    EXPECT_TRUE(enabled());

    item->trigger();
    ASSERT_NE(launcher().chart(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().window()));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("複利計算　グラフ"));
}

TEST_F(ChartWindowTest, OneNonModalWindowTitledWithTheMode)
{
    calculate(kGanri, 1000000, 3, 10);
    ChartWindow &chart = openChart();
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("元利均等　グラフ"));
    EXPECT_FALSE(chart.isModal());
    EXPECT_TRUE(chart.isWindow());
    EXPECT_EQ(chart.parentWidget(), form_.get());
    chart.close();
    launcher().open();
    EXPECT_EQ(&window(), &chart) << "choosing it again shows the same window";
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(form_->findChildren<ChartWindow *>().size(), 1);
}

TEST_F(ChartWindowTest, OpensWhollyOnTheScreenAndEscapeClosesIt)
{
    calculate(kGanri, 1000000, 3, 10);
    ChartWindow &chart = openChart();
    const QRect area = chart.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(chart.frameGeometry()))
        << chart.frameGeometry().x() << "," << chart.frameGeometry().y();
    chart.activateWindow();
    QTest::keyClick(&chart, Qt::Key_Escape);
    EXPECT_FALSE(chart.isVisible());
    // Opened again, it comes back.
    openChart();
    EXPECT_TRUE(chart.isVisible());
}

TEST_F(ChartWindowTest, FollowsEachCalculationAndClear)
{
    calculate(kGanri, 1000000, 3, 10);
    ChartWindow &chart = openChart();
    EXPECT_EQ(barCount(), 10);

    // Every computed month, not only the 100 rows of the grid.
    calculate(kTeiki, 10000, 3, 240, true);
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("定期積み金　グラフ"));
    EXPECT_EQ(barCount(), 240);
    EXPECT_EQ(chart.plan().periodTitle, "期間（月）");

    click(button("BitBtn4"));
    EXPECT_TRUE(chart.chart().series().isEmpty());
    EXPECT_TRUE(chart.noteLabel().isVisible());
    EXPECT_EQ(chart.noteLabel().text().toStdString(), ChartPlanner::kClearedNote);
    EXPECT_FALSE(chart.saveButton().isEnabled());
    EXPECT_FALSE(chart.copyButton().isEnabled());

    calculate(kSeireki, 0, 0, 0);
    EXPECT_EQ(chart.noteLabel().text().toStdString(), ChartPlanner::kSeirekiNote);
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("西暦と元号　グラフ"));

    calculate(kHukuri, 1000000, 3, 5);
    EXPECT_TRUE(chart.view().isVisible());
    EXPECT_EQ(barCount(), 5);
    EXPECT_TRUE(chart.saveButton().isEnabled());
}

// Columns are counted where they start, just above the period axis: runs of
// the first series' colour along one line of the rendered picture.
int columnsOnRender(const QImage &image, const QRectF &plotArea, qreal dpr)
{
    const QColor colour = ChartSceneBuilder::seriesColour(0);
    const int y = static_cast<int>((plotArea.bottom() - 3) * dpr);
    int runs = 0;
    bool inside = false;
    for (int x = static_cast<int>(plotArea.left() * dpr); x < static_cast<int>(plotArea.right() * dpr); ++x) {
        const bool match = QColor(image.pixel(x, y)) == colour;
        runs += match && !inside;
        inside = match;
    }
    return runs;
}

TEST_F(ChartWindowTest, RenderShowsOneColumnPerPeriod)
{
    for (const int periods : {7, 12}) {
        SCOPED_TRACE(periods);
        calculate(kTeiki, 10000, 3, periods);
        ChartWindow &chart = openChart();
        QApplication::processEvents();
        const QImage image = chart.image();
        ASSERT_FALSE(image.isNull());
        // Not blank: the series' colours are there beside the background.
        bool secondSeriesSeen = false;
        for (int y = 0; y < image.height() && !secondSeriesSeen; y += 2)
            for (int x = 0; x < image.width() && !secondSeriesSeen; x += 2)
                secondSeriesSeen = QColor(image.pixel(x, y)) == ChartSceneBuilder::seriesColour(1);
        EXPECT_TRUE(secondSeriesSeen);
        const QRectF plot = chart.chart().plotArea().translated(chart.view().mapFromScene(QPointF(0, 0)));
        EXPECT_EQ(columnsOnRender(image, plot, image.devicePixelRatio()), periods);
    }
}

TEST_F(ChartWindowTest, HoverNamesThePeriodUnderThePointer)
{
    calculate(kGanri, 1000000, 3, 10);
    ChartWindow &chart = openChart();
    QApplication::processEvents();
    const QRectF plot = chart.chart().plotArea();
    const qreal columnWidth = plot.width() / 10;
    // The middle of period 3's column, in view coordinates.
    const QPointF scenePoint =
        chart.chart().mapToScene(QPointF(plot.left() + columnWidth * 2.5, plot.center().y()));
    const QPointF viewPoint = chart.view().mapFromScene(scenePoint);
    // The grid's own texts of row 3 under its headers.
    const QString expected =
        QStringLiteral("3年目\n元本返済額　%1\n利息支払額　%2\n合計支払額　%3\n残元本　%4")
            .arg(cell(1, 3), cell(2, 3), cell(3, 3), cell(4, 3));
    EXPECT_EQ(chart.view().hoverTextAt(viewPoint), expected);
    // Through the usual tooltip request, as the pointer resting there makes it.
    QWidget *viewport = chart.view().viewport();
    QHelpEvent request(QEvent::ToolTip, viewPoint.toPoint(), viewport->mapToGlobal(viewPoint.toPoint()));
    QApplication::sendEvent(viewport, &request);
    EXPECT_EQ(QToolTip::text(), expected);
    EXPECT_TRUE(chart.view().hoverTextAt(QPointF(1, 1)).isEmpty()) << "outside the plot area";
}

TEST_F(ChartWindowTest, SavesPngAndSvgWithASuggestedName)
{
    calculate(kGanri, 30000000, 2, 35);
    ChartWindow &chart = openChart();
    QApplication::processEvents();
    QTemporaryDir out;
    services_.saveAnswer = out.filePath(QStringLiteral("返済グラフ"));
    chart.saveButton().click();
    ASSERT_EQ(services_.saveDialogs.size(), 1u);
    EXPECT_TRUE(services_.saveDialogs[0].suggestedPath.endsWith(
        QStringLiteral("/元利均等_30000000円_2%_35年_グラフ.png")))
        << services_.saveDialogs[0].suggestedPath.toStdString();
    EXPECT_TRUE(services_.saveDialogs[0].filter.contains(QStringLiteral("*.svg")));
    EXPECT_TRUE(services_.messages.empty());

    // The suffix is added to a bare name; the file reads back at the view's size.
    QImageReader reader(out.filePath(QStringLiteral("返済グラフ.png")));
    EXPECT_EQ(reader.format(), "png");
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(saved.size(), chart.view().size() * chart.view().devicePixelRatio());

    services_.saveAnswer = out.filePath(QStringLiteral("graph.svg"));
    chart.saveButton().click();
    QFile svg(out.filePath(QStringLiteral("graph.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray content = svg.readAll();
    EXPECT_TRUE(content.contains("<svg"));
    EXPECT_TRUE(content.contains("</svg>"));
    // The second save opens where the first went.
    EXPECT_TRUE(services_.saveDialogs[1].suggestedPath.startsWith(out.path()));
}

// No to the overwrite question brings the dialog back at the refused name: a
// new name there is saved, Cancel saves nothing; the old file stays as it was.
TEST_F(ChartWindowTest, OverwriteAsksFirstAndNoAsksForAnotherName)
{
    calculate(kHukuri, 1000000, 3, 10);
    ChartWindow &chart = openChart();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("old.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD");
    }
    const auto oldKept = [&path] {
        QFile kept(path);
        return kept.open(QIODevice::ReadOnly) && kept.readAll() == QByteArray("OLD");
    };
    services_.questionAnswer = false;

    services_.saveAnswers = {path, std::nullopt};
    chart.saveButton().click();
    ASSERT_EQ(services_.messagesOf(FakeAppServices::Kind::Question).size(), 1u);
    ASSERT_EQ(services_.saveDialogs.size(), 2u);
    EXPECT_EQ(services_.saveDialogs[1].suggestedPath, QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(oldKept());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.png")});

    services_.saveAnswers = {path, out.filePath(QStringLiteral("new.svg"))};
    chart.saveButton().click();
    EXPECT_EQ(services_.messagesOf(FakeAppServices::Kind::Question).size(), 2u);
    EXPECT_EQ(services_.saveDialogs.size(), 4u);
    EXPECT_TRUE(oldKept());
    QFile svg(out.filePath(QStringLiteral("new.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("</svg>"));
    EXPECT_TRUE(services_.messagesOf(FakeAppServices::Kind::Error).empty());
}

// A write that cannot grow the file (the fault of a full disk) leaves the old
// file whole and names it in an error box.  The save runs in a fresh copy of
// this program whose files may not grow (a forked copy of a program that has
// drawn cannot draw: Qt's drawing threads stay behind).  The copy runs this
// same test, which sees the target in its environment and does the save;
// its exit status is the outcome.
constexpr const char *kFullDiskTarget = "KALVIO_CHART_FULL_DISK_TARGET";

TEST_F(ChartWindowTest, FailedSaveLeavesTheOldFileWhole)
{
    const QString inChild = QString::fromLocal8Bit(qgetenv(kFullDiskTarget));
    if (!inChild.isEmpty()) {
        calculate(kGanri, 1000000, 3, 10);
        ChartWindow &chart = openChart();
        QApplication::processEvents();
        services_.saveAnswer = inChild;
        services_.questionAnswer = true;
        chart.saveButton().click();
        EXPECT_EQ(services_.messagesOf(FakeAppServices::Kind::Question).size(), 1u);
        const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].text.contains(QDir::toNativeSeparators(inChild)))
            << errors[0].text.toStdString();
        return;
    }

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("chart.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD PICTURE");
    }
    const QByteArray target = path.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0 || setenv(kFullDiskTarget, target.constData(), 1) != 0)
            _exit(120);
        char self[] = "/proc/self/exe";
        char filter[] = "--gtest_filter=ChartWindowTest.FailedSaveLeavesTheOldFileWhole";
        char *args[] = {self, filter, nullptr};
        execv(self, args);
        _exit(121);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save in the limited copy did not fail as it should";
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("OLD PICTURE"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST_F(ChartWindowTest, CopiesThePictureToTheClipboard)
{
    calculate(kGanri, 1000000, 3, 10);
    ChartWindow &chart = openChart();
    QApplication::processEvents();
    chart.copyButton().click();
    ASSERT_FALSE(services_.clipboardImage.isNull());
    EXPECT_EQ(services_.clipboardImage.size(), chart.view().size() * chart.view().devicePixelRatio());
}

// Without the chart library beside the program the chart cannot open: an
// error box says so and the program goes on.
using ChartLibraryTest = MainWindowFixture;

TEST_F(ChartLibraryTest, MissingLibraryIsReported)
{
    createShown();
    click(button("Button1"));
    form_->chartLauncher().open();
    EXPECT_EQ(form_->chartLauncher().chart(), nullptr);
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.startsWith(QStringLiteral("グラフの部品 kalvio-chart.so を読み込めません。")))
        << errors[0].text.toStdString();
}

} // namespace
} // namespace kalvio
