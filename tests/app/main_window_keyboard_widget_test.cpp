// The whole window from the keyboard alone: one round of Tab stops, Enter on
// every command button, the selected radio button as its group's stop, the
// day count through the second picker's calendar, and a grid that ignores
// typed characters and always shows where its current cell is.
#include "MainWindowFixture.h"

#include <QCalendarWidget>
#include <QTableView>

#include <functional>

namespace kalvio {
namespace {

class KeyboardTest : public MainWindowFixture {
protected:
    QWidget *focused() const { return QApplication::focusWidget(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // The key goes to whatever has focus, so the test fails here instead of sending a key to
        // null.
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), key, modifiers);
        QApplication::processEvents();
    }

    // The object names of the stops from the principal field round to it again.
    QStringList tabRound()
    {
        // Focus is given with the Tab reason, as a Tab into the field would give it.
        edit(1)->setFocus(Qt::TabFocusReason);
        QStringList stops{focused()->objectName()};
        // Forty presses bound the loop in case focus never comes back to the principal field; the
        // first return ends the round.
        for (int presses = 0; presses < 40; ++presses) {
            press(Qt::Key_Tab);
            if (focused() == edit(1))
                break;
            stops << focused()->objectName();
        }
        return stops;
    }
};

TEST_F(KeyboardTest, OneRoundOfTabIsFourteenStopsEachPickerOne)
{
    createShown();
    // Fourteen stops: each radio group adds only its checked button, RadioButton1 and RadioButton3
    // by default, and each picker counts once.
    EXPECT_EQ(
        tabRound().join(QLatin1Char(' ')),
        QStringLiteral("NValEdit1 NValEdit2 NValEdit3 RadioButton1 Button1 RadioButton3 BitBtn1 BitBtn2 "
                       "BitBtn3 BitBtn4 DateTimePicker1 DateTimePicker2 BitBtn5 StringGrid1"));
}

TEST_F(KeyboardTest, TabLandsOnTheSelectedModeAndSpaceThereChangesNothing)
{
    createShown();
    // Radio 7 and radio 2 become the checked buttons of the mode group and the period group.
    click(radio(7));
    click(radio(2));
    const QStringList stops = tabRound();
    EXPECT_TRUE(stops.contains(QStringLiteral("RadioButton7"))) << stops.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(stops.contains(QStringLiteral("RadioButton2")));
    // The former mode, RadioButton3, and an unchecked button such as RadioButton12 no longer take
    // a stop.
    EXPECT_FALSE(stops.contains(QStringLiteral("RadioButton12")));
    EXPECT_FALSE(stops.contains(QStringLiteral("RadioButton3")));

    // Tab from the calculate button reaches the mode group's stop, as in the default order.
    button("Button1")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), radio(7));
    // Space on the button that is already checked keeps "hukuri".
    press(Qt::Key_Space);
    EXPECT_EQ(form_->selectedMode().cliWord, "hukuri");
    // The arrows move the selection, and the stop goes with it.
    press(Qt::Key_Down);
    EXPECT_EQ(form_->selectedMode().cliWord, "tanri");
    EXPECT_TRUE(tabRound().contains(QStringLiteral("RadioButton8")));
}

struct EnterCase {
    const char *button;
    // Whether the button's command ran, from the services and the first value cell.
    std::function<bool(const FakeAppServices &, const QString &firstCell)> ran;
};

class EnterOnButton : public KeyboardTest,
                      public ::testing::WithParamInterface<std::tuple<EnterCase, bool>> {};

TEST_P(EnterOnButton, PressesIt)
{
    const auto &[c, keypad] = GetParam();
    createShown();
    // The printer dialog is answered as cancelled, so the print case only counts a setup call.
    services_.printerSetupResult = false;
    typeInto(edit(1), QStringLiteral("1000000"));
    typeInto(edit(2), QStringLiteral("3"));
    typeInto(edit(3), QStringLiteral("10"));
    // The clear case can only be seen after a calculation, so one runs first, and clear must then
    // empty cell(1, 1).
    if (std::string(c.button) == "BitBtn4")
        click(button("Button1"));
    button(c.button)->setFocus(Qt::TabFocusReason);
    if (keypad)
        press(Qt::Key_Enter, Qt::KeypadModifier);
    else
        press(Qt::Key_Return);
    EXPECT_TRUE(c.ran(services_, cell(1, 1))) << c.button;
    EXPECT_EQ(focused(), button(c.button)); // Enter presses; it does not move on
}

