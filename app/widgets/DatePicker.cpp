// The date field of the day count.
#include "app/widgets/DatePicker.h"

#include "app/widgets/JapaneseCalendar.h"

#include <QCalendarWidget>
#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <algorithm>

namespace kalvio {

namespace {

// The window's Gothic face sets its digits 0.6 em apart, too wide for the
// 87-pixel picker; one pixel less between the characters keeps "2026/12/28"
// clear of the arrow.
constexpr qreal kLetterSpacing = -1.0;

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    // The Japanese short date format, whatever the machine's locale says.
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    // Only the spacing is the picker's own; face and size come from the window.
    QFont spacing;
    spacing.setLetterSpacing(QFont::AbsoluteSpacing, kLetterSpacing);
    setFont(spacing);
    // No focus from the wheel: turning it over the window must not change a date.
    setFocusPolicy(Qt::StrongFocus);
}

// The calendar popup is a child window that the date edit makes when it is
// first opened; watching for it avoids making it up front.
void DatePicker::childEvent(QChildEvent *event)
{
    QDateEdit::childEvent(event);
    if ((event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildPolished) || popup_)
        return;
    auto *child = qobject_cast<QWidget *>(event->child());
    if (child && child->windowType() == Qt::Popup) {
        popup_ = child;
        popup_->installEventFilter(this);
    }
}

QWidget *DatePicker::calendarPopup() const
{
    return popup_;
}

void DatePicker::prepareCalendar()
{
    if (calendarDressed_)
        return;
    if (QCalendarWidget *calendar = calendarWidget()) {
        JapaneseCalendar::dress(*calendar);
        calendarDressed_ = true;
    }
}

// The date edit opens its calendar only from a press on its arrow; the
// keyboard gets the same path, so the popup is placed and shown as for a click.
void DatePicker::openCalendar()
{
    if (isReadOnly() || (popup_ && popup_->isVisible()))
        return;
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        QRectF(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this))
            .center();
    const QPointF global = mapToGlobal(arrow);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, arrow, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QDateEdit::mouseReleaseEvent(&release);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    prepareCalendar();
    QDateEdit::mousePressEvent(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // The popup hides once however it closes, and only after the picked date
    // has been set.
    if (watched == popup_ && event->type() == QEvent::Hide)
        emit closeUp();
    return QDateEdit::eventFilter(watched, event);
}

// Tab leaves the picker instead of walking its year, month and day.
bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
        ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::AltModifier)) {
        openCalendar();
        event->accept();
        return;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && modifiers == Qt::NoModifier) {
        moveSection(key == Qt::Key_Left ? -1 : 1);
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::moveSection(int step)
{
    const int index = std::clamp(currentSectionIndex() + step, 0, sectionCount() - 1);
    setCurrentSectionIndex(index);
    setSelectedSection(currentSection());
}

void DatePicker::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDateEdit::wheelEvent(event);
}

} // namespace kalvio
