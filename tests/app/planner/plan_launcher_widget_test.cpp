// The ways into the planner from the main window: the grid menu's 返済プラン
// item, enabled after a loan calculation only, opens a window seeded with
// that calculation; a scenario file already open raises its window; and the
// command line's --plan.
#include "MainWindowFixture.h"

#include <QFile>

#include "app/grid/ResultGridMenu.h"
#include "app/planner/PlanInputPanel.h"
#include "app/planner/PlanWindow.h"
#include "app/window/KalvioProgram.h"

namespace kalvio {
namespace {

class PlanLauncherTest : public MainWindowFixture {
protected:
    // The plan item lives on the grid's menu, found as a child of the main window.
    QAction *planItem() const { return form_->findChild<ResultGridMenu *>()->planAction(); }
    void useLinkedLibrary()
    {
        // Makes the launcher build real PlanWindow objects; the tests that open planner windows
        // call this first.
        form_->plannerLauncher().setFactory(
            [](PlannerHost &host) -> PlannerWindow * { return new PlanWindow(host); });
    }
    void TearDown() override
    {
        // Deletes the top-level widget of every planner window the launcher still lists.
        for (PlannerWindow *window : form_->plannerLauncher().windows())
            delete window->window();
    }
};

TEST_F(PlanLauncherTest, MenuItemFollowsTheCalculationsMode)
{
    createShown();
    EXPECT_FALSE(planItem()->isEnabled()) << "before the first calculation";
    calculateExample(); // 元利均等
    EXPECT_TRUE(planItem()->isEnabled());
    // Equal principal also enables the item.
    click(radio(4)); // 元金均等
    click(button("Button1"));
    EXPECT_TRUE(planItem()->isEnabled());
    click(radio(5)); // 年金受給額
    click(button("Button1"));
    // A calculation in the 年金受給額 mode leaves the item disabled, and clearing does too.
    EXPECT_FALSE(planItem()->isEnabled());
    click(button("BitBtn4")); // clear
    EXPECT_FALSE(planItem()->isEnabled());
}

TEST_F(PlanLauncherTest, MenuItemOpensAPlanSeededWithTheCalculation)
{
    createShown();
    useLinkedLibrary();
    // The mode is chosen before calculateExample so the calculation, and with it the seed, uses
    // equal principal.
    click(radio(4)); // 元金均等
    calculateExample();
    planItem()->trigger();
    const std::vector<PlannerWindow *> windows = form_->plannerLauncher().windows();
    ASSERT_EQ(windows.size(), 1U);
    // dynamic_cast checks that the factory set above made the window.
    auto *window = dynamic_cast<PlanWindow *>(windows[0]);
    ASSERT_NE(window, nullptr);
    const planner_window::PlanInputs inputs = window->inputs().inputs();
    EXPECT_EQ(inputs.amount, "1,000,000");
    EXPECT_EQ(inputs.rate, "3.000");
    EXPECT_EQ(inputs.term, "10");
    EXPECT_EQ(inputs.termUnit, planner_window::TermUnit::Years);
    EXPECT_EQ(inputs.method, planner::Method::EqualPrincipal);
    EXPECT_FALSE(window->isWindowModified());
    // Ten years of monthly payments: 10 × 12 = 120 schedule rows.
    EXPECT_EQ(window->session().outcome().result.rows.size(), 120U);
}

TEST_F(PlanLauncherTest, AFileAlreadyOpenRaisesItsWindow)
{
    createShown();
    useLinkedLibrary();
    const QString file = dir_.filePath(QStringLiteral("a.kalvioplan"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(
        R"({"format": "kalvio-plan", "version": 1, "loan": {"amount": 1000000, "rate": "1", "years": 10}})");
    out.close();
    PlannerWindow *first = form_->plannerLauncher().openFile(file);
    ASSERT_NE(first, nullptr);
    // The same file named through "./" must return the window already open, not a second one.
    EXPECT_EQ(form_->plannerLauncher().openFile(dir_.filePath(QStringLiteral("./a.kalvioplan"))), first);
    EXPECT_EQ(form_->plannerLauncher().windows().size(), 1U);
}

TEST(KalvioProgramPlanRequest, CommandLine)
{
    const QString program = QStringLiteral("kalvio");
    // --plan alone gives an empty string, which is not nullopt: a plan is asked for with no file.
    EXPECT_EQ(KalvioProgram::planRequest({program, QStringLiteral("--plan")}), QString());
    EXPECT_EQ(KalvioProgram::planRequest({program, QStringLiteral("--plan"), QStringLiteral("a.kalvioplan")}),
              QStringLiteral("a.kalvioplan"));
    // A bare argument counts when its extension matches in any letter case.
    EXPECT_EQ(KalvioProgram::planRequest({program, QStringLiteral("b.KALVIOPLAN")}),
              QStringLiteral("b.KALVIOPLAN"));
    // No argument, or one with another extension, means no plan is asked for.
    EXPECT_EQ(KalvioProgram::planRequest({program}), std::nullopt);
    EXPECT_EQ(KalvioProgram::planRequest({program, QStringLiteral("notes.txt")}), std::nullopt);
}

} // namespace
} // namespace kalvio
