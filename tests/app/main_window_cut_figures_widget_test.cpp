// Figures too wide for their grid cell or total label: what is drawn is the
// part that fits with an ellipsis on the side that was cut, the whole text is
// in the tooltip and given to assistive technology, and figures that fit are
// drawn as before.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace kalvio {
namespace {

// U+2026, the single-character ellipsis that marks where a figure was cut.
const QChar kEllipsis(0x2026);

class CutFiguresTest : public MainWindowFixture {
protected:
    // Runs one calculation: radio 2 or 1 picks months or years, then the mode radio, the three
    // typed inputs and the calculate button.
    void calculate(int modeRadio, qint64 principal, const char *rate, int periods, bool months)
    {
        click(radio(months ? 2 : 1));
        click(radio(modeRadio));
        typeInto(edit(1), QString::number(principal));
        typeInto(edit(2), QString::fromLatin1(rate));
        typeInto(edit(3), QString::number(periods));
        click(button("Button1"));
    }

    // The tooltip the label shows for a pointer resting on it; empty when none.
    static QString labelToolTip(NValLabel *label)
    {
        const QPoint inside(label->width() / 2, label->height() / 2);
        QHelpEvent help(QEvent::ToolTip, inside, label->mapToGlobal(inside));
        help.setAccepted(true);
        QApplication::sendEvent(label, &help);
        // Text is returned only when the label accepted the event and a tooltip actually came up,
        // so a label that ignores the event gives an empty string.
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // The grid cell's text as drawn: the part that fits, or all of it.
    QString drawnCell(int col, int row) const
    {
        // Calls the same static fitting routine the view uses, with the grid's font and fixed
        // column width; rightAligned decides which side gets cut.
        return ResultGridView::fittedText(QFontMetrics(grid()->font()), cell(col, row),
                                          ResultGridView::kColWidth, ResultGridView::rightAligned(col, row));
    }

    static void expectCutOnTheLeft(const QString &whole, const QString &drawn)
    {
        // A left cut keeps the end of the figure: without its ellipsis, the rest must be a suffix
        // of the whole text, and the result is no longer than the whole.
        ASSERT_TRUE(drawn.startsWith(kEllipsis)) << drawn.toStdString();
        EXPECT_TRUE(whole.endsWith(drawn.mid(1))) << whole.toStdString() << " / " << drawn.toStdString();
        EXPECT_LT(drawn.size(), whole.size() + 1);
    }
};

struct WideTotal {
    int modeRadio;
    const char *rate;
    int periods;
    const char *total;
};

class WideTotalTest : public CutFiguresTest, public ::testing::WithParamInterface<WideTotal> {};

TEST_P(WideTotalTest, ShowsItsCutAndItsWholeText)
{
    createShown();
    // A principal of 999,999,999,999 over monthly periods makes the totals too wide for their
    // labels.
    calculate(GetParam().modeRadio, 999999999999, GetParam().rate, GetParam().periods, true);
    bool sawTotal = false;
    for (int n = 1; n <= 5; ++n) {
        NValLabel *label = total(n);
        // The expected total must appear on one of the five labels, whichever it is, so the
        // parameter does not tie it to a label number.
        sawTotal = sawTotal || label->displayText() == QString::fromUtf8(GetParam().total);
        // A label whose text fits must have no tooltip; only cut labels go through the further
        // checks.
        if (label->fittedText() == label->displayText()) {
            EXPECT_TRUE(labelToolTip(label).isEmpty()) << n;
            continue;
        }
        expectCutOnTheLeft(label->displayText(), label->fittedText());
        const QFontMetrics metrics(label->font());
        // The cut text must fit the label's text rectangle in the label's own font.
        EXPECT_LE(metrics.horizontalAdvance(label->fittedText()), label->textRect().width()) << n;
        EXPECT_EQ(labelToolTip(label), label->displayText()) << n;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(iface, nullptr);
        // Assistive technology is given the whole figure as the value, not the cut one.
        EXPECT_EQ(iface->text(QAccessible::Value), label->displayText()) << n;
    }
    EXPECT_TRUE(sawTotal) << totalsText().toStdString();
}

// In the second case, 99.999 over 999 periods grows so large that the total is shown in exponent
// notation.
INSTANTIATE_TEST_SUITE_P(Totals, WideTotalTest,
                         ::testing::Values(WideTotal{3, "1.5", 420, "1,285,974,646,758"},
                                           WideTotal{7, "99.999", 999, "4.92321318534273078E46"}));

TEST_F(CutFiguresTest, FittingTotalsAreDrawnWhole)
{
    createShown();
    calculateExample();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(total(n)->fittedText(), total(n)->displayText()) << n;
        EXPECT_TRUE(labelToolTip(total(n)).isEmpty()) << n;
    }
}

TEST_F(CutFiguresTest, GridCellTooWideShowsItsCutAndItsWholeTextAsTooltip)
{
    createShown();
    // Mode radio 7 at 5 for 10 years on the largest principal; 999,999,999,999 times 1.05 is
    // 1,049,999,999,998.95, which rounds to the 1,049,999,999,999 looked for in row 2.
    calculate(7, 999999999999, "5", 10, false);
    const ResultGridModel &model = grid()->gridModel();
    int cut = 0;
    bool sawRowTwo = false;
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col < 5; ++col) {
            sawRowTwo = sawRowTwo || (row == 2 && cell(col, row) == QStringLiteral("1,049,999,999,999"));
            // The model index for cell(col, row) is one row and one column less.
            const QVariant tip = model.data(model.index(row - 1, col - 1), Qt::ToolTipRole);
            if (drawnCell(col, row) == cell(col, row)) {
                // Cells drawn whole must have no tooltip at all.
                EXPECT_FALSE(tip.isValid()) << col << "," << row;
                continue;
            }
            ++cut;
            expectCutOnTheLeft(cell(col, row), drawnCell(col, row));
            EXPECT_EQ(tip.toString(), cell(col, row));
            // Assistive technology reads the model's whole text.
            EXPECT_EQ(model.data(model.index(row - 1, col - 1), Qt::DisplayRole).toString(), cell(col, row));
        }
    }
    // At least one cell must actually be cut, or the loop would have checked nothing.
    EXPECT_GT(cut, 0);
    EXPECT_TRUE(sawRowTwo) << rowText(2).toStdString();
}

