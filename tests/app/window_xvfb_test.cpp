// The window on a real X server (run under xvfb-run, without a window
// manager): its outer size, the keyboard focus at start, the grid's header
// row painted after a calculation and the widest dates in the pickers, read
// back from the screen, a total cut with its ellipsis, the months caption on
// a dark scheme, and what the printer dialog offers for the report.  Leaves
// the screenshots kalvio-window.png, kalvio-dates.png, kalvio-cut-total.png
// and kalvio-dark.png in the working folder.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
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

#include <cstdlib>
#include <vector>

#include "DialogCloser.h"
#include "FakeAppServices.h"
#include "app/grid/ResultGridMenu.h"
#include "app/grid/ResultGridView.h"
#include "app/platform/QtAppServices.h"
#include "app/widgets/DatePicker.h"
#include "app/widgets/ReadableColour.h"
#include "app/window/MainWindow.h"
#include "controls/NValEdit.h"
#include "controls/NValLabel.h"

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
    const QSize outer(MainWindow::kOuterWidth, MainWindow::kOuterHeight);
    // The frame geometry is known once the X server has answered.
    QTest::qWaitFor([&form, outer] { return form.frameGeometry().size() == outer; }, 5000);
    EXPECT_EQ(form.frameGeometry().size(), outer);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kalvio\u3000v1.9"));
    // No window manager hands out the focus here: the window takes it itself.
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.isActiveWindow(); }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<NValEdit *>(QStringLiteral("NValEdit1")));

    auto *grid = form.findChild<ResultGridView *>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    const QRect headerRow(grid->horizontalHeader()->mapTo(&form, QPoint(0, 0)),
                          QSize(4 * 121, grid->horizontalHeader()->height()));
    QScreen *screen = form.screen();
    const auto grabWindow = [screen, &form] { return screen->grabWindow(form.winId()).toImage(); };
    const QImage before = grabWindow();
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
    EXPECT_TRUE(services.messages.empty());

    // Until the repainted header row has reached the screen.
    QImage after;
    QTest::qWaitFor(
        [&] {
            after = grabWindow();
            return headerInk(after, headerRow) > 100;
        },
        5000);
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
        const std::vector<int> whole = wholeTextInk(picker->font(), text);
        ASSERT_FALSE(whole.empty());
        // Until the screen shows as many columns of ink as the whole text
        // has: the picker's repaint has arrived (or never will).
        QImage shot;
        std::vector<int> shown;
        QTest::qWaitFor(
            [&] {
                shot = screen->grabWindow(form.winId()).toImage();
                shown = inkColumns(shot, fieldArea.adjusted(0, 1, 0, -1));
                return std::abs(int(shown.size()) - int(whole.size())) <= 1;
            },
            2000);
        shot.save(QStringLiteral("kalvio-dates.png"));
        ASSERT_FALSE(shown.empty()) << when;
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
    auto *menu = form.findChild<ResultGridMenu *>();
    ASSERT_NE(menu, nullptr);
    // The report can be printed once the calculation has put its schedule in place.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->printAction()->isEnabled(); }, 5000));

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
    menu->printAction()->trigger();
    ASSERT_TRUE(found);
    EXPECT_EQ(QFileInfo(offered).fileName().toStdString(), "元利均等_30000000円_1.5%_420か月.pdf");
    EXPECT_EQ(lastPages, (std::vector<int>{9, 9}));
}

// A total too wide for its label, on the screen: the ellipsis and the digits
// that fit are all there (none of them half cut at the frame).
TEST(WindowOnX, AWideTotalShowsItsEllipsisWhole)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run this under xvfb-run";
    QTemporaryDir dir;
    FakeAppServices services;
    MainWindow form(services, dir.filePath(QStringLiteral("kalvio")));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.activationDone(); }, 5000));
    for (const char *radio : {"RadioButton2", "RadioButton3"}) // months, equal instalments
        QTest::mouseClick(form.findChild<QRadioButton *>(QLatin1String(radio)), Qt::LeftButton, {},
                          QPoint(6, 6));
    const char *keys[] = {"999999999999", "1.5", "420"};
    for (int n = 1; n <= 3; ++n)
        QTest::keyClicks(form.findChild<NValEdit *>(QStringLiteral("NValEdit%1").arg(n)),
                         QString::fromLatin1(keys[n - 1]));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);

    NValLabel *wide = nullptr;
    for (int n = 1; n <= 5 && !wide; ++n) {
        auto *label = form.findChild<NValLabel *>(QStringLiteral("NValLabel%1").arg(n));
        if (label && label->displayText() == QStringLiteral("1,285,974,646,758"))
            wide = label;
    }
    ASSERT_NE(wide, nullptr);
    const QString drawn = wide->fittedText();
    ASSERT_TRUE(drawn.startsWith(QChar(0x2026))) << drawn.toStdString();
    const std::vector<int> whole = wholeTextInk(wide->font(), drawn);
    const QRect area(wide->mapTo(&form, wide->textRect().topLeft()), wide->textRect().size());
    QScreen *screen = form.screen();
    QImage shot;
    std::vector<int> shown;
    QTest::qWaitFor(
        [&] {
            shot = screen->grabWindow(form.winId()).toImage();
            shown = inkColumns(shot, area.adjusted(0, 1, 0, -1));
            return std::abs(int(shown.size()) - int(whole.size())) <= 1;
        },
        5000);
    shot.save(QStringLiteral("kalvio-cut-total.png"));
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(double(shown.size()), double(whole.size()), 1.0);
    EXPECT_NEAR(double(shown.back() - shown.front()), double(whole.back() - whole.front()), 1.0);
    EXPECT_GT(shown.front(), area.left());
}

// Under a dark colour scheme the red months caption is lightened enough to
// read: the text's pixels on the screen against the window behind them.
TEST(WindowOnX, TheMonthsCaptionIsReadableOnADarkScheme)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run this under xvfb-run";
    const QPalette light = QApplication::palette();
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    QApplication::setPalette(dark);
    {
        QTemporaryDir dir;
        FakeAppServices services;
        MainWindow form(services, dir.filePath(QStringLiteral("kalvio")));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitFor([&form] { return form.activationDone(); }, 5000));
        QTest::mouseClick(form.findChild<QRadioButton *>(QStringLiteral("RadioButton2")), Qt::LeftButton, {},
                          QPoint(6, 6));
        auto *caption = form.findChild<QLabel *>(QStringLiteral("Label4"));
        ASSERT_TRUE(caption && caption->isVisible());
        const QRect area(caption->mapTo(&form, QPoint(0, 0)), caption->size());
        QImage shot;
        QColor text;
        QTest::qWaitFor(
            [&] {
                shot = form.screen()->grabWindow(form.winId()).toImage();
                // The reddest pixel of the caption is its text.
                int best = -1;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const QColor c = shot.pixelColor(x, y);
                        if (c.red() - c.green() > best) {
                            best = c.red() - c.green();
                            text = c;
                        }
                    }
                return best > 60;
            },
            5000);
        shot.save(QStringLiteral("kalvio-dark.png"));
        const QColor behind = shot.pixelColor(area.topLeft() + QPoint(0, area.height() - 1));
        EXPECT_GE(ReadableColour::contrast(caption->palette().color(QPalette::WindowText), behind), 4.5);
        EXPECT_GT(text.red(), text.green() + 60);
        EXPECT_GE(ReadableColour::contrast(text, behind), 3.0) << "antialiased text against the window";
    }
    QApplication::setPalette(light);
}

} // namespace
} // namespace kalvio
