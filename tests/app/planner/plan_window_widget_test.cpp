// The planner window on the offscreen platform: live recompute as the user
// types, a problem marked at its field with the last plan kept, copies that
// are kalvio-cli plan's bytes, and the scenario file's open, save and
// unsaved-changes question, a failed write leaving the old file whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "FakePlannerHost.h"
#include "FileSizeLimit.h"
#include "app/planner/PlanInputPanel.h"
#include "app/planner/PlanSummaryPanel.h"
#include "app/planner/PlanWindow.h"
#include "app/planner/model/PlanInputReader.h"
#include "controls/NValEdit.h"
#include "planner/NumberGrouping.h"
#include "planner/PlanTexts.h"
#include "planner/Planner.h"
#include "planner/ScenarioFile.h"

namespace kalvio {
namespace {

class PlanWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new PlanWindow(host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override { delete window; }

    void typeInto(QWidget *field, const QString &keys)
    {
        field->setFocus();
        for (const QChar ch : keys)
            QTest::keyClick(field, ch.toLatin1());
    }
    void retype(NValEdit *field, const QString &keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, keys);
    }
    QString path(const char *name) const { return host.dir.filePath(QString::fromUtf8(name)); }
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // What kalvio-cli plan computes for the scenario the window would save.
    planner::PlanResult cliResult() const
    {
        return planner::Planner::compute(planner::ScenarioFile::read(*window->session().fileText()));
    }

    FakePlannerHost host;
    PlanWindow *window = nullptr;
};

TEST_F(PlanWindowTest, TypingRecomputesTheSummaryAndScheduleAtOnce)
{
    PlanInputPanel &inputs = window->inputs();
    EXPECT_EQ(window->summary().valueOf(QStringLiteral("毎月返済額")), QStringLiteral("91,855 円"));
    retype(inputs.amountField(), QStringLiteral("20000000"));
    EXPECT_EQ(
        window->summary().valueOf(QStringLiteral("毎月返済額")),
        QString::fromStdString(planner::NumberGrouping::grouped(cliResult().summary.monthlyPayment) + " 円"));
    EXPECT_EQ(window->schedule().model()->rowCount(), 420);
    EXPECT_EQ(window->schedule().model()->index(0, 11).data().toString().toStdString(),
              planner::NumberGrouping::grouped(cliResult().rows[0].balance));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("無題[*] - 返済プラン"));

    inputs.addPrepayment();
    EXPECT_EQ(window->session().outcome().result.prepayments.size(), 1U);
    EXPECT_TRUE(window->summary().comparison()->isVisibleTo(window));
    EXPECT_EQ(window->summary().comparison()->horizontalHeaderItem(1)->text(), QStringLiteral("期間短縮型"));
}

TEST_F(PlanWindowTest, AnInvalidValueIsMarkedAndTheLastPlanStays)
{
    PlanInputPanel &inputs = window->inputs();
    const QString before = window->summary().valueOf(QStringLiteral("総返済額（実際の支払額の合計）"));
    retype(inputs.amountField(), QStringLiteral("0"));
    ASSERT_TRUE(window->session().problem());
    EXPECT_EQ(window->session().problem()->field, planner_window::PlanField::Amount);
    EXPECT_TRUE(inputs.amountField()->property("planProblem").toBool());
    EXPECT_TRUE(inputs.amountField()->toolTip().contains(QStringLiteral("999,999,999,999")));
    EXPECT_TRUE(inputs.problemLabel()->text().startsWith(QStringLiteral("借入額：")));
    EXPECT_EQ(window->summary().valueOf(QStringLiteral("総返済額（実際の支払額の合計）")), before);
    EXPECT_FALSE(window->action(QStringLiteral("PlanSave"))->isEnabled());

    retype(inputs.amountField(), QStringLiteral("25000000"));
    EXPECT_FALSE(window->session().problem());
    EXPECT_FALSE(inputs.amountField()->property("planProblem").toBool());
    EXPECT_TRUE(inputs.problemLabel()->text().isEmpty());
}

TEST_F(PlanWindowTest, CopiesAreTheBytesKalvioCliPrints)
{
    window->inputs().addPrepayment();
    window->action(QStringLiteral("PlanCopySchedule"))->trigger();
    const planner::PlanResult cli = cliResult();
    EXPECT_EQ(host.fake.clipboard->toStdString(), planner::PlanTexts::scheduleTsv(cli));
    window->action(QStringLiteral("PlanCopySummary"))->trigger();
    EXPECT_EQ(host.fake.clipboard->toStdString(), planner::PlanTexts::summary(cli));

    host.fake.saveAnswer = path("plan.csv");
    window->action(QStringLiteral("PlanCsv"))->trigger();
    EXPECT_EQ(read(path("plan.csv")).toStdString(), planner::PlanTexts::scheduleCsv(cli));
}

