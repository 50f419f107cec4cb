// The main window's start, stored position, start state, activation and close.
#include "MainWindowFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace kalvio {
namespace {

using StartupTest = MainWindowFixture;

// Runs the checks twice: after create() alone, where the window has not been shown, and after
// createShown(), so the default position and start state must hold on both sides of showing.
TEST_F(StartupTest, FirstRunWithoutSettingsFileOpensAt80x80InTheStoredStartState)
{
    // ASSERT stops the test when a settings file is already there, because a stored position would
    // replace the 80,80 default checked below.
    ASSERT_FALSE(QFile::exists(settingsPath()));
    create();
    // Created, not yet activated: the mode and period are the checked buttons'.
    EXPECT_EQ(form_->selectedMode().cliWord, "ganri");
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
    // The point 80,80 is the fallback position; the StoredPosition cases below expect it too
    // whenever the file gives no usable place.
    EXPECT_EQ(form_->pos(), QPoint(80, 80));

    createShown();
    // Showing the window must not move it from the fallback position.
    EXPECT_EQ(form_->pos(), QPoint(80, 80));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Kalvio\u3000v1.9"));
    // frameGeometry() includes the window frame, so 650x430 is the outer size, not the client
    // area.
    EXPECT_EQ(form_->frameGeometry().size(), QSize(650, 430));
    // Equal minimum and maximum sizes fix the window's size, which fits the missing maximize
    // button checked next.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_FALSE(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowSystemMenuHint));

    // The start state is read from the widgets themselves: which buttons are checked, which label
    // shows and the pickers' dates.
    EXPECT_TRUE(radio(1)->isChecked());
    EXPECT_TRUE(radio(3)->isChecked());
    EXPECT_TRUE(child<QLabel>("Label3")->isVisible());
    EXPECT_FALSE(child<QLabel>("Label4")->isVisible());
    EXPECT_EQ(picker(1)->date(), QDate::currentDate());
    EXPECT_EQ(picker(2)->date(), QDate::currentDate());
    EXPECT_EQ(form_->selectedMode().cliWord, "ganri");
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
    // Keyboard focus starts in the first numeric field.
    EXPECT_EQ(QApplication::focusWidget(), edit(1));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(edit(n)->text(), QStringLiteral("0")) << n;
    // Five fields, each 0, separated by '|'.
    EXPECT_EQ(totalsText(), QStringLiteral("0|0|0|0|0"));
    // ASSERT ends the loop at the first row that is not empty, so one bad grid gives one failure
    // rather than one per row.
    for (int row = 0; row < ResultGridModel::kRowCount; ++row)
        ASSERT_EQ(rowText(row), QStringLiteral("||||")) << row;
    // Reading the position writes nothing.
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

// One settings-file content and the position the window must take from it.
struct StoredPosition {
    // Written to the settings file byte for byte, so line endings and stray bytes reach the reader
    // as given.
    const char *content;
    QPoint expected; // left, top
    bool onScreen;   // an off-screen place is moved wholly onto the screen
};

// Adds GoogleTest's parameter interface to the window fixture so each StoredPosition runs through
// the same test body.
class StoredPositionTest : public MainWindowFixture, public ::testing::WithParamInterface<StoredPosition> {};

TEST_P(StoredPositionTest, WindowOpensWhereTheSettingsFileSays)
{
    // Written before create() so the window finds the content when it is built.
    writeSettings(GetParam().content);
    create();
    // Where an off-screen place ends up depends on the machine's screen size, so such cases only
    // check that the whole frame lies within the primary screen's available area.
    if (!GetParam().onScreen) {
        // The frame is built from the window's outer size constants because the window has only
        // been created, not shown.
        const QRect frame(form_->pos(), QSize(MainWindow::kOuterWidth, MainWindow::kOuterHeight));
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(frame));
        return;
    }
    // On-screen cases must match exactly both before and after the window is shown.
    EXPECT_EQ(form_->pos(), GetParam().expected);
    createShown();
    EXPECT_EQ(form_->pos(), GetParam().expected);
}

// CRLF lines with top listed before left read as left 20, top 150; non-numeric values, content
// with no section header and keys under another section all fall back to 80,80; a negative top
// with a left of 5000 is the one off-screen case.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredPositionTest,
    ::testing::Values(StoredPosition{"[form]\r\nform1.top=150\r\nform1.left=20\r\n", QPoint(20, 150), true},
                      StoredPosition{"[form]\nform1.top=abc\nform1.left=12x\n", QPoint(80, 80), true},
                      StoredPosition{"garbage without any section\n\x01\x02\xff\n", QPoint(80, 80), true},
                      StoredPosition{"[other]\nform1.top=5\nform1.left=5\n", QPoint(80, 80), true},
                      StoredPosition{"[form]\nform1.top=-40\nform1.left=5000\n", QPoint(5000, -40), false}));

