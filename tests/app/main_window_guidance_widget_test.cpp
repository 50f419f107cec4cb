// What tells a user where they are: a new result shown from its first row,
// the grid saying when it shows only part of what was computed, the buttons
// and pickers named for assistive technology with tooltips, F1 for the help
// and Escape closing the help window.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QScrollBar>

#include "app/platform/HelpWindow.h"

namespace kalvio {
namespace {

class GuidanceTest : public MainWindowFixture {
protected:
    // Always uses mode radio 3 and sets the spin values directly instead of typing them; radio 2
    // or 1 picks months or years.
    void calculate(qint64 principal, int rate, int periods, bool months)
    {
        click(radio(months ? 2 : 1));
        click(radio(3));
        edit(1)->setValue(principal);
        edit(2)->setValue(rate);
        edit(3)->setValue(periods);
        click(button("Button1"));
    }

    void scrollToEnd() const
    {
        grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
        grid()->horizontalScrollBar()->setValue(grid()->horizontalScrollBar()->maximum());
        // The vertical check proves the grid really scrolled, so the later origin check is
        // meaningful.
        ASSERT_GT(grid()->verticalScrollBar()->value(), 0);
    }

    bool atOrigin() const
    {
        return grid()->verticalScrollBar()->value() == 0 && grid()->horizontalScrollBar()->value() == 0;
    }
};

TEST_F(GuidanceTest, CalculateAndClearShowTheGridFromItsFirstCell)
{
    createShown();
    // 420 monthly periods give more rows than fit, so the scroll bars can leave the origin.
    calculate(10000000, 3, 420, true);
    scrollToEnd();
    calculate(1000000, 3, 10, false);
    EXPECT_TRUE(atOrigin());
    // Row 1's first cell is the first period, 1, now shown at the top.
    EXPECT_EQ(cell(0, 1), QStringLiteral("1"));

    calculate(10000000, 3, 420, true);
    scrollToEnd();
    // The clear button must also return the view to its first cell.
    click(button("BitBtn4"));
    EXPECT_TRUE(atOrigin());
}

TEST_F(GuidanceTest, GridSaysWhenMorePeriodsWereComputedThanItShows)
{
    createShown();
    calculate(10000000, 3, 420, true);
    const QString note = grid()->toolTip();
    // The note names the computed count, 420, and the 100 periods shown.
    EXPECT_TRUE(note.contains(QStringLiteral("420 期"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("最初の 100 期"))) << note.toStdString();
    // It also names each way to reach all the periods.
    for (const char *place : {"全期間をコピー", "CSV", "PDF", "グラフ"})
        EXPECT_TRUE(note.contains(QString::fromUtf8(place))) << place;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(iface, nullptr);
    // The same note serves as the grid's accessible description.
    EXPECT_EQ(iface->text(QAccessible::Description), note);

    // Exactly 100 periods fit: nothing to say, and nothing after a clear.
    calculate(10000000, 3, 100, true);
    EXPECT_TRUE(grid()->toolTip().isEmpty());
    // One period over the limit brings the note back.
    calculate(10000000, 3, 101, true);
    EXPECT_TRUE(grid()->toolTip().contains(QStringLiteral("101 期")));
    click(button("BitBtn4"));
    EXPECT_TRUE(grid()->toolTip().isEmpty());
    EXPECT_TRUE(grid()->accessibleDescription().isEmpty());
}

TEST_F(GuidanceTest, ButtonsAndPickersAreNamedAndExplained)
{
    createShown();
    const std::pair<const char *, const char *> buttons[] = {
        {"Button1", "計算"},           {"BitBtn1", "ヘルプ"}, {"BitBtn2", "ウィンドウを印刷"},
        {"BitBtn3", "バージョン情報"}, {"BitBtn4", "クリア"}, {"BitBtn5", "クリップボードにコピー"}};
    for (const auto &[name, accessible] : buttons) {
        // Each command button needs its accessible name and a non-empty tooltip.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button(name));
        ASSERT_NE(iface, nullptr) << name;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(accessible)) << name;
        EXPECT_FALSE(button(name)->toolTip().isEmpty()) << name;
    }
    // The copy button keeps its tooltip; the print button points to the report.
    EXPECT_EQ(button("BitBtn5")->toolTip(), QStringLiteral("Clipboardにコピー"));
    EXPECT_TRUE(button("BitBtn2")->toolTip().contains(QStringLiteral("右クリック")));

    // The two pickers are named as the start date and the end date.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picker(1))->text(QAccessible::Name),
              QStringLiteral("開始日"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picker(2))->text(QAccessible::Name),
              QStringLiteral("終了日"));
}

TEST_F(GuidanceTest, F1OpensTheHelpFromAnyField)
{
    createShown();
    edit(2)->setFocus();
    // F1 pressed in a value field opens the same help document as the help button.
    QTest::keyClick(edit(2), Qt::Key_F1);
    ASSERT_EQ(services_.helpCalls.size(), 1u);
    EXPECT_EQ(services_.helpCalls.front().fileName, QStringLiteral("kalvio.hlp"));
}

TEST(HelpWindowKeys, EscapeClosesTheHelp)
{
    // The help window is tested on its own, without any main window.
    HelpWindow help;
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    help.activateWindow();
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

} // namespace
} // namespace kalvio
