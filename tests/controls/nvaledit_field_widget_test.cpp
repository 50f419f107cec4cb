// The entry field widget driven by real key and mouse events: three fields
// with the main window's settings in one window, a fake beep and clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

#include "NValEditTestSupport.h"
#include "controls/ControlServices.h"
#include "controls/NValEdit.h"

namespace kalvio::test {
namespace {

// Counts beeps and keeps the clipboard in memory. std::nullopt stands for a clipboard with no
// text.
class FakeServices : public ControlServices {
public:
    void beep() override { ++beeps; }
    std::optional<QString> clipboardText() const override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }

    int beeps = 0;
    std::optional<QString> clipboard;
};

class NValEditFieldWindow : public ::testing::Test {
protected:
    // The window owns the three fields through their parent. They are created and laid out in this
    // order, and the Tab, Backtab, Enter and arrow tests rely on it as the focus order principal,
    // rate, periods.
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window_.get());
        principal_ = new NValEdit(window_.get());
        rate_ = new NValEdit(window_.get());
        periods_ = new NValEdit(window_.get());
        for (NValEdit *field : {principal_, rate_, periods_}) {
            layout->addWidget(field);
            // Services are set before loading, so every beep and clipboard access goes to the
            // fake.
            field->setServices(&services_);
        }
        // The settings come from the test support header. The scripts below show their limits:
        // principal takes up to 12 digits with no point or minus, rate takes 2 integer digits and
        // 3 decimals, and periods takes 3 digits and shows its number rounded.
        loadLikeTheMainWindow(*principal_, kPrincipal);
        loadLikeTheMainWindow(*rate_, kRate);
        loadLikeTheMainWindow(*periods_, kPeriods);
        window_->show();
        window_->activateWindow();
        // Key clicks and focus changes only take effect in the active window, so the tests would
        // fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Gives a field the focus as Tab would; a field that has it loses it first.
    void tabInto(NValEdit *field)
    {
        // Calling setFocus on a field that already has focus gives it no new focus-in. Moving the
        // focus away first makes the Tab focus-in, and its selection, happen again.
        if (field->hasFocus())
            (field == periods_ ? rate_ : periods_)->setFocus(Qt::TabFocusReason);
        // TabFocusReason makes the field behave as if entered by Tab, which selects the whole text
        // when auto-select is on.
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(field->hasFocus());
    }

