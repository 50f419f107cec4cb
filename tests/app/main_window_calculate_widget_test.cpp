// The calculate button, the copy button and the clear button on the real window.
#include "MainWindowFixture.h"

#include "engine/RunCalculation.h"
#include "resulttext/GridText.h"

namespace kalvio {
namespace {

// The information text expected when the principal is missing and a dummy amount has been put in
// its place.
const QString kMissing =
    QStringLiteral("金額の入力がないためダミーの数字を入れました。入力し直してください。");
// An empty row on the clipboard: one tab after each of the five columns, then CRLF.
const QString kEmptyLine = QStringLiteral("\t\t\t\t\t\r\n");

class CalculateTest : public MainWindowFixture {
protected:
    // 1,000,000 yen at 3% for 10 years, typed as a user would: digits, Enter
    // between the fields.
    void typeTypicalRequest()
    {
        // Each Return must move focus to the next field; the ASSERTs stop the typing if it lands
        // anywhere else.
        edit(1)->setFocus();
        typeInto(edit(1), QStringLiteral("1000000"));
        QTest::keyClick(edit(1), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), edit(2));
        typeInto(edit(2), QStringLiteral("3"));
        QTest::keyClick(edit(2), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), edit(3));
        typeInto(edit(3), QStringLiteral("10"));
    }