TEST_F(StartupTest, CloseWritesTopThenLeftOfTheMovedWindow)
{
    createShown();
    // processEvents lets the move take effect before the position is checked and stored.
    form_->move(123, 45);
    QApplication::processEvents();
    ASSERT_EQ(form_->pos(), QPoint(123, 45));
    EXPECT_TRUE(form_->close());

    const QByteArray settings = readSettings();
    // indexOf returns -1 for a missing key, so the two ASSERT_GE lines must pass before the order
    // check, or a missing top at -1 would look as if it came first.
    const qsizetype top = settings.indexOf("form1.top=45");
    const qsizetype left = settings.indexOf("form1.left=123");
    ASSERT_GE(top, 0) << settings.constData();
    ASSERT_GE(left, 0) << settings.constData();
    EXPECT_LT(top, left);
    // The section header must open the file, ahead of both keys.
    EXPECT_TRUE(settings.startsWith("[form]")) << settings.constData();

    // The next run opens there.
    form_.reset();
    // The line above destroyed the window, so this new one reads the position that close() wrote.
    createShown();
    EXPECT_EQ(form_->pos(), QPoint(123, 45));
}

TEST_F(StartupTest, CloseSwallowsAnUnwritableSettingsFile)
{
    // A folder in the settings file's place cannot be written as a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Kalvio.ini")));
    // The folder must exist before the window is shown so that close() meets it in place of the
    // file.
    createShown();
    EXPECT_TRUE(form_->close());
    EXPECT_FALSE(form_->isVisible());
    // The failed write is dropped silently: close still succeeds and the services record no
    // message.
    EXPECT_TRUE(services_.messages.empty());
}

// State changed after the window first appears must survive later activations, so whatever the
// window sets up on activation runs only the first time.
TEST_F(StartupTest, ActivationRunsOnceAndIsNotRerunAfterAnotherWindowWasActive)
{
    createShown();
    click(radio(7));
    // ASSERT makes sure the click took effect, or the final check on the mode would prove nothing.
    ASSERT_EQ(form_->selectedMode().cliWord, "hukuri");
    click(radio(2));
    // The second picker is set nine days after the first so a reset or swap of either value shows
    // in the checks at the end.
    const QDate chosen(2020, 5, 5);
    picker(1)->setDate(chosen);
    picker(2)->setDate(chosen.addDays(9));

    // Another top-level window (as a modal box would be) takes the activation and gives it back.
    QWidget box;
    box.resize(200, 100);
    box.show();
    box.activateWindow();
    // qWaitForWindowActive waits for the window system to report activation; EXPECT lets the test
    // go on if it does not.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    // Activation goes back to the main window explicitly after the box closes.
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // And the about box through the services.
    click(button("BitBtn3"));

    // All four values set before the other windows took activation must be unchanged.
    EXPECT_EQ(form_->selectedMode().cliWord, "hukuri");
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Months);
    EXPECT_EQ(picker(1)->date(), chosen);
    EXPECT_EQ(picker(2)->date(), chosen.addDays(9));
}

