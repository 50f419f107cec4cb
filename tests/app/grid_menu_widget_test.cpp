// The grid's context menu on the real window: the ways it opens, and its
// schedule items off before the first calculation and after clear.
#include "MainWindowFixture.h"

#include <QContextMenuEvent>
#include <QHeaderView>

#include "app/grid/ResultGridMenu.h"

namespace kalvio {
namespace {

// Helpers for finding the grid's menu on the window and reading which of its items are enabled.
class GridMenuTest : public MainWindowFixture {
protected:
    ResultGridMenu *menu() const
    {
        // EXPECT_NE records a failure but still returns the pointer, so the test goes on.
        auto *found = form_->findChild<ResultGridMenu *>();
        EXPECT_NE(found, nullptr);
        return found;
    }

    std::vector<QAction *> scheduleItems() const
    {
        // The four items that act on the computed schedule, in the order enabledPattern reports
        // them; the graph and plan items are left out.
        return {menu()->copyAllAction(), menu()->saveCsvAction(), menu()->printAction(),
                menu()->savePdfAction()};
    }

    // "ffff" for four disabled items, "tttt" for four enabled.
    std::string enabledPattern() const
    {
        std::string pattern;
        for (QAction *item : scheduleItems())
            pattern += item->isEnabled() ? 't' : 'f';
        return pattern;
    }

    void closeMenu() const
    {
        // Hiding the menu and then processing events lets the hide take effect before the test
        // ends.
        menu()->hide();
        QApplication::processEvents();
    }
};

TEST_F(GridMenuTest, ItemsInOrderWithTheirAccelerators)
{
    createShown();
    QStringList texts;
    // Separators are skipped, so only the six labelled items are compared; "(&C)" and the others
    // mark each item's accelerator key.
    for (QAction *action : menu()->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("全期間をコピー(&C)"), QStringLiteral("CSVファイルに保存(&S)..."),
                           QStringLiteral("表を印刷(&P)..."), QStringLiteral("PDFに保存(&D)..."),
                           QStringLiteral("グラフ(&G)..."), QStringLiteral("返済プラン(&L)...")}));
}

TEST_F(GridMenuTest, ScheduleItemsFollowCalculateAndClear)
{
    createShown();
    EXPECT_EQ(enabledPattern(), "ffff") << "before the first calculation";

    click(button("Button1"));
    EXPECT_EQ(enabledPattern(), "tttt") << "after a calculation";

    // Choosing another mode keeps the last result shown, so the schedule items stay on.
    click(radio(7)); // another mode chosen: the last result is still there
    EXPECT_EQ(enabledPattern(), "tttt") << "after choosing another mode";

    // BitBtn4 is the clear button, which empties the table and turns the items off again.
    click(button("BitBtn4"));
    EXPECT_EQ(enabledPattern(), "ffff") << "after clear";

    click(button("Button1"));
    EXPECT_EQ(enabledPattern(), "tttt") << "after calculating again";
}

// No calculation has run, so all four items are disabled; triggering them must leave clipboard,
// save dialogs, printer setup and messages untouched.
TEST_F(GridMenuTest, DisabledItemsDoNothing)
{
    createShown();
    services_.clipboard = QStringLiteral("kept");
    for (QAction *item : scheduleItems())
        item->trigger();
    EXPECT_EQ(services_.clipboard, QStringLiteral("kept"));
    EXPECT_TRUE(services_.saveDialogs.empty());
    EXPECT_EQ(services_.printerSetupCalls, 0);
    EXPECT_TRUE(services_.messages.empty());
}

// One way of opening the menu, named for the test name.
struct OpenCase {
    const char *name;
    // Sends the request and gives where the menu should open (global), or
    // nothing where the place is up to the menu.
    std::function<std::optional<QPoint>(ResultGridView &grid)> request;
};

class GridMenuOpenTest : public GridMenuTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(GridMenuOpenTest, Opens)
{
    createShown();
    click(button("Button1"));
    ResultGridView &view = *grid();
    // Focus and a current cell at row 2, column 1 give the keyboard requests a cell to open under.
    view.setFocus();
    view.setCurrentIndex(view.model()->index(2, 1));
    QApplication::processEvents();

    const std::optional<QPoint> where = GetParam().request(view);
    // Waits up to 3 seconds for the menu to become visible.
    EXPECT_TRUE(QTest::qWaitFor([this] { return menu()->isVisible(); }, 3000));
    // Mouse requests must open exactly at the clicked global point; keyboard requests open at
    // keyboardPosition.
    if (where)
        EXPECT_EQ(menu()->pos(), *where);
    else
        EXPECT_EQ(menu()->pos(), menu()->keyboardPosition());
    closeMenu();
}

// Sends a mouse-reason context menu event straight to target and returns the global point of the
// click as the expected menu position.
std::optional<QPoint> rightClickAt(QWidget *target, QPoint local)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
    return target->mapToGlobal(local);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GridMenuOpenTest,
    ::testing::Values(
        OpenCase{"RightButtonOnACell",
                 [](ResultGridView &grid) { return rightClickAt(grid.viewport(), QPoint(150, 60)); }},
        OpenCase{"RightButtonOnTheHeaderRow",
                 [](ResultGridView &grid) { return rightClickAt(grid.horizontalHeader(), QPoint(150, 5)); }},
        OpenCase{"RightButtonOnThePeriodColumn",
                 [](ResultGridView &grid) { return rightClickAt(grid.verticalHeader(), QPoint(20, 30)); }},
        OpenCase{"ContextMenuKey",
                 [](ResultGridView &grid) -> std::optional<QPoint> {
                     // What the platform sends for the keyboard's menu key.
                     QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                             grid.mapToGlobal(QPoint(0, 0)));
                     // The event carries position (0, 0), yet the menu is expected at
                     // keyboardPosition: for the keyboard reason the menu chooses its own place.
                     QApplication::sendEvent(&grid, &event);
                     return std::nullopt;
                 }},
        OpenCase{"ShiftF10",
                 [](ResultGridView &grid) -> std::optional<QPoint> {
                     // Shift+F10 is sent as a plain key press; no context menu event is built for
                     // it.
                     QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
                     return std::nullopt;
                 }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GridMenuTest, KeyboardOpensUnderTheCurrentCell)
{
    createShown();
    click(button("Button1"));
    ResultGridView &view = *grid();
    const QModelIndex current = view.model()->index(2, 1);
    view.setCurrentIndex(current);
    // visualRect is in viewport coordinates, so the viewport maps it to global.
    const QRect cell = view.visualRect(current);
    // Cell (2, 1)'s bottom-left corner puts the menu just under the current cell.
    EXPECT_EQ(menu()->keyboardPosition(), view.viewport()->mapToGlobal(cell.bottomLeft()));

    // With no current cell, the menu falls back to the viewport's top-left corner.
    view.setCurrentIndex(QModelIndex());
    EXPECT_EQ(menu()->keyboardPosition(), view.viewport()->mapToGlobal(QPoint(0, 0)));
}

// F10 without Shift on the grid, and Shift+F10 while an input field has the key, must both leave
// the menu closed.
TEST_F(GridMenuTest, F10AloneAndShiftF10ElsewhereOpenNothing)
{
    createShown();
    click(button("Button1"));
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_F10);
    QTest::keyClick(edit(1), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_FALSE(menu()->isVisible());
}

} // namespace
} // namespace kalvio