    QStringList clipboardLines() const
    {
        EXPECT_TRUE(services_.clipboard.has_value());
        QString text = services_.clipboard.value_or(QString());
        // The copied text ends in CRLF, so split gives a trailing empty string, which is removed:
        // "a\r\nb\r\n" gives "a", "b".
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
};

TEST_F(CalculateTest, TypicalRequestTypedKeyByKeyFillsGridAndTotals)
{
    createShown();
    ASSERT_EQ(QApplication::focusWidget(), edit(1));
    typeTypicalRequest();
    // Typed digits show with thousands separators as soon as they are entered.
    EXPECT_EQ(edit(1)->text(), QStringLiteral("1,000,000"));
    click(button("Button1"));

    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(rowText(0), QStringLiteral("年|　　元本返済額|　　利息支払額|　　合計支払額|　　　　残元本"));
    // Year 1: interest is 1,000,000 × 3% = 30,000, and the 117,231 payment less interest leaves
    // 87,231 of principal, so 912,769 remains.
    EXPECT_EQ(rowText(1), QStringLiteral("1|87,231|30,000|117,231|912,769"));
    EXPECT_EQ(rowText(10), QStringLiteral("10|113,816|3,414|117,231|0"));
    // Rows past the tenth period stay empty; rowText joins a row's cells with "|".
    EXPECT_EQ(rowText(11), QStringLiteral("||||"));
    // Totals: 10 periods, principal 1,000,000, interest 172,305, and their sum 1,172,305 paid,
    // with 0 left.
    EXPECT_EQ(totalsText(), QStringLiteral("10|1,000,000|172,305|1,172,305|0"));
    EXPECT_EQ(edit(1)->text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(edit(2)->Value(), 3);
    EXPECT_EQ(edit(3)->Value(), 10);

    // Every row is the engine's, so the window handed over the right mode and unit.
    CalcRequest request;
    request.principal = 1000000;
    request.ratePercent = 3;
    request.periods = 10;
    request.mode = ModeId::EqualInstalmentLoan;
    request.periodUnit = PeriodUnit::Years;
    GridText expected;
    expected.applyResult(runCalculation(request));
    EXPECT_EQ(grid()->gridModel().text().clipboardText(), expected.clipboardText());
}

TEST_F(CalculateTest, MissingAmountsAreAnnouncedOnceBeforeAnythingIsApplied)
{
    createShown();
    bool checked = false;
    // The callback runs while the message is up, so it sees the window before the dummy values are
    // applied.
    services_.onMessage = [&](const FakeAppServices::Message &) {
        // While the box is up, the request has changed nothing yet.
        EXPECT_EQ(edit(1)->Value(), 0);
        EXPECT_EQ(edit(1)->text(), QStringLiteral("0"));
        EXPECT_EQ(rowText(0), QStringLiteral("||||"));
        EXPECT_EQ(rowText(1), QStringLiteral("||||"));
        EXPECT_EQ(totalsText(), QStringLiteral("0|0|0|0|0"));
        checked = true;
    };
    click(button("Button1"));
    // Cleared so that later messages no longer run checks against this test's locals.
    services_.onMessage = nullptr;

    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].kind, FakeAppServices::Kind::Information);
    EXPECT_EQ(services_.messages[0].text, kMissing);
    EXPECT_TRUE(checked);
    // The dummies went back into the fields and computed the table.
    EXPECT_EQ(edit(1)->text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(edit(2)->Value(), 3);
    EXPECT_EQ(edit(3)->Value(), 10);
    EXPECT_EQ(rowText(1), QStringLiteral("1|87,231|30,000|117,231|912,769"));
    EXPECT_EQ(totalsText(), QStringLiteral("10|1,000,000|172,305|1,172,305|0"));
}

// Only the principal is empty: the rate of 5 and the 2 periods keep their values, and total 1
// shows 2 periods.
TEST_F(CalculateTest, OnlyTheMissingAmountIsReplaced)
{
    createShown();
    edit(2)->setValue(5);
    edit(3)->setValue(2);
    click(button("Button1"));
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text, kMissing);
    EXPECT_EQ(edit(1)->text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(edit(2)->Value(), 5);
    EXPECT_EQ(edit(3)->Value(), 2);
    EXPECT_EQ(total(1)->text(), QStringLiteral("2"));
}

// Monthly periods: 120 months, but the grid shows rows 1 to 100 only, row 101 stays empty, and
// total 1 still counts all 120.
TEST_F(CalculateTest, MonthsUseTheMonthCornerAndCountAllPeriods)
{
    createShown();
    click(radio(2));
    edit(1)->setValue(1000000);
    edit(2)->setValue(3);
    edit(3)->setValue(120);
    click(button("Button1"));
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(cell(0, 0), QStringLiteral("月"));
    EXPECT_EQ(cell(0, 100), QStringLiteral("100"));
    EXPECT_EQ(rowText(101), QStringLiteral("||||"));
    EXPECT_EQ(total(1)->text(), QStringLiteral("120"));
    EXPECT_EQ(edit(2)->Value(), 3);
}

// 102 lines are copied, the header row and 101 period rows, and before any calculation even the
// header line is empty.
TEST_F(CalculateTest, CopyBeforeAnyCalculationGives102EmptyLines)
{
    createShown();
    click(button("BitBtn5"));
    const QStringList lines = clipboardLines();
    ASSERT_EQ(lines.size(), 102);
    for (const QString &line : lines)
        EXPECT_EQ(line + QStringLiteral("\r\n"), kEmptyLine);
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(CalculateTest, CopyAfterACalculationGivesTheTableAsDisplayed)
{
    createShown();
    typeTypicalRequest();
    click(button("Button1"));
    // The row is kept so the check after copying can show that copying left the grid unchanged.
    const QString before = rowText(1);
    click(button("BitBtn5"));
    const QStringList lines = clipboardLines();
    ASSERT_EQ(lines.size(), 102);
    EXPECT_EQ(lines[0],
              QStringLiteral("年\t　　元本返済額\t　　利息支払額\t　　合計支払額\t　　　　残元本\t"));
    EXPECT_EQ(lines[1], QStringLiteral("1\t87,231\t30,000\t117,231\t912,769\t"));
    EXPECT_EQ(lines[10], QStringLiteral("10\t113,816\t3,414\t117,231\t0\t"));
    for (int i = 11; i < 102; ++i)
        EXPECT_EQ(lines[i] + QStringLiteral("\r\n"), kEmptyLine) << i;
    EXPECT_EQ(rowText(1), before);
    EXPECT_TRUE(services_.messages.empty());
}

// Era years need no amounts: no message, the principal stays "0", and the corner cell is empty, so
// the copied header line starts with a tab.
TEST_F(CalculateTest, EraYearsNeedNoAmountsAndCopyStartsWithATab)
{
    createShown();
    click(radio(12));
    click(button("Button1"));
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(edit(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(cell(0, 0), QString());
    EXPECT_FALSE(cell(0, 50).isEmpty());
    EXPECT_TRUE(cell(0, 51).isEmpty());
    // The Reiwa column: empty in 2018, 1 in 2019.
    EXPECT_EQ(cell(4, 0), QStringLiteral("　　　　　令和"));
    // The Reiwa column is empty in row 37 and starts at 1 in row 38.
    EXPECT_TRUE(cell(4, 37).isEmpty());
    EXPECT_EQ(cell(4, 38), QStringLiteral("1"));
    click(button("BitBtn5"));
    const QStringList lines = clipboardLines();
    ASSERT_EQ(lines.size(), 102);
    EXPECT_TRUE(lines[0].startsWith(QLatin1Char('\t')));
    EXPECT_EQ(lines[0].count(QLatin1Char('\t')), 5);
    EXPECT_EQ(lines[38], QStringLiteral("38\t2,019\t94\t31\t1\t"));
}

TEST_F(CalculateTest, ClearEmptiesInputsPeriodRowsAndTotalsButKeepsHeadersAndMode)
{
    createShown();
    // Mode radio 4 is picked before the calculation so the clear can be shown to keep it.
    click(radio(4));
    typeTypicalRequest();
    click(button("Button1"));
    const QString headers = rowText(0);
    ASSERT_FALSE(cell(1, 1).isEmpty());

    click(button("BitBtn4"));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(edit(n)->Value(), 0) << n;
        EXPECT_EQ(edit(n)->text(), QStringLiteral("0")) << n;
    }
    // ASSERT stops at the first non-empty row, so a failure is reported once rather than up to 101
    // times.
    for (int row = 1; row <= 101; ++row)
        ASSERT_EQ(rowText(row), QStringLiteral("||||")) << row;
    EXPECT_EQ(rowText(0), headers);
    EXPECT_EQ(totalsText(), QStringLiteral("0|0|0|0|0"));
    // Clear keeps the chosen mode and the period unit of years.
    EXPECT_EQ(form_->selectedMode().cliWord, "gankin");
    EXPECT_EQ(form_->periodUnit(), PeriodUnit::Years);
    EXPECT_TRUE(services_.messages.empty());
}

} // namespace
} // namespace kalvio
