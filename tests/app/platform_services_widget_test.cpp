// The real desktop services: each message box is found while it is open,
// read and closed by a timer, so nothing blocks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "DialogCloser.h"
#include "app/platform/QtAppServices.h"

using kalvio::QtAppServices;
using kalvio::test::closeNextDialog;

namespace {

// What a modal box looked like while it was open.
struct SeenBox {
    // Only the read callback sets this, so it stays false when no box appeared.
    bool found = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool okButton = false;
    bool modal = false;
    // The frame's centre includes the title bar, which matches how a window is placed on the
    // screen.
    QPoint centre;
    int width = 0;
};

// show makes one service call; caption, text and icon are what the open box must display.
struct BoxCase {
    const char *name;
    std::function<void(QtAppServices &, QWidget *)> show;
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

const BoxCase kBoxCases[] = {
    {"information",
     [](QtAppServices &s, QWidget *p) {
         s.information(
             p, QStringLiteral("金額の入力がないためダミーの数字を入れました。入力し直してください。"));
     },
     QStringLiteral("情報"),
     QStringLiteral("金額の入力がないためダミーの数字を入れました。入力し直してください。"),
     QMessageBox::Information},
    {"plain",
     [](QtAppServices &s, QWidget *p) {
         s.plainMessage(p, QStringLiteral("Kalvio"), QStringLiteral("日数は60日です"));
     },
     QStringLiteral("Kalvio"), QStringLiteral("日数は60日です"), QMessageBox::NoIcon},
    {"error",
     [](QtAppServices &s, QWidget *p) {
         // Markup in the text must come back character for character from box.text().
         s.errorMessage(p, QStringLiteral("Kalvio"), QStringLiteral("<b>not markup</b>"));
     },
     QStringLiteral("Kalvio"), QStringLiteral("<b>not markup</b>"), QMessageBox::Critical},
};

// gtest uses this to print each case by its name.
void PrintTo(const BoxCase &c, std::ostream *out)
{
    *out << c.name;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsAModalBoxWithOneOkButtonCentredOnTheScreen)
{
    const BoxCase &c = GetParam();
    // A parent away from the centre, so a box centred on it would show.
    QWidget parent;
    // The parent's centre at (110, 70) lies far from the screen's centre, so a box centred on its
    // parent would fail the check below.
    parent.setGeometry(10, 10, 200, 120);
    parent.show();

    SeenBox seen;
    // The closer is armed before the call that opens the box, because that call only returns after
    // the box is closed.
    closeNextDialog<QMessageBox>(
        [&seen](QMessageBox &box) {
            seen.found = true;
            seen.caption = box.windowTitle();
            seen.text = box.text();
            seen.icon = box.icon();
            seen.buttons = int(box.buttons().size());
            seen.okButton = box.button(QMessageBox::Ok) != nullptr;
            seen.modal = box.isModal();
            seen.centre = box.frameGeometry().center();
            seen.width = box.width();
        },
        [](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
    QtAppServices services;
    c.show(services, &parent);

    // If the box never appeared, every other field still holds its default, so the test stops
    // here.
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, c.caption);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.okButton);
    EXPECT_TRUE(seen.modal);
    // Room for the whole caption in a bold title beside the frame's icon and
    // three buttons, however short the text.
    QFont title = QApplication::font();
    title.setBold(true);
    // For example, a caption 100 px wide in the bold font needs a box at least 180 px wide.
    EXPECT_GE(seen.width, QFontMetrics(title).horizontalAdvance(c.caption) + 4 * 20) << seen.width;
    // availableGeometry leaves out taskbars and docks, so "centred" means centred in the usable
    // part of the parent's screen.
    const QPoint screenCentre = parent.screen()->availableGeometry().center();
    // The sum of the x and y offsets may be at most 4 px to absorb rounding; an offset of (3, 1)
    // still passes.
    EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 4)
        << seen.centre.x() << "," << seen.centre.y() << " vs " << screenCentre.x() << "," << screenCentre.y();
}

// The name generator gives each instance a readable name such as "information" in place of an
// index.
INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(MessageBoxTest, CtrlCCopiesTheCaptionTextAndButton)
{
    const BoxCase &c = GetParam();
    // Clearing first means leftover clipboard text cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    closeNextDialog<QMessageBox>(
        [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier); },
        [](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
    QtAppServices services;
    c.show(services, nullptr);
    const QString copied = QGuiApplication::clipboard()->text();
    const QString rule = QStringLiteral("---------------------------\n");
    // The copy has to start with a rule, the caption, a rule, the text and another rule, then list
    // the buttons and end with a rule.
    EXPECT_TRUE(
        copied.startsWith(rule + c.caption + QLatin1Char('\n') + rule + c.text + QLatin1Char('\n') + rule))
        << copied.toStdString();
    EXPECT_TRUE(copied.endsWith(rule)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("OK"))) << copied.toStdString();
}

