// The numeric display label's widget: properties that reformat or redraw,
// the framed painting, the text-only repaint and the height fitted to the font.
#include "controls/NValLabel.h"

#include "controls/NValLabelAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace kalvio {

namespace {

// Height of a window border in pixels; the frame lines are one pixel.
constexpr int kBorderHeight = 1;

QColor systemColor(const QWidget &widget, QPalette::ColorRole role)
{
    // The frame and emboss colours stay the same whether the window is active
    // or the label enabled; only the text changes its look when disabled.
    return widget.palette().color(QPalette::Active, role);
}

// Draws a polyline of horizontal and vertical segments: every point but the
// last is drawn, and a later line overwrites the pixels of an earlier one, so
// the frame's corners take the colour of the line drawn last.  Pixel runs are filled directly so no pen
// width, cap or antialiasing can move a pixel.
void drawPolyline(QPainter &painter, std::initializer_list<QPoint> points, const QColor &color)
{
    const QPoint *from = points.begin();
    for (const QPoint *to = from + 1; to != points.end(); from = to, ++to) {
        const int dx = (to->x() > from->x()) - (to->x() < from->x());
        const int dy = (to->y() > from->y()) - (to->y() < from->y());
        if (dx == 0 && dy == 0)
            continue;
        const QPoint last = *to - QPoint(dx, dy);
        const QPoint topLeft(std::min(from->x(), last.x()), std::min(from->y(), last.y()));
        const QPoint bottomRight(std::max(from->x(), last.x()), std::max(from->y(), last.y()));
        painter.fillRect(QRect(topLeft, bottomRight), color);
    }
}

// The cell height of the label's font.  The Japanese Gothic this label is
// laid out for has no internal leading, so its cell is exactly its pixel
// size; IPA's ascent plus descent is about 1.08 em and would make every label
// a pixel taller than the window's layout expects.  So the font's pixel size
// stands for the cell height, and the metrics only when there is none.
int cellHeight(const QFont &font)
{
    const int pixels = QFontInfo(font).pixelSize();
    return pixels > 0 ? pixels : QFontMetrics(font).height();
}

} // namespace

NValLabel::NValLabel(QWidget *parent) : QWidget(parent)
{
    NValLabelAccessible::installFactory();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAutoFillBackground(false);
    resize(121, 20);
}

NValLabel::~NValLabel() = default;

void NValLabel::beginLoading()
{
    loading_ = true;
}

void NValLabel::loaded()
{
    loading_ = false;
    fitHeight();
}

Extended NValLabel::Value() const
{
    return model_.Value();
}

void NValLabel::setValue(Extended value)
{
    textChanged(model_.setValue(value));
}

int NValLabel::FixDecimal() const
{
    return model_.FixDecimal();
}

void NValLabel::setFixDecimal(int decimals)
{
    textChanged(model_.setFixDecimal(decimals));
}

bool NValLabel::PutAComma() const
{
    return model_.PutAComma();
}

void NValLabel::setPutAComma(bool on)
{
    textChanged(model_.setPutAComma(on));
}

bool NValLabel::ZeroDisplay() const
{
    return model_.ZeroDisplay();
}

void NValLabel::setZeroDisplay(bool on)
{
    textChanged(model_.setZeroDisplay(on));
}

char NValLabel::LeadingChar() const
{
    return model_.LeadingChar();
}

void NValLabel::setLeadingChar(char ch)
{
    textChanged(model_.setLeadingChar(ch));
}

TAlignment NValLabel::Alignment() const
{
    return alignment_;
}

void NValLabel::setAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    redrawText();
}

TTextLayout NValLabel::Layout() const
{
    return layout_;
}

void NValLabel::setTextLayout(TTextLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    redrawText();
}

bool NValLabel::AutoSize() const
{
    return autoSize_;
}

void NValLabel::setAutoSize(bool on)
{
    if (on == autoSize_)
        return;
    autoSize_ = on;
    fitHeight();
}

bool NValLabel::Ctl3D() const
{
    return ctl3D_;
}

void NValLabel::setCtl3D(bool on)
{
    // Shows through the new height, or at the next full repaint.
    ctl3D_ = on;
    fitHeight();
}

bool NValLabel::Transparent() const
{
    return !testAttribute(Qt::WA_OpaquePaintEvent);
}

