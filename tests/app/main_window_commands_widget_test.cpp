// The day count, print, help and about commands, and the handlers' error display.
#include "MainWindowFixture.h"

#include <QCalendarWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleOptionSpinBox>

namespace kalvio {
namespace {

class CommandTest : public MainWindowFixture {
protected:
    // Opens a picker's calendar the way a user does: a click on its arrow.
    QWidget *openCalendar(DatePicker *target)
    {
        // The point six pixels in from the right edge, at half height, is where the drop-down
        // arrow sits, so the click opens the calendar rather than selecting a date section.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 6, target->height() / 2));
        QWidget *popup = target->calendarPopup();
        EXPECT_NE(popup, nullptr);
        // The popup must be the calendar widget's own top-level window, so later key presses and
        // visibility checks reach the calendar itself.
        EXPECT_EQ(popup, target->calendarWidget()->window());
        // The popup comes up through the event loop, so the wait allows up to three seconds before
        // the pointer is handed back.
        EXPECT_TRUE(QTest::qWaitFor([popup] { return popup && popup->isVisible(); }, 3000));
        return popup;
    }

    std::vector<FakeAppServices::Message> plainMessages() const
    {
        // Only plain messages are counted, so information or error boxes from other commands do
        // not upset the size checks.
        return services_.messagesOf(FakeAppServices::Kind::Plain);
    }
};

// One day-count case: the dates set in the two pickers and the exact message expected, where the
// count is the second date minus the first in days.
struct DayCase {
    QDate first;
    QDate second;
    const char *message;
};

class DayCountTest : public CommandTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCountTest, ClosingTheSecondCalendarWithEscapeShowsTheCount)
{
    createShown();
    picker(1)->setDate(GetParam().first);
    picker(2)->setDate(GetParam().second);
    QWidget *popup = openCalendar(picker(2));
    // Escape goes to whichever widget has focus inside the popup; when nothing has focus, the
    // popup itself takes the key.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, 3000));

    const auto shown = plainMessages();
    // Closing with Escape must still give exactly one count, for the dates already set, since no
    // date was picked.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Kalvio"));
    EXPECT_EQ(shown[0].text, QString::fromUtf8(GetParam().message));
    // Opening and closing the calendar must change neither picker's date.
    EXPECT_EQ(picker(1)->date(), GetParam().first);
    EXPECT_EQ(picker(2)->date(), GetParam().second);
}

// Worked counts: 1 January to 1 March 2024 is 31 January days plus 29 for the leap February, 60;
// equal dates give 0; a first date after the second gives a negative count, 4 March to 1 March
// being -3; 2023 is not a leap year, so its whole year is 365.
INSTANTIATE_TEST_SUITE_P(Examples, DayCountTest,
                         ::testing::Values(DayCase{QDate(2024, 1, 1), QDate(2024, 3, 1), "日数は60日です"},
                                           DayCase{QDate(2024, 3, 1), QDate(2024, 3, 1), "日数は0日です"},
                                           DayCase{QDate(2024, 3, 4), QDate(2024, 3, 1), "日数は-3日です"},
                                           DayCase{QDate(2023, 1, 1), QDate(2024, 1, 1), "日数は365日です"}));

TEST_F(CommandTest, PickingADateCountsWithThePickedDate)
{
    createShown();
    picker(1)->setDate(QDate(2024, 1, 1));
    picker(2)->setDate(QDate(2024, 1, 10));
    openCalendar(picker(2));
    QCalendarWidget *calendar = picker(2)->calendarWidget();
    QWidget *cells = QApplication::focusWidget();
    ASSERT_NE(cells, nullptr);
    ASSERT_TRUE(calendar->isAncestorOf(cells));
    // Right moves the calendar's current day from 10 to 11 January and Return picks it, so the
    // count is 11 minus 1, that is 10 days.
    QTest::keyClick(cells, Qt::Key_Right);
    QTest::keyClick(cells, Qt::Key_Return);
    // The popup is fetched again inside the wait because this test keeps no pointer to it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !picker(2)->calendarPopup()->isVisible(); }, 3000));

    EXPECT_EQ(picker(2)->date(), QDate(2024, 1, 11));
    const auto shown = plainMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("日数は10日です"));
}