TEST_F(PlanWindowTest, SaveOpenAndTheUnsavedChangesQuestion)
{
    retype(window->inputs().amountField(), QStringLiteral("28000000"));
    host.fake.saveAnswer = path("ローン.kalvioplan");
    window->action(QStringLiteral("PlanSaveAs"))->trigger();
    const QByteArray saved = read(path("ローン.kalvioplan"));
    EXPECT_EQ(saved.toStdString(), *window->session().fileText());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ローン.kalvioplan[*] - 返済プラン"));
    EXPECT_FALSE(window->isWindowModified());

    // A change, then open: the question comes; Cancel keeps everything.
    retype(window->inputs().amountField(), QStringLiteral("27000000"));
    host.openAnswer = path("ローン.kalvioplan");
    host.unsavedAnswer = PlannerHost::UnsavedAnswer::Cancel;
    window->action(QStringLiteral("PlanOpen"))->trigger();
    ASSERT_EQ(host.unsavedQuestions.size(), 1U);
    EXPECT_EQ(host.unsavedQuestions[0], QStringLiteral("ローン.kalvioplan"));
    EXPECT_EQ(window->inputs().amountField()->text(), QStringLiteral("27,000,000"));

    // Discard: the file's plan comes back.
    host.unsavedAnswer = PlannerHost::UnsavedAnswer::Discard;
    window->action(QStringLiteral("PlanOpen"))->trigger();
    EXPECT_EQ(window->inputs().amountField()->text(), QStringLiteral("28,000,000"));
    EXPECT_FALSE(window->isWindowModified());

    // Closing with changes asks too; Cancel keeps the window open.
    retype(window->inputs().amountField(), QStringLiteral("26000000"));
    host.unsavedAnswer = PlannerHost::UnsavedAnswer::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PlanWindowTest, AFailedSaveLeavesTheOldFileWhole)
{
    host.fake.saveAnswer = path("plan.kalvioplan");
    window->action(QStringLiteral("PlanSaveAs"))->trigger();
    const QByteArray before = read(path("plan.kalvioplan"));
    ASSERT_FALSE(before.isEmpty());

    retype(window->inputs().amountField(), QStringLiteral("12000000"));
    // As on a full disk: the child's files cannot grow, so the write fails.
    const int status = test::underFileSizeLimit([&] {
        const bool saved = window->save();
        const bool reported = host.fake.messagesOf(FakeAppServices::Kind::Error).size() == 1;
        return !saved && reported && read(path("plan.kalvioplan")) == before && window->isWindowModified()
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read(path("plan.kalvioplan")), before);
}

TEST_F(PlanWindowTest, OpeningARefusedFileSaysWhyAndChangesNothing)
{
    QFile bad(path("bad.kalvioplan"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": \"kalvio-plan\", \"version\": 1, \"loan\": {\"amount\": -1}}");
    bad.close();
    EXPECT_FALSE(window->openFile(path("bad.kalvioplan")));
    const auto errors = host.fake.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("loan.amount")));
    EXPECT_TRUE(window->filePath().isEmpty());
}

TEST_F(PlanWindowTest, CommandsAreNamedWithAcceleratorsAndShortcuts)
{
    const std::pair<const char *, QString> expected[] = {{"PlanOpen", QStringLiteral("Ctrl+O")},
                                                         {"PlanSave", QStringLiteral("Ctrl+S")},
                                                         {"PlanSaveAs", QStringLiteral("Ctrl+Shift+S")},
                                                         {"PlanPrint", QStringLiteral("Ctrl+P")},
                                                         {"PlanHelp", QStringLiteral("F1")}};
    for (const auto &[name, keys] : expected) {
        QAction *action = window->action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->shortcut().toString(), keys) << name;
        EXPECT_TRUE(action->text().contains(QLatin1Char('&'))) << name;
    }
    window->action(QStringLiteral("PlanHelp"))->trigger();
    ASSERT_EQ(host.fake.helpCalls.size(), 1U);
    EXPECT_EQ(host.fake.helpCalls[0].command, QStringLiteral("planner"));
}

} // namespace
} // namespace kalvio
