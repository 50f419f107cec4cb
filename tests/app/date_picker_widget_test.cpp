// The date picker as a Japanese user meets it: the calendar's heading,
// weekdays and colours, the keyboard (F4 and Alt+Down, Escape and Enter in
// the calendar, one Tab stop, Left and Right between the parts) and the
// wheel, which turns only a focused picker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <QWheelEvent>

#include "app/widgets/DatePicker.h"

namespace kalvio {
namespace {

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two pickers share one window, so Tab has a second stop to reach and the wheel test has a
        // picker without focus; the window is the parent of both, and they are deleted with it.
        window_.resize(300, 120);
        first_ = new DatePicker(&window_);
        second_ = new DatePicker(&window_);
        first_->setGeometry(6, 16, 87, 20);
        second_->setGeometry(6, 40, 87, 20);
        // Both pickers start on the same date, so every test can compare against 12 December 2026.
        first_->setDate(QDate(2026, 12, 12));
        second_->setDate(QDate(2026, 12, 12));
        window_.show();
        // An ASSERT in SetUp ends the test before its body runs; the focus and key checks below
        // need the window actually exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // Events are processed after setFocus so the focus change has settled before any test body
        // asks hasFocus.
        first_->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Where the keyboard goes while the calendar is open.
    static QWidget *calendarKeys(DatePicker &picker)
    {
        // Keys sent to the picker itself do not steer the open calendar, so they go to this view,
        // found by its Qt object name; findChild gives nullptr if no child has that name.
        return picker.calendarWidget()->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    }

    bool calendarOpen(const DatePicker &picker) const
    {
        // calendarPopup may be null before the calendar has first been opened, so it is checked
        // before isVisible.
        return picker.calendarPopup() && picker.calendarPopup()->isVisible();
    }

    QWidget window_;
    DatePicker *first_ = nullptr;
    DatePicker *second_ = nullptr;
};

TEST_F(DatePickerTest, TheCalendarReadsAsAJapaneseOne)
{
    // The calendar is opened first; the ASSERT stops the test if it did not open, because every
    // check after it reads the calendar's child widgets.
    first_->openCalendar();
    ASSERT_TRUE(calendarOpen(*first_));
    QCalendarWidget *calendar = first_->calendarWidget();
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);

    auto *year = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
    auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_TRUE(year && month);
    // The heading is two buttons, for example "2026年" and "12月"; joining their texts and comparing
    // their x positions checks both the wording and that the year comes first.
    EXPECT_EQ(year->text() + month->text(), QStringLiteral("2026年12月"));
    EXPECT_LT(year->x(), month->x());

    auto *view = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    QStringList weekdays;
    // With the vertical header off and Sunday first, row 0 of the view's model holds the weekday
    // names, and column 0 is Sunday.
    for (int column = 0; column < 7; ++column)
        weekdays << view->model()->index(0, column).data().toString();
    EXPECT_EQ(weekdays.join(QLatin1Char(' ')), QStringLiteral("日 月 火 水 木 金 土"));
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::blue));
    // Monday must not be red, so the red colour cannot simply be applied to every weekday.
    EXPECT_NE(calendar->weekdayTextFormat(Qt::Monday).foreground().color(), QColor(Qt::red));

    // The heading keeps its "年" when the page turns to another year.
    calendar->setCurrentPage(2027, 1);
    EXPECT_EQ(year->text() + month->text(), QStringLiteral("2027年1月"));
    // Also when the year is typed into the heading.
    auto *yearEdit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_NE(yearEdit, nullptr);
    // Clicking the year button swaps in the spin box editor; selectAll lets the typed "2030"
    // replace the year rather than add to it.
    QTest::mouseClick(year, Qt::LeftButton);
    ASSERT_TRUE(yearEdit->isVisible());
    yearEdit->selectAll();
    QTest::keyClicks(yearEdit, QStringLiteral("2030"));
    QTest::keyClick(yearEdit, Qt::Key_Return);
    EXPECT_EQ(calendar->yearShown(), 2030);
    EXPECT_EQ(year->text() + month->text(), QStringLiteral("2030年1月"));
    // The field itself stays in the short format.
    EXPECT_EQ(first_->text(), QStringLiteral("2026/12/12"));
}

// One way of opening the calendar; name becomes the suffix of the test name.
struct OpenKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class DatePickerOpenKey : public DatePickerTest, public ::testing::WithParamInterface<OpenKey> {};