TEST_F(CommandTest, TheFirstPickerAndTypedDatesShowNothing)
{
    createShown();
    QWidget *popup = openCalendar(picker(1));
    // Closing the first picker's calendar must show nothing; only the second picker's calendar
    // gives a count.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, 3000));
    picker(2)->setFocus();
    // Up steps the focused date section, a typed change, and this must not produce a count either.
    QTest::keyClick(picker(2), Qt::Key_Up);
    EXPECT_TRUE(services_.messages.empty());
    // The pickers show year, month and day with zero padding, as the 2026/12/11 text confirms.
    EXPECT_EQ(picker(1)->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    picker(1)->setDate(QDate(2026, 12, 11));
    EXPECT_EQ(picker(1)->text(), QStringLiteral("2026/12/11"));
}

TEST_F(CommandTest, DayCountAndAboutBoxLeaveModeUnitAndDatesAlone)
{
    createShown();
    // Radio 7 selects the "hukuri" mode, the state the later checks expect to survive both
    // commands.
    click(radio(7));
    picker(1)->setDate(QDate(2024, 1, 1));
    picker(2)->setDate(QDate(2024, 3, 1));
    QWidget *popup = openCalendar(picker(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, 3000));
    click(button("BitBtn3"));
    // Two messages: the day count and the about box.
    EXPECT_EQ(services_.messages.size(), 2u);
    EXPECT_EQ(form_->selectedMode().cliWord, "hukuri");
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
    EXPECT_EQ(picker(1)->date(), QDate(2024, 1, 1));
    EXPECT_EQ(picker(2)->date(), QDate(2024, 3, 1));
}

TEST_F(CommandTest, AboutNamesProgramVersionAndContactsButNoPerson)
{
    createShown();
    click(button("BitBtn3"));
    ASSERT_EQ(services_.messages.size(), 1u);
    const auto &about = services_.messages[0];
    EXPECT_EQ(about.kind, FakeAppServices::Kind::Information);
    EXPECT_EQ(about.parent, form_.get());
    // Each part is checked on its own, so a failure names the part that is missing.
    for (const char *part : {"Kalvio", "v1.9", "kalvio@kalvio.jp", "https://kalvio.jp/"})
        EXPECT_TRUE(about.text.contains(QString::fromUtf8(part))) << part;
    // The contact details in the order e-mail, author, home page; the author is the project.
    const qsizetype mail = about.text.indexOf(QStringLiteral("kalvio@kalvio.jp"));
    const qsizetype author = about.text.indexOf(QStringLiteral("作者: Kalvio プロジェクト"));
    const qsizetype home = about.text.indexOf(QStringLiteral("https://kalvio.jp/"));
    // indexOf gives -1 for a missing part, which would make these order checks misleading; the
    // loop above catches that case first.
    EXPECT_LT(mail, author);
    EXPECT_LT(author, home);
}

TEST_F(CommandTest, HelpOpensTheBareDocumentNameAtItsContentsOnEveryPress)
{
    createShown();
    // Pressed twice to show that every press makes its own help call with the same arguments, not
    // only the first.
    click(button("BitBtn1"));
    click(button("BitBtn1"));
    ASSERT_EQ(services_.helpCalls.size(), 2u);
    for (const auto &call : services_.helpCalls) {
        EXPECT_EQ(call.parent, form_.get());
        EXPECT_EQ(call.fileName, QStringLiteral("kalvio.hlp"));
        EXPECT_EQ(call.command, QStringLiteral("contents()"));
    }
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(CommandTest, PrintWritesOnePageAfterTheDialog)
{
    // The page count is read with the external pdfinfo tool, so the test is skipped where that
    // tool cannot be found.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed, so the page count cannot be read";
    createShown();
    // A calculation first fills the window, and its messages are then cleared so only the print's
    // own messages are checked.
    typeInto(edit(1), QStringLiteral("500"));
    click(button("Button1"));
    services_.messages.clear();
    // Setting pdfPath makes the print go to a PDF file in the test's temporary directory.
    services_.pdfPath = dir_.filePath(QStringLiteral("window.pdf"));
    click(button("BitBtn2"));
    EXPECT_EQ(services_.printerSetupCalls, 1);
    EXPECT_TRUE(services_.messages.empty());
    ASSERT_TRUE(QFile::exists(services_.pdfPath));

    QProcess info;
    info.start(pdfinfo, {services_.pdfPath});
    // pdfinfo gets up to thirty seconds; its output must have a "Pages:" line reading exactly 1.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << output.toStdString();
}

TEST_F(CommandTest, PrintTellsTheDialogOfItsOnePage)
{
    createShown();
    // The dialog is cancelled, yet the page count handed to it is still recorded, and it must be
    // exactly one.
    services_.printerSetupResult = false;
    click(button("BitBtn2"));
    EXPECT_EQ(services_.printerSetupPageCounts, std::vector<int>{1});
}

TEST_F(CommandTest, CancelledPrinterDialogPrintsNothing)
{
    createShown();
    services_.printerSetupResult = false;
    services_.pdfPath = dir_.filePath(QStringLiteral("cancelled.pdf"));
    click(button("BitBtn2"));
    EXPECT_EQ(services_.printerSetupCalls, 1);
    // A cancelled dialog must stop before any file is written.
    EXPECT_FALSE(QFile::exists(services_.pdfPath));
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(CommandTest, APrintingFailureIsShownAndTheWindowGoesOn)
{
    createShown();
    // A folder that does not exist makes writing the PDF fail; this must come out as exactly one
    // error message with the usual caption and a non-empty text.
    services_.pdfPath = dir_.filePath(QStringLiteral("no such folder/window.pdf"));
    click(button("BitBtn2"));
    const auto errors = services_.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, QStringLiteral("Kalvio"));
    EXPECT_FALSE(errors[0].text.isEmpty());
    EXPECT_TRUE(form_->isVisible());

    // After the failure, the window must still calculate as usual.
    services_.messages.clear();
    click(button("Button1"));
    EXPECT_EQ(total(1)->text(), QStringLiteral("10"));
}

} // namespace
} // namespace kalvio
