// Qt sends Tab to the first button of the group in the tab order until one
// of them has had the focus; the focus that arrives by Tab or Backtab on an
// unselected button is handed on to the selected one.  The tab order itself
// and the buttons' focus policies stay as they are.
#include "app/widgets/RadioGroupTabStop.h"

#include <QFocusEvent>
#include <QRadioButton>

namespace kalvio {

RadioGroupTabStop::RadioGroupTabStop(QWidget *group)
    : QObject(group), group_(group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
{
    for (QRadioButton *button : group_)
        button->installEventFilter(this);
}

bool RadioGroupTabStop::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return QObject::eventFilter(watched, event);
    for (QRadioButton *button : group_) {
        if (button->isChecked() && button != watched && button->isEnabled() && button->isVisible()) {
            button->setFocus(reason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kalvio