// Each close reports once, and the date is the one the keys left.
TEST_P(DatePickerOpenKey, OpensTheCalendarWithoutChangingTheDate)
{
    // The spy exists before any opening, so its count starts at 0, and each close is counted
    // exactly once.
    QSignalSpy closes(second_, &DatePicker::closeUp);
    second_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(second_, GetParam().key, GetParam().modifiers);
    ASSERT_TRUE(calendarOpen(*second_));
    // Opening alone changes neither the date nor the closeUp count.
    EXPECT_EQ(second_->date(), QDate(2026, 12, 12));
    EXPECT_EQ(closes.count(), 0);

    QTest::keyClick(calendarKeys(*second_), Qt::Key_Escape);
    EXPECT_FALSE(calendarOpen(*second_));
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(second_->date(), QDate(2026, 12, 12));

    // Enter takes the day the arrow keys moved to.
    QTest::keyClick(second_, GetParam().key, GetParam().modifiers);
    ASSERT_TRUE(calendarOpen(*second_));
    // Right moves the calendar's selection from the 12th to the 13th, which Return then takes.
    QTest::keyClick(calendarKeys(*second_), Qt::Key_Right);
    QTest::keyClick(calendarKeys(*second_), Qt::Key_Return);
    EXPECT_FALSE(calendarOpen(*second_));
    EXPECT_EQ(closes.count(), 2);
    EXPECT_EQ(second_->date(), QDate(2026, 12, 13));

    QTest::keyClick(second_, GetParam().key, GetParam().modifiers);
    // The keypad Enter, with its KeypadModifier, closes the calendar just as Return does, which
    // makes the third close.
    QTest::keyClick(calendarKeys(*second_), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(calendarOpen(*second_));
    EXPECT_EQ(closes.count(), 3);
}

// The name lambda turns each case into a readable test name; gtest names allow only letters,
// digits and underscores, hence "AltDown".
INSTANTIATE_TEST_SUITE_P(Keys, DatePickerOpenKey,
                         ::testing::Values(OpenKey{"F4", Qt::Key_F4, Qt::NoModifier},
                                           OpenKey{"AltDown", Qt::Key_Down, Qt::AltModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DatePickerTest, TabLeavesThePickerAtOnceAndBacktabComesBack)
{
    // A single Tab leaves the whole picker for the second one; it does not step through the year,
    // month and day parts first.
    QTest::keyClick(first_, Qt::Key_Tab);
    EXPECT_TRUE(second_->hasFocus());
    QTest::keyClick(second_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first_->hasFocus());
}

TEST_F(DatePickerTest, LeftAndRightMoveBetweenYearMonthAndDay)
{
    first_->setFocus(Qt::TabFocusReason);
    first_->setCurrentSection(QDateTimeEdit::YearSection);
    // The third Right expects DaySection again: from the last part, Right neither wraps round nor
    // leaves the picker.
    const QDateTimeEdit::Section expected[] = {QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection,
                                               QDateTimeEdit::DaySection};
    for (QDateTimeEdit::Section section : expected) {
        QTest::keyClick(first_, Qt::Key_Right);
        EXPECT_EQ(first_->currentSection(), section);
    }
    // Three Lefts from the day go month, year, then year again: the first part stops there as
    // well.
    QTest::keyClick(first_, Qt::Key_Left);
    QTest::keyClick(first_, Qt::Key_Left);
    QTest::keyClick(first_, Qt::Key_Left);
    EXPECT_EQ(first_->currentSection(), QDateTimeEdit::YearSection);
    // Up and Down then turn the part the arrows chose.
    QTest::keyClick(first_, Qt::Key_Up);
    QTest::keyClick(first_, Qt::Key_Right);
    QTest::keyClick(first_, Qt::Key_Down);
    EXPECT_EQ(first_->date(), QDate(2027, 11, 12));
    EXPECT_EQ(first_->text(), QStringLiteral("2027/11/12"));
}

// One notch is an angle delta of 120, the standard step of one mouse wheel notch; sendEvent hands
// the event straight to target without moving focus.
void turnWheel(QWidget *target, int notches)
{
    const QPointF at(target->width() / 3.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

TEST_F(DatePickerTest, TheWheelTurnsOnlyTheFocusedPicker)
{
    ASSERT_TRUE(first_->hasFocus());
    // Turning the wheel over the unfocused second picker neither changes its date nor takes focus
    // from the first.
    turnWheel(second_, 1);
    EXPECT_EQ(second_->date(), QDate(2026, 12, 12));
    EXPECT_TRUE(first_->hasFocus());
    turnWheel(first_, 1);
    // Only a change is checked, not its direction or size.
    EXPECT_NE(first_->date(), QDate(2026, 12, 12));
}

} // namespace
} // namespace kalvio