void NValLabel::setTransparent(bool on)
{
    if (on == Transparent())
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

QColor NValLabel::Color() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

void NValLabel::setColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

QString NValLabel::text() const
{
    return QString::fromStdString(model_.text());
}

QString NValLabel::displayText() const
{
    return text();
}

QRect NValLabel::textRect() const
{
    if (Transparent())
        return rect();
    const int w = width();
    const int h = height();
    if (ctl3D_)
        return QRect(QPoint(4, 3), QPoint(w - 6, h - 4));
    return QRect(QPoint(1, 1), QPoint(w - 3, h - 3));
}

void NValLabel::textChanged(bool changed)
{
    if (!changed)
        return;
    redrawText();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, displayText());
        QAccessible::updateAccessibility(&event);
    }
}

QRect NValLabel::redrawRect() const
{
    // A disabled text's highlight reaches one pixel past the text area; it is
    // erased with the text so no stale highlight is left behind.
    const QRect area = textRect();
    return isEnabled() ? area : area.united(area.translated(1, 1));
}

void NValLabel::redrawText()
{
    // A transparent label has no background of its own: repainting its whole
    // area lets the parent paint beneath first, so an old text never shows
    // through a new one.
    update(Transparent() ? rect() : redrawRect());
}

void NValLabel::fitHeight()
{
    if (loading_ || !autoSize_)
        return;
    const int extra = (ctl3D_ ? 8 : 6) * kBorderHeight;
    const int newHeight = cellHeight(font()) + extra;
    if (newHeight == height())
        redrawText();
    else
        resize(width(), newHeight);
}

int NValLabel::textFlags() const
{
    int flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignAbsolute;
    switch (alignment_) {
    case taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    switch (layout_) {
    case tlTop:
        flags |= Qt::AlignTop;
        break;
    case tlCenter:
        flags |= Qt::AlignVCenter;
        break;
    case tlBottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

void NValLabel::drawFrame(QPainter &painter) const
{
    const int r = width() - 1;
    const int b = height() - 1;
    if (ctl3D_) {
        drawPolyline(painter, {{0, 0}, {0, b}, {r, b}, {r, 0}, {0, 0}}, systemColor(*this, QPalette::Light));
        drawPolyline(painter, {{0, b}, {0, 0}, {r, 0}}, systemColor(*this, QPalette::Dark));
        drawPolyline(painter, {{1, 1}, {1, b - 1}, {r - 1, b - 1}, {r - 1, 1}, {1, 1}},
                     systemColor(*this, QPalette::Midlight));
        drawPolyline(painter, {{1, b - 1}, {1, 1}, {r - 1, 1}}, systemColor(*this, QPalette::Shadow));
    } else {
        drawPolyline(painter, {{0, 0}, {0, b}, {r, b}, {r, 0}, {0, 0}},
                     systemColor(*this, QPalette::WindowText));
    }
}

void NValLabel::drawValueText(QPainter &painter, const QRect &rect) const
{
    const QString shown = fittedText();
    if (shown.isEmpty())
        return;
    const int flags = textFlags();
    painter.setFont(font());
    const auto drawInto = [&](const QRect &area, const QColor &color) {
        if (area.isEmpty())
            return;
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setPen(color);
        painter.drawText(area, flags, shown);
        painter.restore();
    };
    if (isEnabled()) {
        drawInto(rect, systemColor(*this, QPalette::Text));
    } else {
        drawInto(rect.translated(1, 1), systemColor(*this, QPalette::Light));
        drawInto(rect, systemColor(*this, QPalette::Dark));
    }
}

QString NValLabel::fittedText() const
{
    const QString shown = displayText();
    const QFontMetrics metrics(font());
    const int width = textRect().width();
    if (metrics.horizontalAdvance(shown) <= width)
        return shown;
    const Qt::TextElideMode side = alignment_ == taRightJustify ? Qt::ElideLeft : Qt::ElideRight;
    return metrics.elidedText(shown, side, width);
}

bool NValLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString shown = displayText();
        auto *help = static_cast<QHelpEvent *>(event);
        if (fittedText() != shown) {
            QToolTip::showText(help->globalPos(), shown, this, rect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void NValLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const bool opaque = !Transparent();
    const QRect redraw = redrawRect();
    if (opaque && redraw.contains(event->rect())) {
        // A text-only repaint: the frame is not touched.
        painter.fillRect(redraw, Color());
    } else if (opaque) {
        painter.fillRect(rect(), Color());
        drawFrame(painter);
    }
    drawValueText(painter, textRect());
}

void NValLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // No repaint of its own: with AutoSize off the new font shows at the
        // next full repaint; otherwise fitHeight redraws or resizes.
        const int oldHeight = height();
        fitHeight();
        if (height() != oldHeight)
            update();
        return;
    }
    QWidget::changeEvent(event);
}

void NValLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void NValLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void NValLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release that ends a double click is no click of its own.
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace kalvio