    void clickInto(NValEdit *field)
    {
        // The click lands near the left edge and halfway down the field.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    }

    // Each character is sent as a separate key click, the same as typing it.
    void type(NValEdit *field, const char *keys)
    {
        for (const char *k = keys; *k; ++k)
            QTest::keyClick(field, *k);
    }

    FakeServices services_;
    std::unique_ptr<QWidget> window_;
    NValEdit *principal_ = nullptr;
    NValEdit *rate_ = nullptr;
    NValEdit *periods_ = nullptr;
};

// The grouping commas are rebuilt after every digit and the caret stays at the end, even though
// commas are inserted before it.
TEST_F(NValEditFieldWindow, TypingThePrincipalRegroupsAfterEachDigit)
{
    tabInto(principal_);
    const char *expected[] = {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(principal_, static_cast<char>('1' + i));
        EXPECT_EQ(principal_->text(), QString::fromLatin1(expected[i]));
        EXPECT_EQ(principal_->cursorPosition(), principal_->text().size());
    }
    EXPECT_EQ(principal_->Value(), 1234567);
    EXPECT_EQ(services_.beeps, 0);
    type(principal_, "89012");
    EXPECT_EQ(principal_->text(), QStringLiteral("123,456,789,012"));
    // A thirteenth digit is refused and beeps, leaving the text as it was.
    QTest::keyClick(principal_, '3');
    EXPECT_EQ(principal_->text(), QStringLiteral("123,456,789,012"));
    EXPECT_EQ(services_.beeps, 1);
    // The principal field takes neither a point nor a minus, so each beeps, making three beeps in
    // all.
    QTest::keyClick(principal_, '.');
    QTest::keyClick(principal_, '-');
    EXPECT_EQ(services_.beeps, 3);
    // The value exceeds 32 bits, so the expected value is built from text.
    EXPECT_EQ(principal_->Value(), decimal("123456789012"));
}

TEST_F(NValEditFieldWindow, RateAndPeriodsLimits)
{
    tabInto(rate_);
    // "9" would be a fourth decimal, so it is refused with one beep.
    type(rate_, "12.5019");
    EXPECT_EQ(rate_->text(), QStringLiteral("12.501"));
    EXPECT_EQ(services_.beeps, 1);
    // Two Backspaces remove "1" and "0", leaving "12.5".
    QTest::keyClick(rate_, Qt::Key_Backspace);
    QTest::keyClick(rate_, Qt::Key_Backspace);
    EXPECT_EQ(rate_->text(), QStringLiteral("12.5"));
    // Leaving the field pads the text to the fixed 3 decimals, while Value stays 12.5.
    QTest::keyClick(rate_, Qt::Key_Tab);
    EXPECT_TRUE(periods_->hasFocus());
    EXPECT_EQ(rate_->text(), QStringLiteral("12.500"));
    EXPECT_EQ(rate_->Value(), decimal("12.5"));
    // A fourth digit in periods is refused, so the beep count rises to 2.
    type(periods_, "9999");
    EXPECT_EQ(periods_->text(), QStringLiteral("999"));
    EXPECT_EQ(services_.beeps, 2);
    QTest::keyClick(periods_, Qt::Key_Backspace);
    EXPECT_EQ(periods_->text(), QStringLiteral("99"));
}

TEST_F(NValEditFieldWindow, TabSelectsTheWholeTextAClickDoesNot)
{
    principal_->setValue(1000000);
    tabInto(rate_);
    // Backtab into principal selects the whole text, the same as Tab.
    QTest::keyClick(rate_, Qt::Key_Backtab);
    ASSERT_TRUE(principal_->hasFocus());
    EXPECT_EQ(principal_->selectedText(), QStringLiteral("1,000,000"));

    tabInto(rate_);
    // A click enters without selecting anything. The caret is at 9, the end of "1,000,000",
    // although the click was near the left edge.
    clickInto(principal_);
    ASSERT_TRUE(principal_->hasFocus());
    EXPECT_FALSE(principal_->hasSelectedText());
    EXPECT_EQ(principal_->cursorPosition(), 9);
    // The mouse flag is cleared once the click's focus-in has been handled.
    EXPECT_FALSE(principal_->model().focusByMouse());
    QTest::keyClick(principal_, '5');
    // The digit is added at the end of the number: 1000000 becomes 10000005.
    EXPECT_EQ(principal_->text(), QStringLiteral("10,000,005"));
}

TEST_F(NValEditFieldWindow, WithoutAutoSelectTabLeavesTheCaretAtTheEnd)
{
    principal_->setValue(1234);
    principal_->setAutoSelect(false);
    tabInto(principal_);
    EXPECT_FALSE(principal_->hasSelectedText());
    // 5 is the length of "1,234", so the caret is at the end.
    EXPECT_EQ(principal_->cursorPosition(), 5);
    QTest::keyClick(principal_, '5');
    EXPECT_EQ(principal_->text(), QStringLiteral("12,345"));
}

TEST_F(NValEditFieldWindow, ADragKeepsOnlyAWholeSelection)
{
    principal_->setValue(1234567);
    tabInto(principal_);
    clickInto(principal_);
    // A partial selection, as a drag would leave it.
    principal_->setSelection(2, 3); // as a drag leaves it
    QTest::mouseRelease(principal_, Qt::LeftButton, {}, QPoint(4, principal_->height() / 2));
    // On release a partial selection collapses to the caret at the end.
    EXPECT_FALSE(principal_->hasSelectedText());
    EXPECT_EQ(principal_->cursorPosition(), 9);
    // A whole selection survives the release.
    principal_->selectAll();
    QTest::mouseRelease(principal_, Qt::LeftButton, {}, QPoint(4, principal_->height() / 2));
    EXPECT_EQ(principal_->selectedText(), QStringLiteral("1,234,567"));
}

TEST_F(NValEditFieldWindow, EscapeHomeAndDelete)
{
    principal_->setValue(77);
    tabInto(principal_);
    type(principal_, "123");
    // Escape brings back 77, the number held when the field got the focus, not the typed 123.
    QTest::keyClick(principal_, Qt::Key_Escape);
    EXPECT_EQ(principal_->text(), QStringLiteral("77"));
    // The whole text is still selected, so Delete clears the field to 0.
    QTest::keyClick(principal_, Qt::Key_Delete);
    EXPECT_EQ(principal_->text(), QStringLiteral("0"));
    QTest::keyClick(principal_, Qt::Key_Escape);
    EXPECT_EQ(principal_->text(), QStringLiteral("77"));
    // End and then Home: Home selects the whole number, so the next digit replaces it.
    QTest::keyClick(principal_, Qt::Key_End);
    QTest::keyClick(principal_, Qt::Key_Home);
    EXPECT_EQ(principal_->selectedText(), QStringLiteral("77"));
    QTest::keyClick(principal_, '7');
    EXPECT_EQ(principal_->text(), QStringLiteral("7"));
    // Left does not move the insertion point. The next digit is still added at the end, giving
    // "71".
    QTest::keyClick(principal_, Qt::Key_Left);
    QTest::keyClick(principal_, '1');
    EXPECT_EQ(principal_->text(), QStringLiteral("71"));
}

TEST_F(NValEditFieldWindow, Paste)
{
    // The field is reset to 42 before each paste, so each case must replace the whole number. A
    // clipboard that cannot be read as a number, such as the bad grouping "12,34", gives 0.
    const struct {
        std::optional<QString> clipboard;
        const char *value;
        const char *text;
    } cases[] = {{QStringLiteral("１２３"), "123", "123"},
                 {QStringLiteral("1,234,567"), "1234567", "1,234,567"},
                 {QStringLiteral("12,34"), "0", "0"},
                 {QStringLiteral("x"), "0", "0"},
                 {std::nullopt, "0", "0"}};
    tabInto(principal_);
    for (const auto &c : cases) {
        principal_->setValue(42);
        services_.clipboard = c.clipboard;
        QTest::keyClick(principal_, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(principal_->Value(), decimal(c.value)) << c.text;
        EXPECT_EQ(principal_->text(), QString::fromLatin1(c.text));
    }
    // Shift+Insert pastes like Ctrl+V. Periods shows 12.5 rounded to "13", yet Value keeps 12.5.
    services_.clipboard = QStringLiteral("12.5");
    tabInto(periods_);
    QTest::keyClick(periods_, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(periods_->text(), QStringLiteral("13"));
    EXPECT_EQ(periods_->Value(), decimal("12.5"));
    EXPECT_EQ(services_.beeps, 0);
}

TEST_F(NValEditFieldWindow, CutPutsTheSelectedCharactersOnTheClipboard)
{
    principal_->setValue(1234567);
    tabInto(principal_);
    // Characters 2 to 6 of "1,234,567", which is "234,5".
    principal_->setSelection(2, 5);
    QTest::keyClick(principal_, Qt::Key_X, Qt::ControlModifier);
    // Exactly the selected characters, grouping comma included, go to the clipboard. The whole
    // field is then cleared to 0.
    EXPECT_EQ(services_.clipboard, QStringLiteral("234,5"));
    EXPECT_EQ(principal_->text(), QStringLiteral("0"));
    EXPECT_EQ(principal_->Value(), 0);
}

TEST_F(NValEditFieldWindow, ShiftDeleteClearsWithoutCutting)
{
    principal_->setValue(55);
    tabInto(principal_);
    // Shift+Delete clears the field but leaves the clipboard empty, as set by the fake.
    QTest::keyClick(principal_, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(principal_->text(), QStringLiteral("0"));
    EXPECT_EQ(services_.clipboard, std::nullopt);
}

TEST_F(NValEditFieldWindow, ReadOnly)
{
    principal_->setValue(1234);
    principal_->setReadOnly(true);
    tabInto(principal_);
    services_.clipboard = QStringLiteral("9");
    // Typed characters, editing keys, paste and cut are all ignored in read-only mode, without a
    // beep.
    type(principal_, "5-.");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape})
        QTest::keyClick(principal_, key);
    QTest::keyClick(principal_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(principal_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(principal_->text(), QStringLiteral("1,234"));
    // Home selects the whole text, so Ctrl+C copies "1,234".
    QTest::keyClick(principal_, Qt::Key_Home);
    QTest::keyClick(principal_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(services_.clipboard, QStringLiteral("1,234"));
    // Return still moves the focus in read-only mode.
    QTest::keyClick(principal_, Qt::Key_Return);
    EXPECT_TRUE(rate_->hasFocus());
    EXPECT_EQ(services_.beeps, 0);
}

TEST_F(NValEditFieldWindow, EnterAndArrowsMoveTheFocus)
{
    tabInto(principal_);
    QTest::keyClick(principal_, Qt::Key_Return);
    EXPECT_TRUE(rate_->hasFocus());
    QTest::keyClick(rate_, Qt::Key_Up);
    EXPECT_TRUE(principal_->hasFocus());
    QTest::keyClick(principal_, Qt::Key_Down);
    EXPECT_TRUE(rate_->hasFocus());
    QTest::keyClick(rate_, Qt::Key_Enter);
    EXPECT_TRUE(periods_->hasFocus());
    // A field reached by Enter has its whole text selected, as if entered by Tab.
    EXPECT_EQ(periods_->selectedText(), QStringLiteral("0")); // arrived as by Tab
    QTest::keyClick(periods_, Qt::Key_Return);
    // Enter on the last field wraps round to the first.
    EXPECT_TRUE(principal_->hasFocus()); // round the window
}

// The keypad types as the main keys do, its decimal key included whatever
// character the keyboard layout gives it.
TEST_F(NValEditFieldWindow, KeypadDigitsPointAndEnter)
{
    tabInto(rate_);
    const struct {
        Qt::Key key;
        char text;
    } keys[] = {{Qt::Key_1, '1'}, {Qt::Key_2, '2'}, {Qt::Key_Period, '.'}, {Qt::Key_5, '5'}};
    for (const auto &k : keys)
        QTest::keyClick(rate_, k.key, Qt::KeypadModifier);
    EXPECT_EQ(rate_->text(), QStringLiteral("12.5"));
    QTest::keyClick(rate_, Qt::Key_Backspace);
    QTest::keyClick(rate_, Qt::Key_Backspace);
    // Sent as a ready event whose text is ",", as a keyboard layout whose keypad decimal key gives
    // a comma. It is taken as the point. Trace: "12.5", Backspace gives "12.", and a Backspace
    // after a bare point removes the point and the digit before it, giving "1". The comma then
    // makes "1." and the 7 makes "1.7".
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    QApplication::sendEvent(rate_, &comma);
    QTest::keyClick(rate_, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(rate_->text(), QStringLiteral("1.7"));
    EXPECT_EQ(services_.beeps, 0);
    // Keypad Enter moves the focus like Return and pads the decimals to "1.700".
    QTest::keyClick(rate_, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(periods_->hasFocus());
    EXPECT_EQ(rate_->text(), QStringLiteral("1.700"));
}

TEST_F(NValEditFieldWindow, WithoutEnterNextEnterStays)
{
    // With both settings off, Return and Down do nothing at all: the focus stays and no character
    // is added.
    principal_->setEnterNext(false);
    principal_->setArrowNext(false);
    tabInto(principal_);
    QTest::keyClick(principal_, Qt::Key_Return);
    QTest::keyClick(principal_, Qt::Key_Down);
    EXPECT_TRUE(principal_->hasFocus());
    EXPECT_EQ(principal_->text(), QStringLiteral("0"));
}

TEST_F(NValEditFieldWindow, ChangedOnlyOnRealTextChanges)
{
    // The signal is counted from here on, once per typed digit.
    QSignalSpy spy(principal_, &NValEdit::changed);
    tabInto(principal_);
    type(principal_, "123");
    EXPECT_EQ(spy.count(), 3);
    // The same number gives the same text, so no signal is sent.
    principal_->setValue(123);
    EXPECT_EQ(spy.count(), 3);
    // Between beginLoading and loaded the text does change to "9", yet no signal is sent.
    principal_->beginLoading();
    principal_->setValue(9);
    principal_->loaded();
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(principal_->text(), QStringLiteral("9"));
}

TEST_F(NValEditFieldWindow, OtherCharactersAndShortcutsSwallowed)
{
    principal_->setValue(12);
    tabInto(principal_);
    clickInto(principal_);
    // These characters are swallowed without a beep.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Plus, Qt::Key_Comma})
        QTest::keyClick(principal_, key);
    QTest::keyClick(principal_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(principal_, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(principal_, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(principal_, Qt::Key_Backspace, Qt::ControlModifier);
    // Taken together, these keys remove only the last digit, and none of them beeps.
    EXPECT_EQ(principal_->text(), QStringLiteral("1"));
    EXPECT_EQ(services_.beeps, 0);
}

TEST_F(NValEditFieldWindow, InputMethodStaysOff)
{
    // Switching read-only off again must not turn the input method back on.
    principal_->setReadOnly(true);
    principal_->setReadOnly(false);
    EXPECT_FALSE(principal_->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(principal_->inputMethodQuery(Qt::ImEnabled).toBool());
    // A committed input method string is ignored, so the text stays "0".
    QInputMethodEvent event(QStringLiteral("１"), {});
    event.setCommitString(QStringLiteral("１２"));
    QApplication::sendEvent(principal_, &event);
    EXPECT_EQ(principal_->text(), QStringLiteral("0"));
    EXPECT_FALSE(principal_->acceptDrops());
}

TEST_F(NValEditFieldWindow, MiddleClickPastesNothing)
{
    principal_->setValue(5);
    services_.clipboard = QStringLiteral("9");
    // A middle click must not paste the clipboard.
    QTest::mouseClick(principal_, Qt::MiddleButton, {}, QPoint(4, principal_->height() / 2));
    EXPECT_EQ(principal_->text(), QStringLiteral("5"));
}

TEST_F(NValEditFieldWindow, ContextMenuTakesTheCommandPaths)
{
    principal_->setValue(1234);
    tabInto(principal_);
    // Full-width digits and comma are used, so the menu's paste must read the clipboard the same
    // way a key paste does.
    services_.clipboard = QStringLiteral("１，０００");
    {
        const std::unique_ptr<QMenu> menu = principal_->createContextMenu();
        const QList<QAction *> actions = menu->actions();
        QAction *paste = nullptr;
        for (QAction *a : actions) {
            // The paste action is found by the start of its menu text. If none matches, the assert
            // below stops the test.
            if (a->text().startsWith(QStringLiteral("貼り付け")))
                paste = a;
        }
        ASSERT_NE(paste, nullptr);
        ASSERT_TRUE(paste->isEnabled());
        paste->trigger();
        EXPECT_EQ(principal_->text(), QStringLiteral("1,000"));
    }
    // In read-only mode with the whole text selected, copy is the only enabled action besides the
    // separators.
    principal_->setReadOnly(true);
    principal_->selectAll();
    const std::unique_ptr<QMenu> menu = principal_->createContextMenu();
    QStringList enabled;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator() && a->isEnabled())
            enabled << a->text();
    }
    EXPECT_EQ(enabled, QStringList{QStringLiteral("コピー(&C)")});
}

TEST_F(NValEditFieldWindow, NegativeNumbersInTheirColour)
{
    // A separate field is used, so the colour changes do not touch the three fixture fields.
    NValEdit field(window_.get());
    field.setServices(&services_);
    const QColor normal = field.palette().color(QPalette::Active, QPalette::Text);
    field.setMinusColor(Qt::red);
    field.setValue(-5);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    field.setValue(5);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), normal);

    QPalette blue = field.palette();
    blue.setColor(QPalette::Text, Qt::blue);
    field.setValue(-5);
    // A palette set while the number shows in the minus colour keeps the red. Its blue becomes the
    // colour used once the number is positive again.
    field.setPalette(blue); // a new font colour while the number shows red
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    field.setValue(5);
    EXPECT_EQ(field.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
}

TEST_F(NValEditFieldWindow, TextWrittenFromOutsideIsRead)
{
    // Text set from outside is read as a number, with the full-width characters normalised and the
    // grouping rebuilt.
    principal_->setTextFromOutside(QStringLiteral("１，２３４"));
    EXPECT_EQ(principal_->Value(), 1234);
    EXPECT_EQ(principal_->text(), QStringLiteral("1,234"));
    principal_->setText(QStringLiteral("56"));
    EXPECT_EQ(principal_->Value(), 56);
    // Text that is not a number becomes 0.
    principal_->setText(QStringLiteral("abc"));
    EXPECT_EQ(principal_->text(), QStringLiteral("0"));
}

TEST_F(NValEditFieldWindow, DoubleClickSelectionSurvivesItsRelease)
{
    principal_->setValue(1234567);
    clickInto(principal_);
    // The point is near the right edge, where the digits are.
    const QPoint atTheNumber(principal_->width() - 8, principal_->height() / 2);
    QTest::mouseDClick(principal_, Qt::LeftButton, {}, atTheNumber);
    EXPECT_TRUE(principal_->model().afterDblClick());
    // The release after a double-click keeps its selection and clears the flag.
    QTest::mouseRelease(principal_, Qt::LeftButton, {}, atTheNumber);
    EXPECT_TRUE(principal_->hasSelectedText());
    EXPECT_FALSE(principal_->model().afterDblClick());
    // The model's selection length agrees with the widget's selection.
    EXPECT_EQ(principal_->model().selLength(), principal_->selectedText().size());
}

} // namespace
} // namespace kalvio::test
