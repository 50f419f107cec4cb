// Windows open on a screen: the stored position of the main window moved so
// that the whole frame is on the nearest screen and written back unchanged
// unless the window was moved; a second window on the same settings offset
// from the first; the rule itself on screens side by side; and the signal
// colours kept readable under a dark colour scheme.
#include "MainWindowFixture.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>

#include "app/widgets/ReadableColour.h"
#include "app/widgets/ScreenPlacement.h"

namespace kalvio {
namespace {

// A frame, the available areas of the screens, and the top-left that the rule must give for it.
struct Placement {
    const char *name;
    QRect frame;
    QList<QRect> areas;
    QPoint expected;
};

class ScreenPlacementRule : public ::testing::TestWithParam<Placement> {};

TEST_P(ScreenPlacementRule, MovesTheFrameWhollyOntoTheNearestScreen)
{
    const Placement &p = GetParam();
    // nearestArea picks the screen the frame belongs to, and fitted moves the frame's top-left
    // until the whole frame lies in that area.
    const QPoint at = ScreenPlacement::fitted(p.frame, ScreenPlacement::nearestArea(p.frame, p.areas));
    EXPECT_EQ(at, p.expected);
}

const QRect kSmall(0, 0, 1600, 1200);
const QRect kRightOfSmall(1600, 0, 1920, 1080);

// Worked numbers: on the 1600x1200 screen a 650x430 frame at (2500, 1500) goes to (1600-650,
// 1200-430) = (950, 770). A frame at x 1500 has 100 px on the left screen and 550 on the right, so
// it goes right, to x 1600. Below the right screen, x 3000+650 passes 3520, giving 3520-650 =
// 2870, and y becomes 1080-430 = 650. A frame larger than the screen is pinned at its top-left,
// and with no screen the frame stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenPlacementRule,
    ::testing::Values(
        Placement{"Inside", QRect(100, 100, 650, 430), {kSmall}, QPoint(100, 100)},
        Placement{"SliverAtTheCorner", QRect(2500, 1500, 650, 430), {kSmall}, QPoint(950, 770)},
        Placement{"AboveAndLeft", QRect(-300, -40, 650, 430), {kSmall}, QPoint(0, 0)},
        Placement{
            "OnTheSecondScreen", QRect(2500, 100, 650, 430), {kSmall, kRightOfSmall}, QPoint(2500, 100)},
        Placement{"AcrossTheSeamMostlyRight",
                  QRect(1500, 100, 650, 430),
                  {kSmall, kRightOfSmall},
                  QPoint(1600, 100)},
        Placement{
            "BelowTheSecondScreen", QRect(3000, 1500, 650, 430), {kSmall, kRightOfSmall}, QPoint(2870, 650)},
        Placement{"LargerThanTheScreen", QRect(50, 50, 2000, 1500), {kSmall}, QPoint(0, 0)},
        Placement{"NoScreen", QRect(2500, 1500, 650, 430), {}, QPoint(2500, 1500)}),
    [](const auto &info) { return std::string(info.param.name); });

class WindowPlacementTest : public MainWindowFixture {
protected:
    // The primary screen's available geometry, which excludes areas such as panels.
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The whole outer frame at a position, sized by the window's fixed outer size rather than by
    // the widget's own geometry.
    static QRect outer(const QPoint &at)
    {
        return QRect(at, QSize(MainWindow::kOuterWidth, MainWindow::kOuterHeight));
    }
};

TEST_F(WindowPlacementTest, PositionOffTheScreenIsMovedOnAndKeptUntilMoved)
{
    const QRect area = screenArea();
    // Only 63 by 5 pixels of the stored frame would lie on the screen.
    const QPoint stored = area.bottomRight() - QPoint(63, 5);
    writeSettings(
        QStringLiteral("[form]\nform1.top=%1\nform1.left=%2\n").arg(stored.y()).arg(stored.x()).toUtf8());
    createShown();
    EXPECT_TRUE(area.contains(outer(form_->pos()))) << form_->pos().x() << "," << form_->pos().y();

    // Not moved by the user: the stored place stays for the monitor it came from.
    EXPECT_TRUE(form_->close());
    // The window was only shifted to fit, not moved by the user, so closing writes back the stored
    // values as they were.
    const QByteArray kept = readSettings();
    EXPECT_TRUE(kept.contains(QStringLiteral("form1.top=%1").arg(stored.y()).toUtf8())) << kept.constData();
    EXPECT_TRUE(kept.contains(QStringLiteral("form1.left=%1").arg(stored.x()).toUtf8())) << kept.constData();

    // Moved: the new place is stored.
    form_.reset();
    createShown();
    form_->move(area.topLeft() + QPoint(10, 20));
    // Lets the move take effect before the close stores the position.
    QApplication::processEvents();
    EXPECT_TRUE(form_->close());
    const QByteArray moved = readSettings();
    EXPECT_TRUE(moved.contains(QStringLiteral("form1.top=%1").arg(area.top() + 20).toUtf8()))
        << moved.constData();
}

TEST_F(WindowPlacementTest, SecondInstanceOnTheSameSettingsOpensOffset)
{
    writeSettings("[form]\nform1.top=40\nform1.left=30\n");
    // Another live process holds the lock for these settings, as a running
    // kalvio does.
    QProcess other;
    // A running process whose id is not this test's, for the lock to name.
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    const QString lockPath = MainWindow::instanceLockPath(settingsPath());
    {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        // The lock holds the process id, the process name and the host name, one per line.
        lock.write(QByteArray::number(other.processId()) + "\nsleep\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // The lock names a live process on this host, so this window counts as a second instance and
    // opens offset.
    create();
    const QPoint offset = form_->pos() - QPoint(30, 40);
    EXPECT_GT(offset.x(), 0);
    // The offset is diagonal, the same amount right and down.
    EXPECT_EQ(offset.x(), offset.y());
    // The stored place is not the offset one.
    EXPECT_TRUE(form_->close());
    // Closing stores the original left of 30, not the offset one.
    EXPECT_TRUE(readSettings().contains("form1.left=30")) << readSettings().constData();

    // Once that process is gone its lock is stale: the next window opens in place.
    other.kill();
    // Waiting for the end makes sure the process id is gone before the next window reads the lock.
    other.waitForFinished();
    form_.reset();
    create();
    EXPECT_EQ(form_->pos(), QPoint(30, 40));
    // A window replaced by the next one in the same process is no other instance.
    create();
    EXPECT_EQ(form_->pos(), QPoint(30, 40));
    form_.reset();
    // Removes the lock so that no later test sees it.
    QFile::remove(lockPath);
}

// unchanged is true when the designed colour must be kept as it is on that background.
struct ColourCase {
    const char *name;
    QColor designed;
    QColor background;
    bool unchanged;
};

class ReadableColourRule : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ReadableColourRule, KeepsTheDesignedColourOrReachesTheContrast)
{
    const ColourCase &c = GetParam();
    const QColor shown = ReadableColour::on(c.designed, c.background);
    if (c.unchanged) {
        EXPECT_EQ(shown, c.designed);
        return;
    }
    // Otherwise the shown colour must reach the minimum contrast and keep the designed hue.
    EXPECT_GE(ReadableColour::contrast(shown, c.background), ReadableColour::kMinimumContrast);
    // Lightened, hue kept.
    EXPECT_EQ(shown.hue(), c.designed.hue());
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ReadableColourRule,
    ::testing::Values(ColourCase{"BlueOnWhite", Qt::blue, Qt::white, true},
                      ColourCase{"RedOnLightGrey", QColor(255, 0, 0), QColor(0xef, 0xef, 0xef), true},
                      ColourCase{"BlueOnDarkGrey", Qt::blue, QColor(0x2a, 0x2a, 0x2a), false},
                      ColourCase{"RedOnDarkGrey", QColor(255, 0, 0), QColor(0x35, 0x35, 0x35), false},
                      ColourCase{"RedOnBlack", QColor(255, 0, 0), Qt::black, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReadableColourRule, ContrastOfTheExtremes)
{
    EXPECT_NEAR(ReadableColour::contrast(Qt::black, Qt::white), 21.0, 0.01);
    // Both of these pairs fall below the 4.5 the dark-scheme test asks for, so the rule must
    // change them.
    EXPECT_NEAR(ReadableColour::contrast(Qt::blue, QColor(0x2a, 0x2a, 0x2a)), 1.67, 0.01);
    EXPECT_NEAR(ReadableColour::contrast(QColor(255, 0, 0), QColor(0x35, 0x35, 0x35)), 3.07, 0.01);
}

class DarkSchemeTest : public MainWindowFixture {
protected:
    // setPalette is application-wide; restoring the palette keeps the dark scheme from leaking
    // into later tests.
    void TearDown() override { QApplication::setPalette(light_); }
    // Captured when the fixture is built, before the test changes the palette.
    QPalette light_ = QApplication::palette();
};

TEST_F(DarkSchemeTest, MonthsCaptionAndCalendarWeekendsStayReadable)
{
    // The same dark backgrounds as the colour rule cases: 0x35 for the window and buttons, 0x2a
    // for the calendar's base.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    createShown();
    auto *caption = child<QLabel>("Label4");
    const QColor text = caption->palette().color(QPalette::WindowText);
    EXPECT_GE(ReadableColour::contrast(text, form_->palette().color(QPalette::Window)), 4.5);
    // The caption is designed red; after being made readable, red must still be its strongest
    // channel.
    EXPECT_GT(text.red(), text.green());

    picker(1)->openCalendar();
    auto *calendar = picker(1)->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    // The weekend day colours are checked against the calendar's own base colour, the background
    // behind the days.
    const QColor days = calendar->palette().color(QPalette::Base);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor shown = calendar->weekdayTextFormat(day).foreground().color();
        EXPECT_GE(ReadableColour::contrast(shown, days), 4.5) << day;
    }
    // Escape closes the open calendar so that it does not outlive the test.
    QTest::keyClick(calendar, Qt::Key_Escape);
}

TEST_F(DarkSchemeTest, LightSchemeKeepsTheDesignedColours)
{
    createShown();
    // With the light palette the designed colours are kept: a red caption, blue Saturdays and red
    // Sundays.
    EXPECT_EQ(child<QLabel>("Label4")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    picker(1)->openCalendar();
    auto *calendar = picker(1)->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    QTest::keyClick(calendar, Qt::Key_Escape);
}

} // namespace
} // namespace kalvio
