// The planner window on the offscreen platform: live recompute as the user
// types, a problem marked at its field with the last plan kept, copies that
// are kalvio-cli plan's bytes, and the scenario file's open, save and
// unsaved-changes question, a failed write leaving the old file whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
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

// Each test gets a fresh PlanWindow over a FakePlannerHost, shown and exposed before the test body
// runs.
class PlanWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = new PlanWindow(host_);
        // Delete-on-close is turned off so a test may call close() and TearDown can still delete
        // the window once.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->show();
        // Key clicks need an exposed window; ASSERT stops the setup otherwise.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override { delete window_; }

    void typeInto(QWidget *field, const QString &keys)
    {
        field->setFocus();
        // Each character is sent as its Latin-1 key, which suits the digit strings the tests type.
        for (const QChar ch : keys)
            QTest::keyClick(field, ch.toLatin1());
    }
    void retype(NValEdit *field, const QString &keys)
    {
        field->setFocus();
        // Select-all then Delete empties the field first, so the typed digits replace the old
        // value rather than join it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, keys);
    }
    QString path(const char *name) const { return host_.dir.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened reads as an empty array, so a missing file compares as empty.
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // What kalvio-cli plan computes for the scenario the window would save.
    planner::PlanResult cliResult() const
    {
        // Dereferences the session's file text, so it is only called while the inputs are valid.
        return planner::Planner::compute(planner::ScenarioFile::read(*window_->session().fileText()));
    }

    FakePlannerHost host_;
    PlanWindow *window_ = nullptr;
};

TEST_F(PlanWindowTest, TypingRecomputesTheSummaryAndScheduleAtOnce)
{
    PlanInputPanel &inputs = window_->inputs();
    // The default loan's monthly payment before anything is typed.
    EXPECT_EQ(window_->summary().valueOf(QStringLiteral("毎月返済額")), QStringLiteral("91,855 円"));
    retype(inputs.amountField(), QStringLiteral("20000000"));
    // After the keystrokes the summary already shows the figure computed from the saved scenario,
    // grouped with commas and followed by 円.
    EXPECT_EQ(
        window_->summary().valueOf(QStringLiteral("毎月返済額")),
        QString::fromStdString(planner::NumberGrouping::grouped(cliResult().summary.monthlyPayment) + " 円"));
    // 420 schedule rows, and column 11 of the first row equals the first row's balance.
    EXPECT_EQ(window_->schedule().model()->rowCount(), 420);
    EXPECT_EQ(window_->schedule().model()->index(0, 11).data().toString().toStdString(),
              planner::NumberGrouping::grouped(cliResult().rows[0].balance));
    EXPECT_TRUE(window_->isWindowModified());
    // Qt shows the "[*]" placeholder as an asterisk while the window is modified.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("無題[*] - 返済プラン"));

    // One added prepayment brings in the comparison table with the shortening type as column 1.
    inputs.addPrepayment();
    EXPECT_EQ(window_->session().outcome().result.prepayments.size(), 1U);
    EXPECT_TRUE(window_->summary().comparison()->isVisibleTo(window_));
    EXPECT_EQ(window_->summary().comparison()->horizontalHeaderItem(1)->text(), QStringLiteral("期間短縮型"));
}

TEST_F(PlanWindowTest, AnInvalidValueIsMarkedAndTheLastPlanStays)
{
    PlanInputPanel &inputs = window_->inputs();
    const QString before = window_->summary().valueOf(QStringLiteral("総返済額（実際の支払額の合計）"));
    // An amount of 0 is outside the allowed range.
    retype(inputs.amountField(), QStringLiteral("0"));
    ASSERT_TRUE(window_->session().problem());
    EXPECT_EQ(window_->session().problem()->field, planner_window::PlanField::Amount);
    // The field is marked through its planProblem property, and its tooltip holds the range
    // message.
    EXPECT_TRUE(inputs.amountField()->property("planProblem").toBool());
    EXPECT_TRUE(inputs.amountField()->toolTip().contains(QStringLiteral("999,999,999,999")));
    // The problem label starts with the field's caption and a full-width colon.
    EXPECT_TRUE(inputs.problemLabel()->text().startsWith(QStringLiteral("借入額：")));
    // The summary keeps the last valid plan's total.
    EXPECT_EQ(window_->summary().valueOf(QStringLiteral("総返済額（実際の支払額の合計）")), before);
    // Saving is disabled while the inputs are invalid.
    EXPECT_FALSE(window_->action(QStringLiteral("PlanSave"))->isEnabled());

    // A valid value removes the problem, the property and the label text.
    retype(inputs.amountField(), QStringLiteral("25000000"));
    EXPECT_FALSE(window_->session().problem());
    EXPECT_FALSE(inputs.amountField()->property("planProblem").toBool());
    EXPECT_TRUE(inputs.problemLabel()->text().isEmpty());
}

