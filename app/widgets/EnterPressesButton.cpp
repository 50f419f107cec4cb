// Enter on a focused push button.
#include "app/widgets/EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kalvio {

EnterPressesButton::EnterPressesButton(QObject *parent) : QObject(parent)
{
}

void EnterPressesButton::watch(QPushButton *button)
{
    // The filter sees the button's key presses before the button itself does, so this object can
    // take them over.
    button->installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(watched);
    // Keypad Enter carries KeypadModifier, so it is masked out; any other modifier, such as
    // Shift+Enter, and a held key's repeats go on to the normal handling.
    if (!enter || !button || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    // The Enter press is consumed even on a disabled button, so it never reaches the button or its
    // parents.
    if (button->isEnabled())
        button->click();
    return true;
}

} // namespace kalvio
