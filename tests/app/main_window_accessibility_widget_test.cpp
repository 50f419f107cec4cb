// What assistive technology reads from the window: each input named by its
// label with its shown text as value, the five totals named 合計 1 to 5 with
// their shown numbers, and the grid's cells with their texts and headers.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace kalvio {
namespace {

class AccessibilityTest : public MainWindowFixture {
protected:
    // Qt hands table header cells over new and unregistered; an interface
    // is deleted through the registry only.
    static void release(const QList<QAccessibleInterface *> &cells)
    {
        for (QAccessibleInterface *cell : cells)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    static QAccessibleInterface *of(QObject *object)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr);
        return iface;
    }
};

TEST_F(AccessibilityTest, InputsAreNamedByTheirLabelsAndGiveTheirText)
{
    createShown();
    calculateExample();
    const char *names[] = {"計算元本", "年利 （％）", "期間 （年）"};
    for (int n = 1; n <= 3; ++n) {
        QAccessibleInterface *field = of(edit(n));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8(names[n - 1])) << n;
        EXPECT_EQ(field->text(QAccessible::Value), edit(n)->text()) << n;
    }
    EXPECT_EQ(of(edit(1))->text(QAccessible::Value), QStringLiteral("1,000,000"));
    EXPECT_EQ(of(edit(2))->text(QAccessible::Value), QStringLiteral("3.000"));

    // The period field is named by whichever of its two labels shows.
    click(radio(2));
    EXPECT_EQ(of(edit(3))->text(QAccessible::Name), QStringLiteral("期間 （月）"));
    click(radio(1));
    EXPECT_EQ(of(edit(3))->text(QAccessible::Name), QStringLiteral("期間 （年）"));
}

TEST_F(AccessibilityTest, TotalsAreNamedAndGiveTheirShownNumbers)
{
    createShown();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(of(total(n))->text(QAccessible::Value), QStringLiteral("0")) << n;
    calculateExample();
    for (int n = 1; n <= 5; ++n) {
        QAccessibleInterface *label = of(total(n));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("合計 %1").arg(n));
        EXPECT_EQ(label->text(QAccessible::Value), total(n)->text()) << n;
        // A screen reader reads the number through the text interface.
        QAccessibleTextInterface *text = label->textInterface();
        ASSERT_NE(text, nullptr) << n;
        EXPECT_EQ(text->text(0, text->characterCount()), total(n)->text()) << n;
    }
    EXPECT_EQ(of(total(2))->text(QAccessible::Value), QStringLiteral("1,000,000"));
}

TEST_F(AccessibilityTest, GridCellsGiveTheirTextsAndHeaders)
{
    createShown();
    calculateExample();
    QAccessibleInterface *table = of(grid());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("計算結果の表"));
    QAccessibleTableInterface *cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Grid row r, column c is the table's cell (r - 1, c - 1); row 0 and
    // column 0 are its headers.
    for (const auto &[col, row] : {std::pair{1, 1}, std::pair{4, 10}, std::pair{2, 5}}) {
        QAccessibleInterface *cell = cells->cellAt(row - 1, col - 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), this->cell(col, row)) << col << "," << row;
        EXPECT_FALSE(cell->text(QAccessible::Name).isEmpty());
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        const QList<QAccessibleInterface *> columnHeaders = place->columnHeaderCells();
        const QList<QAccessibleInterface *> rowHeaders = place->rowHeaderCells();
        ASSERT_EQ(columnHeaders.size(), 1);
        ASSERT_EQ(rowHeaders.size(), 1);
        EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name), this->cell(col, 0));
        EXPECT_EQ(rowHeaders.front()->text(QAccessible::Name), this->cell(0, row));
        release(columnHeaders);
        release(rowHeaders);
    }
}

} // namespace
} // namespace kalvio