TEST_F(PlanWindowTest, CopiesAreTheBytesKalvioCliPrints)
{
    window_->inputs().addPrepayment();
    // The copy lands on the fake services' clipboard.
    window_->action(QStringLiteral("PlanCopySchedule"))->trigger();
    const planner::PlanResult cli = cliResult();
    EXPECT_EQ(host_.fake.clipboard->toStdString(), planner::PlanTexts::scheduleTsv(cli));
    window_->action(QStringLiteral("PlanCopySummary"))->trigger();
    EXPECT_EQ(host_.fake.clipboard->toStdString(), planner::PlanTexts::summary(cli));

    // The fake's save dialog answers with this path.
    host_.fake.saveAnswer = path("plan.csv");
    window_->action(QStringLiteral("PlanCsv"))->trigger();
    EXPECT_EQ(read(path("plan.csv")).toStdString(), planner::PlanTexts::scheduleCsv(cli));
}

TEST_F(PlanWindowTest, SaveOpenAndTheUnsavedChangesQuestion)
{
    retype(window_->inputs().amountField(), QStringLiteral("28000000"));
    host_.fake.saveAnswer = path("ローン.kalvioplan");
    // Save As writes exactly the session's file text, puts the file name in the title and clears
    // the modified flag.
    window_->action(QStringLiteral("PlanSaveAs"))->trigger();
    const QByteArray saved = read(path("ローン.kalvioplan"));
    EXPECT_EQ(saved.toStdString(), *window_->session().fileText());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("ローン.kalvioplan[*] - 返済プラン"));
    EXPECT_FALSE(window_->isWindowModified());

    // A change, then open: the question comes; Cancel keeps everything.
    retype(window_->inputs().amountField(), QStringLiteral("27000000"));
    // Open is answered with the saved file, and the unsaved-changes question with Cancel.
    host_.openAnswer = path("ローン.kalvioplan");
    host_.unsavedAnswer = PlannerHost::UnsavedAnswer::Cancel;
    window_->action(QStringLiteral("PlanOpen"))->trigger();
    ASSERT_EQ(host_.unsavedQuestions.size(), 1U);
    // The question names the plan by its display name, the saved file's name.
    EXPECT_EQ(host_.unsavedQuestions[0], QStringLiteral("ローン.kalvioplan"));
    // Cancel leaves the typed value, shown grouped with commas.
    EXPECT_EQ(window_->inputs().amountField()->text(), QStringLiteral("27,000,000"));

    // Discard: the file's plan comes back.
    host_.unsavedAnswer = PlannerHost::UnsavedAnswer::Discard;
    window_->action(QStringLiteral("PlanOpen"))->trigger();
    // Discard lets the open go ahead, bringing back the saved amount with the window unmodified.
    EXPECT_EQ(window_->inputs().amountField()->text(), QStringLiteral("28,000,000"));
    EXPECT_FALSE(window_->isWindowModified());

    // Closing with changes asks too; Cancel keeps the window open.
    retype(window_->inputs().amountField(), QStringLiteral("26000000"));
    host_.unsavedAnswer = PlannerHost::UnsavedAnswer::Cancel;
    // close() returns false when the question is cancelled, and the window stays shown.
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(PlanWindowTest, AFailedSaveLeavesTheOldFileWhole)
{
    host_.fake.saveAnswer = path("plan.kalvioplan");
    window_->action(QStringLiteral("PlanSaveAs"))->trigger();
    // A non-empty first save makes the later byte comparison meaningful.
    const QByteArray before = read(path("plan.kalvioplan"));
    ASSERT_FALSE(before.isEmpty());

    retype(window_->inputs().amountField(), QStringLiteral("12000000"));
    // As on a full disk: the child's files cannot grow, so the write fails.
    const int status = test::underFileSizeLimit([&] {
        const bool saved = window_->save();
        const bool reported = host_.fake.messagesOf(FakeAppServices::Kind::Error).size() == 1;
        // The save must fail, report exactly one error, leave the file's old bytes and keep the
        // window modified.
        return !saved && reported && read(path("plan.kalvioplan")) == before && window_->isWindowModified()
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
    // Checked again outside the size limit: the file still holds its first bytes.
    EXPECT_EQ(read(path("plan.kalvioplan")), before);
}

TEST_F(PlanWindowTest, OpeningARefusedFileSaysWhyAndChangesNothing)
{
    QFile bad(path("bad.kalvioplan"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Format and version are right, but the amount is negative.
    bad.write("{\"format\": \"kalvio-plan\", \"version\": 1, \"loan\": {\"amount\": -1}}");
    bad.close();
    EXPECT_FALSE(window_->openFile(path("bad.kalvioplan")));
    const auto errors = host_.fake.messagesOf(FakeAppServices::Kind::Error);
    ASSERT_EQ(errors.size(), 1U);
    // The error names the offending key as loan.amount.
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("loan.amount")));
    // The refused file is not taken on as the window's file.
    EXPECT_TRUE(window_->filePath().isEmpty());
}

TEST_F(PlanWindowTest, CommandsAreNamedWithAcceleratorsAndShortcuts)
{
    // Each command's object name with the text its shortcut's QKeySequence must print.
    const std::pair<const char *, QString> expected[] = {{"PlanOpen", QStringLiteral("Ctrl+O")},
                                                         {"PlanSave", QStringLiteral("Ctrl+S")},
                                                         {"PlanSaveAs", QStringLiteral("Ctrl+Shift+S")},
                                                         {"PlanPrint", QStringLiteral("Ctrl+P")},
                                                         {"PlanHelp", QStringLiteral("F1")}};
    for (const auto &[name, keys] : expected) {
        QAction *action = window_->action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->shortcut().toString(), keys) << name;
        // An '&' in the text marks the accelerator letter.
        EXPECT_TRUE(action->text().contains(QLatin1Char('&'))) << name;
    }
    window_->action(QStringLiteral("PlanHelp"))->trigger();
    // Help goes through the fake services with the command "planner".
    ASSERT_EQ(host_.fake.helpCalls.size(), 1U);
    EXPECT_EQ(host_.fake.helpCalls[0].command, QStringLiteral("planner"));
}

// What a screen reader meets: each summary figure as the name of its value
// (with the caption as its description), and each choice saying what it is
// for, the rows renumbered after one is removed.
TEST_F(PlanWindowTest, ScreenReadersMeetEveryFigureAndWhatEachChoiceIsFor)
{
    // Counts the summary labels that carry both a description and a value.
    int figures = 0;
    for (QLabel *value : window_->summary().findChildren<QLabel *>()) {
        const QString caption = value->accessibleDescription();
        // Labels without a description or without text are not figures.
        if (caption.isEmpty() || value->text().isEmpty())
            continue;
        ++figures;
        // The accessible name of each figure is its text.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name), value->text())
            << caption.toStdString();
        // valueOf finds the same text by the description.
        EXPECT_EQ(window_->summary().valueOf(caption), value->text()) << caption.toStdString();
    }
    // At least five figures must be found, so the loop cannot pass by skipping every label.
    EXPECT_GE(figures, 5);

    window_->inputs().addPrepayment();
    window_->inputs().addPrepayment();
    // Two prepayment rows, then the remove button of the first, found by its accessible name.
    QPushButton *removeFirst = nullptr;
    for (QPushButton *button : window_->inputs().findChildren<QPushButton *>())
        if (button->accessibleName() == QStringLiteral("繰上返済 1 を削除"))
            removeFirst = button;
    ASSERT_NE(removeFirst, nullptr);
    removeFirst->click();
    // Flushes deferred deletions so widgets removed with deleteLater are gone before findChildren
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QSet<QString> purposes;
    for (QComboBox *combo : window_->inputs().findChildren<QComboBox *>()) {
        const QString purpose = combo->accessibleDescription();
        EXPECT_FALSE(purpose.isEmpty()) << combo->currentText().toStdString();
        // Each combo's description must be present and unique across the panel.
        EXPECT_FALSE(purposes.contains(purpose)) << purpose.toStdString();
        purposes.insert(purpose);
    }
    // After the first row is removed the remaining row takes number 1, and no name with number 2
    // remains.
    for (const char *name : {"繰上返済 1 指定方法", "繰上返済 1 種類", "繰上返済 1 期間短縮の端数"})
        EXPECT_TRUE(purposes.contains(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(purposes.contains(QStringLiteral("繰上返済 2 種類")));
}

} // namespace
} // namespace kalvio