TEST(MessageBoxWithoutParentTest, InformationBoxOpensWithoutAParent)
{
    bool found = false;
    closeNextDialog<QMessageBox>([&found](QMessageBox &) { found = true; },
                                 [](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
    QtAppServices services;
    // The caption contains a full-width space; the test only checks that a box opens with no
    // parent.
    services.information(nullptr, QStringLiteral("Kalvio　v1.9"));
    EXPECT_TRUE(found);
}

TEST(PrinterSetupTest, TellsWhetherTheDialogWasAccepted)
{
    struct Case {
        bool accept;
    };
    // Both ways of closing are tried in turn, so a result that never changes would fail one of
    // them.
    for (const Case c : {Case{false}, Case{true}}) {
        QWidget parent;
        parent.show();
        QPrinter printer;
        bool found = false;
        closeNextDialog<QPrintDialog>([&found](QPrintDialog &) { found = true; },
                                      [accept = c.accept](QPrintDialog &dialog) {
                                          if (accept)
                                              dialog.done(QDialog::Accepted);
                                          else
                                              dialog.reject();
                                      });
        QtAppServices services;
        // printerSetup's result must follow how the dialog was closed; 9 is the document's page
        // count.
        EXPECT_EQ(services.printerSetup(&parent, printer, 9), c.accept);
        EXPECT_TRUE(found);
    }
}

// The dialog's page range offers exactly the document's pages.
TEST(PrinterSetupTest, PageRangeIsBoundedToTheDocumentsPages)
{
    struct Case {
        int pageCount;
        int last; // the largest page the range's spin boxes take
    };
    // A page count of 0 still gives a range of 1 to 1, so the range never becomes empty.
    for (const Case c : {Case{9, 9}, Case{1, 1}, Case{0, 1}}) {
        QWidget parent;
        parent.show();
        QPrinter printer;
        int minPage = -1;
        int maxPage = -1;
        std::vector<std::pair<int, int>> spinRanges;
        closeNextDialog<QPrintDialog>(
            [&](QPrintDialog &dialog) {
                minPage = dialog.minPage();
                maxPage = dialog.maxPage();
                // The spin boxes are looked up by object name; if one is not found, spinRanges
                // stays short and the comparison below fails.
                for (const char *name : {"from", "to"})
                    if (const auto *spin = dialog.findChild<QSpinBox *>(QLatin1String(name)))
                        spinRanges.emplace_back(spin->minimum(), spin->maximum());
            },
            [](QPrintDialog &dialog) { dialog.reject(); });
        QtAppServices services;
        services.printerSetup(&parent, printer, c.pageCount);
        EXPECT_EQ(minPage, 1) << c.pageCount;
        EXPECT_EQ(maxPage, c.last) << c.pageCount;
        EXPECT_EQ(spinRanges, (std::vector<std::pair<int, int>>{{1, c.last}, {1, c.last}})) << c.pageCount;
    }
}

TEST(ControlServicesTest, ClipboardRoundTripsPlainText)
{
    QtAppServices services;
    // A tab, full-width spaces and a trailing CR LF must survive the round trip unchanged.
    services.setClipboardText(QStringLiteral("年\t　　元本返済額\t\r\n"));
    EXPECT_EQ(services.clipboardText(), std::optional<QString>(QStringLiteral("年\t　　元本返済額\t\r\n")));
    // beep has no observable result here; it is only called.
    services.beep();
}

} // namespace
