// The window on a real X server (run under xvfb-run, without a window
// manager): its outer size, the keyboard focus at start, the grid's header
// row painted after a calculation and the widest dates in the pickers, read
// back from the screen, and what the printer dialog offers for the report.  Leaves the screenshots
// kalvio-window.png and kalvio-dates.png in the working folder.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FakeAppServices.h"
#include "app/widgets/DatePicker.h"
#include "app/platform/QtAppServices.h"
#include "app/grid/ResultGridMenu.h"
#include "app/grid/ResultGridView.h"
#include "app/window/MainWindow.h"
#include "controls/NValEdit.h"
#include "platform_dialog_closer.h"

namespace kalvio {
namespace {

// Pixels clearly darker than the button face inside the header row's
// sections, away from their frame lines.
int headerInk(const QImage &shot, const QRect &headerRow)
{
    int ink = 0;
    for (int section = 0; section < 4; ++section) {
        const QRect area(headerRow.left() + section * 121 + 3, headerRow.top() + 3, 121 - 7,
                         headerRow.height() - 6);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 110)
                    ++ink;
    }
    return ink;
}

// The columns of `area` holding dark pixels: the extent of drawn text.
std::vector<int> inkColumns(const QImage &image, const QRect &area)
{
    std::vector<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The same text drawn freely in the picker's font: what a whole date looks like.
std::vector<int> wholeTextInk(const QFont &font, const QString &text)
{
    QImage image(300, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 25, text);
    painter.end();
    return inkColumns(image, image.rect());
}

TEST(WindowOnX, OuterSizeAndHeaderRowAfterACalculation)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run this under xvfb-run";
    QTemporaryDir dir;
    FakeAppServices services;
    MainWindow form(services, dir.filePath(QStringLiteral("kalvio")));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.activationDone(); }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(form.frameGeometry().size(), QSize(MainWindow::kOuterWidth, MainWindow::kOuterHeight));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kalvio\u3000v1.9"));
    // No window manager hands out the focus here: the window takes it itself.
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.isActiveWindow(); }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<NValEdit *>(QStringLiteral("NValEdit1")));

    auto *grid = form.findChild<ResultGridView *>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    const QRect headerRow(grid->horizontalHeader()->mapTo(&form, QPoint(0, 0)),
                          QSize(4 * 121, grid->horizontalHeader()->height()));
    QScreen *screen = form.screen();
    const QImage before = screen->grabWindow(form.winId()).toImage();
    ASSERT_EQ(before.size(), form.size() * before.devicePixelRatio());
    EXPECT_LT(headerInk(before, headerRow), 5);

    const char *keys[] = {"1000000", "3", "10"};
    for (int n = 1; n <= 3; ++n) {
        auto *edit = form.findChild<NValEdit *>(QStringLiteral("NValEdit%1").arg(n));
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QString::fromLatin1(keys[n - 1]));
    }
    auto *calculate = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_TRUE(services.messages.empty());

    const QImage after = screen->grabWindow(form.winId()).toImage();
    after.save(QStringLiteral("kalvio-window.png"));
    EXPECT_GT(headerInk(after, headerRow), 100);
}

TEST(WindowOnX, TheWidestDatesShowWholeInThePickers)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run this under xvfb-run";
    QTemporaryDir dir;
    FakeAppServices services;
    MainWindow form(services, dir.filePath(QStringLiteral("kalvio")));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.activationDone(); }, 5000));
    auto *picker = form.findChild<DatePicker *>(QStringLiteral("DateTimePicker1"));
    auto *other = form.findChild<DatePicker *>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(picker && other);
    ASSERT_EQ(picker->size(), QSize(87, 20));
    // The text may use the field up to the drop-down arrow, which starts
    // where the line edit ends.
    const QLineEdit *field = picker->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    const QRect fieldArea(field->mapTo(&form, QPoint(0, 0)), field->size());
    QScreen *screen = form.screen();

    const auto checkShownWhole = [&](const QString &text, const char *when) {
        QTest::qWait(100);
        const QImage shot = screen->grabWindow(form.winId()).toImage();
        shot.save(QStringLiteral("kalvio-dates.png"));
        const std::vector<int> shown = inkColumns(shot, fieldArea.adjusted(0, 1, 0, -1));
        const std::vector<int> whole = wholeTextInk(picker->font(), text);
        ASSERT_FALSE(shown.empty()) << when;
        ASSERT_FALSE(whole.empty());
        // Every column of ink is there, from the first character to the last.
        EXPECT_NEAR(double(shown.size()), double(whole.size()), 1.0) << qPrintable(text) << " " << when;
        EXPECT_NEAR(double(shown.back() - shown.front()), double(whole.back() - whole.front()), 1.0)
            << qPrintable(text) << " " << when;
        EXPECT_LE(shown.front() - fieldArea.left(), 4) << qPrintable(text) << " " << when << ": scrolled";
    };

    for (const QDate &date :
         {QDate(2026, 12, 12), QDate(2026, 8, 8), QDate(2026, 12, 28), QDate(2000, 8, 28)}) {
        picker->setDate(date);
        checkShownWhole(picker->text(), "as set");
    }
    // The day typed from the keyboard, then the focus leaves: nothing stays scrolled.
    picker->setDate(QDate(2026, 12, 1));
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClicks(picker, QStringLiteral("28"));
    QTest::keyClick(picker, Qt::Key_Tab);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(picker->date(), QDate(2026, 12, 28));
    checkShownWhole(QStringLiteral("2026/12/28"), "after typing the day");
}

// Qt names the file it offers for printing to PDF after the document only on
// X, so the offered name is checked here, in the real dialog.
TEST(WindowOnX, PrinterDialogOffersTheReportsPagesAndTheWholeNameOfTheCalculation)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run this under xvfb-run";
    QTemporaryDir dir;
    QtAppServices services;
    MainWindow form(services, dir.filePath(QStringLiteral("kalvio")));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.activationDone(); }, 5000));
    for (const char *radio : {"RadioButton2", "RadioButton3"}) // months, equal instalments
        QTest::mouseClick(form.findChild<QRadioButton *>(QLatin1String(radio)), Qt::LeftButton, {},
                          QPoint(6, 6));
    const char *keys[] = {"30000000", "1.5", "420"};
    for (int n = 1; n <= 3; ++n)
        QTest::keyClicks(form.findChild<NValEdit *>(QStringLiteral("NValEdit%1").arg(n)),
                         QString::fromLatin1(keys[n - 1]));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QTest::qWait(200);

    QString offered;
    std::vector<int> lastPages;
    bool found = false;
    test::closeNextDialog<QPrintDialog>(
        [&](QPrintDialog &dialog) {
            found = true;
            if (const auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
                offered = file->text();
            for (const char *name : {"from", "to"})
                if (const auto *spin = dialog.findChild<QSpinBox *>(QLatin1String(name)))
                    lastPages.push_back(spin->maximum());
        },
        [](QPrintDialog &dialog) { dialog.reject(); });
    form.findChild<ResultGridMenu *>()->printAction()->trigger();
    ASSERT_TRUE(found);
    EXPECT_EQ(QFileInfo(offered).fileName().toStdString(), "元利均等_30000000円_1.5%_420か月.pdf");
    EXPECT_EQ(lastPages, (std::vector<int>{9, 9}));
}

} // namespace
} // namespace kalvio