TEST_F(StartupTest, TabOrderFollowsTheLayoutWithTheEraModeFirstInItsGroup)
{
    create();
    // The 24 names in the order Tab should visit them; RadioButton12 comes before RadioButton3.
    const char *expected[] = {
        "NValEdit1",     "NValEdit2",    "NValEdit3",       "RadioButton1",    "RadioButton2", "Button1",
        "RadioButton12", "RadioButton3", "RadioButton4",    "RadioButton5",    "RadioButton6", "RadioButton7",
        "RadioButton8",  "RadioButton9", "RadioButton10",   "RadioButton11",   "BitBtn1",      "BitBtn2",
        "BitBtn3",       "BitBtn4",      "DateTimePicker1", "DateTimePicker2", "BitBtn5",      "StringGrid1"};
    QStringList chain;
    QWidget *widget = edit(1);
    // The walk stops after as many named widgets as expected or when the chain ends; a shorter or
    // different order shows up as a mismatch of the joined strings.
    for (std::size_t i = 0; i < std::size(expected) && widget; ++i) {
        chain << widget->objectName();
        // Skip what takes no focus and the inner parts of compound controls.
        do {
            // nextInFocusChain also yields unnamed widgets, Qt's inner widgets named with the qt_
            // prefix and widgets that take no Tab focus; all are skipped.
            widget = widget->nextInFocusChain();
        } while (widget &&
                 (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")) ||
                  !(widget->focusPolicy() & Qt::TabFocus)));
    }
    QStringList want;
    for (const char *name : expected)
        want << QString::fromLatin1(name);
    // Comparing the joined strings prints both whole orders in a single failure message.
    EXPECT_EQ(chain.join(QLatin1Char(' ')).toStdString(), want.join(QLatin1Char(' ')).toStdString());
}

TEST_F(StartupTest, ButtonsHaveHintsAndThePicturesAreOnTheirButtons)
{
    create();
    // findChildren returns every QAbstractButton under the window, of whatever kind, so each falls
    // under one of the three rules below.
    for (QAbstractButton *b : form_->findChildren<QAbstractButton *>()) {
        // BitBtn5 has an exact hint, other push buttons need any non-empty hint, and every other
        // kind of button must have none.
        if (b->objectName() == QStringLiteral("BitBtn5"))
            EXPECT_EQ(b->toolTip(), QStringLiteral("Clipboardにコピー"));
        else if (qobject_cast<QPushButton *>(b))
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
        else
            EXPECT_TRUE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
    // The two picture buttons have icon sizes one pixel apart in width.
    EXPECT_EQ(button("BitBtn2")->iconSize(), QSize(30, 29));
    EXPECT_EQ(button("BitBtn3")->iconSize(), QSize(31, 29));
    // BitBtn2 shows only its picture, with no text.
    EXPECT_TRUE(button("BitBtn2")->text().isEmpty());
    EXPECT_EQ(button("BitBtn1")->text(), QStringLiteral("Help"));
    // The two characters are separated by an ideographic space (U+3000).
    EXPECT_EQ(button("Button1")->text(), QStringLiteral("計\u3000算"));
    EXPECT_FALSE(form_->windowIcon().isNull());
}

TEST_F(StartupTest, FontsAndColoursAsDesigned)
{
    create();
    // The window font is 12 pixels; the field, total and grid below are enlarged to 15 while
    // BitBtn4 stays at 12.
    EXPECT_EQ(form_->font().pixelSize(), 12);
    // The casts give the braced list a single element type, QWidget *.
    for (QWidget *widget :
         {static_cast<QWidget *>(edit(1)), static_cast<QWidget *>(total(5)), static_cast<QWidget *>(grid())})
        EXPECT_EQ(widget->font().pixelSize(), 15) << widget->objectName().toStdString();
    EXPECT_EQ(button("BitBtn4")->font().pixelSize(), 12);
    // radio(12)'s text colour is magenta and Label4's is red.
    EXPECT_EQ(radio(12)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(child<QLabel>("Label4")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The window background uses the same colour as the buttons.
    EXPECT_EQ(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
}

} // namespace
} // namespace kalvio