TEST_F(CutFiguresTest, FittingCellsAndPaddedHeadersAreDrawnWhole)
{
    createShown();
    calculateExample();
    // Rows 0 to 100 take in the header row and the hundred period rows; header text padded with
    // spaces may run wider than the cell, yet it must still come back whole.
    for (int row = 0; row <= 100; ++row)
        for (int col = 0; col < 5; ++col)
            ASSERT_EQ(drawnCell(col, row), cell(col, row)) << col << "," << row;
}

TEST(GridCellFit, CutSideAndPadding)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString wide = QStringLiteral("1,234,567,890,123,456,789");
    // The width holds only eleven characters of the figure, so both fits must cut.
    const int width = metrics.horizontalAdvance(QStringLiteral("567,890,123"));
    // Right-aligned text is cut on the left and keeps its end; centred text is cut on the right
    // and keeps its start.
    const QString right = ResultGridView::fittedText(metrics, wide, width, true);
    EXPECT_TRUE(right.startsWith(kEllipsis));
    EXPECT_TRUE(wide.endsWith(right.mid(1)));
    EXPECT_LE(metrics.horizontalAdvance(right), width);
    const QString centred = ResultGridView::fittedText(metrics, wide, width, false);
    EXPECT_TRUE(centred.endsWith(kEllipsis));
    EXPECT_TRUE(wide.startsWith(centred.chopped(1)));
    // Only padding runs out of the cell: nothing is lost, nothing marked.
    const QString padded = QStringLiteral("      ") + QStringLiteral("567");
    EXPECT_EQ(
        ResultGridView::fittedText(metrics, padded, metrics.horizontalAdvance(QStringLiteral("  567")), true),
        padded);
}

} // namespace
} // namespace kalvio