// Each check reads what its button's command leaves behind: a filled or emptied first cell, one
// help call, one printer setup, one message box or a clipboard value.
const EnterCase kEnterCases[] = {
    {"Button1", [](const FakeAppServices &, const QString &first) { return !first.isEmpty(); }},
    {"BitBtn4", [](const FakeAppServices &, const QString &first) { return first.isEmpty(); }},
    {"BitBtn1", [](const FakeAppServices &s, const QString &) { return s.helpCalls.size() == 1; }},
    {"BitBtn2", [](const FakeAppServices &s, const QString &) { return s.printerSetupCalls == 1; }},
    {"BitBtn3", [](const FakeAppServices &s, const QString &) { return s.messages.size() == 1; }},
    {"BitBtn5", [](const FakeAppServices &s, const QString &) { return s.clipboard.has_value(); }},
};

// Each button is tried with both the main Return key and keypad Enter, and the name generator
// gives every case a readable suffix.
INSTANTIATE_TEST_SUITE_P(Buttons, EnterOnButton,
                         ::testing::Combine(::testing::ValuesIn(kEnterCases), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).button) +
                                    (std::get<1>(info.param) ? "Keypad" : "Main");
                         });

TEST_F(KeyboardTest, TheDayCountFromTheKeyboard)
{
    createShown();
    picker(1)->setDate(QDate(2024, 1, 1));
    picker(2)->setDate(QDate(2024, 3, 1));
    picker(1)->setFocus(Qt::TabFocusReason);
    // Tab from the first picker reaches the second in one press, since each picker is a single
    // stop.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), picker(2));
    press(Qt::Key_F4);
    ASSERT_TRUE(picker(2)->calendarPopup() && picker(2)->calendarPopup()->isVisible());
    EXPECT_TRUE(services_.messages.empty()); // nothing before the calendar closes
    QWidget *calendarKeys = picker(2)->calendarWidget()->findChild<QTableView *>();
    ASSERT_NE(calendarKeys, nullptr);
    // Escape goes to the calendar's table view, where its keys are handled; closing the calendar
    // gives 1 January to 1 March 2024, which is 60 days.
    QTest::keyClick(calendarKeys, Qt::Key_Escape);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].kind, FakeAppServices::Kind::Plain);
    EXPECT_EQ(services_.messages[0].text, QStringLiteral("日数は60日です"));

    // Alt+Down reopens the calendar; Left moves to 29 February and Return picks it, giving 59
    // days.
    press(Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(calendarKeys, Qt::Key_Left);
    QTest::keyClick(calendarKeys, Qt::Key_Return);
    ASSERT_EQ(services_.messages.size(), 2u);
    EXPECT_EQ(services_.messages[1].text, QStringLiteral("日数は59日です"));
}

TEST_F(KeyboardTest, TheGridIgnoresTypedCharacters)
{
    createShown();
    calculateExample();
    ResultGridView *view = grid();
    view->setFocus(Qt::TabFocusReason);
    // The current cell starts at row 1, column 0.
    const QModelIndex start = view->model()->index(1, 0);
    view->setCurrentIndex(start);
    // The first character of a later cell of the column: a list would jump there.
    QString typed;
    // Searches rows 2 to 9 for a text whose first character differs from the start cell's.
    for (int row = 2; row < 10 && typed.isEmpty(); ++row) {
        const QString text = view->model()->index(row, 0).data().toString();
        if (!text.isEmpty() && text.front() != start.data().toString().front())
            typed = text.left(1);
    }
    ASSERT_FALSE(typed.isEmpty());
    QTest::keyClicks(view, typed);
    EXPECT_EQ(view->currentIndex(), start) << qPrintable(typed);
}

TEST_F(KeyboardTest, TheCurrentCellIsMarkedAfterAClickToo)
{
    createShown();
    calculateExample();
    ResultGridView *view = grid();
    const QModelIndex index = view->model()->index(2, 1);
    // A click at the cell's centre gives the view focus and makes that cell current.
    const QRect cell = view->visualRect(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    ASSERT_TRUE(view->hasFocus());
    ASSERT_EQ(view->currentIndex(), index);
    // The cell is grabbed with focus and again after focus moves away; the two images must differ,
    // which proves the focused state is drawn.
    const QImage focusedCell = view->viewport()->grab(cell).toImage();
    edit(1)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QImage plainCell = view->viewport()->grab(cell).toImage();
    EXPECT_NE(focusedCell, plainCell);
}

} // namespace
} // namespace kalvio
