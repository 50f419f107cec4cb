// The result grid view: settings, the fixed row and column as headers, and
// the one cell painting path.
#include "app/grid/ResultGridView.h"

#include "app/grid/ResultGridDelegate.h"
#include "app/grid/ResultGridHeader.h"
#include "app/grid/ResultGridModel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <qdrawutil.h>

namespace kalvio {

ResultGridView::ResultGridView(QWidget *parent) : QTableView(parent), model_(new ResultGridModel(this))
{
    // The cut test uses the view's font and kColWidth, so a tooltip appears exactly where the
    // painted text loses characters.
    model_->setCutTest([this](int col, int row) { return cellIsCut(col, row); });
    // The headers hold a reference to this view and are parented to it. They draw every section
    // through paintFixedSection.
    setHorizontalHeader(new ResultGridHeader(Qt::Horizontal, *this));
    setVerticalHeader(new ResultGridHeader(Qt::Vertical, *this));
    setModel(model_);
    setItemDelegate(new ResultGridDelegate(*this));

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setWordWrap(false);
    setShowGrid(true);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The corner is the only button the table view makes; its paint is taken over.
    corner_ = findChild<QAbstractButton *>();
    // When no corner button is found, the corner keeps the table view's own painting, and
    // cornerChanged has nothing to repaint.
    if (corner_)
        corner_->installEventFilter(this);
    connect(model_, &ResultGridModel::cornerChanged, this, [this] {
        if (corner_)
            corner_->update();
    });
}

QString ResultGridView::cellText(int col, int row) const
{
    return model_->cell(col, row);
}

void ResultGridView::setCellText(int col, int row, const QString &text)
{
    model_->setCell(col, row, text);
}

void ResultGridView::setOnDrawCell(DrawCellHandler handler)
{
    onDrawCell_ = std::move(handler);
    // The cells repaint at once, so the new handler shows without waiting for a data change.
    viewport()->update();
}

QString ResultGridView::fittedText(const QFontMetrics &metrics, const QString &text, int width,
                                   bool rightAligned)
{
    const int advance = metrics.horizontalAdvance(text);
    if (advance <= width)
        return text;
    // The part that would run out of the cell: all of it on the left of a
    // right-aligned text, half on each side of a centred one.
    qsizetype lead = 0;
    // Leading and trailing white space is measured because padding that runs out of the cell hides
    // no characters.
    while (lead < text.size() && text.at(lead).isSpace())
        ++lead;
    qsizetype trail = 0;
    // The loop stops short of the leading run, so a text made only of spaces is not counted twice.
    while (trail < text.size() - lead && text.at(text.size() - 1 - trail).isSpace())
        ++trail;
    const int leadAdvance = metrics.horizontalAdvance(text.left(lead));
    const int trailAdvance = metrics.horizontalAdvance(text.right(trail));
    const int overflow = advance - width;
    // For example, a right-aligned text that overflows by 10 px still counts as fitting when its
    // leading spaces are at least 10 px wide. A centred text that overflows by 9 px needs (9 + 1)
    // / 2 = 5 px of spaces on each side.
    if (rightAligned ? leadAdvance >= overflow
                     : leadAdvance >= (overflow + 1) / 2 && trailAdvance >= (overflow + 1) / 2)
        return text;
    // Otherwise a right-aligned text loses its start behind an ellipsis, and a centred text is
    // trimmed first and then loses its end.
    return rightAligned ? metrics.elidedText(text, Qt::ElideLeft, width)
                        : metrics.elidedText(text.trimmed(), Qt::ElideRight, width);
}

bool ResultGridView::cellIsCut(int col, int row) const
{
    const QString text = cellText(col, row);
    return fittedText(QFontMetrics(font()), text, kColWidth, rightAligned(col, row)) != text;
}

void ResultGridView::scrollToOrigin()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ResultGridView::showComputedRows(std::size_t computedRows)
{
    QString note;
    // When the count is at most kShownRows, the note stays empty, which removes any earlier
    // tooltip and description.
    if (computedRows > static_cast<std::size_t>(kShownRows))
        note =
            QStringLiteral("計算した %1 期のうち、表には最初の %2 期を表示しています。"
                           "全期間をコピー、CSV、PDF、グラフには全 %1 期が入ります（右クリックのメニュー）。")
                .arg(computedRows)
                .arg(kShownRows);
    setToolTip(note);
    setAccessibleDescription(note);
}

void ResultGridView::paintCell(QPainter &painter, int col, int row, const QRect &cellRect,
                               DrawCellState state)
{
    const QPalette &pal = palette();
    painter.save();
    painter.setFont(font());
    QColor background = pal.color(QPalette::Base);
    QColor text = pal.color(QPalette::Text);
    // Fixed cells take the button colours. A selected cell takes the highlight colours only when
    // it is not the focused cell.
    if (state.fixed) {
        background = pal.color(QPalette::Button);
        text = pal.color(QPalette::ButtonText);
    } else if (state.selected && !state.focused) {
        background = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    }
    painter.setPen(text);
    painter.setBrush(background);
    // The handler paints the whole cell, background included. Without a handler, the cell gets a
    // plain fill and left-aligned text.
    if (onDrawCell_) {
        onDrawCell_(painter, col, row, cellRect, state);
    } else {
        painter.fillRect(cellRect, background);
        painter.drawText(cellRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cellText(col, row));
    }
    // The painter is restored before the frame is drawn, so pen, brush or clip changes made by the
    // handler do not reach the shade panel or the focus rectangle.
    painter.restore();

    if (state.fixed) {
        // The shade panel is drawn unsunken and one pixel wide, so fixed cells look raised.
        qDrawShadePanel(&painter, cellRect, pal, false, 1);
    } else if (state.focused && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = cellRect;
        focus.backgroundColor = pal.color(QPalette::Base);
        // The rectangle shows whenever the grid has the focus, also after a
        // click; the style would keep it for focus that came by the keyboard.
        focus.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ResultGridView::paintFixedSection(QPainter &painter, int col, int row, const QRect &sectionRect)
{
    QStyleOption option;
    option.initFrom(this);
    const QColor gridColor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter.save();
    painter.setPen(gridColor);
    // These are the right and bottom lines the table draws after each cell. The cell itself then
    // gets the section rectangle minus kGridLineWidth on those two sides.
    painter.drawLine(sectionRect.topRight(), sectionRect.bottomRight());
    painter.drawLine(sectionRect.bottomLeft(), sectionRect.bottomRight());
    painter.restore();
    DrawCellState state;
    state.fixed = true;
    paintCell(painter, col, row, sectionRect.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth), state);
}

// The empty body keeps typed characters from moving the current cell.
void ResultGridView::keyboardSearch(const QString &)
{
}

bool ResultGridView::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true replaces the corner button's own paint entirely with cell (0, 0).
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        paintFixedSection(painter, 0, 0, corner_->rect());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace kalvio
