// The labels are watched for being shown and hidden, whether or not the
// window is on screen yet.
#include "app/widgets/FieldNameFromLabel.h"

#include <QEvent>
#include <QLabel>

namespace kalvio {

FieldNameFromLabel::FieldNameFromLabel(QWidget *field, const QList<QLabel *> &labels)
    : QObject(field), field_(field), labels_(labels)
{
    for (QLabel *label : labels_)
        label->installEventFilter(this);
    follow();
}

bool FieldNameFromLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        follow();
    return QObject::eventFilter(watched, event);
}

void FieldNameFromLabel::follow()
{
    for (const QLabel *label : labels_) {
        if (!label->isHidden()) {
            field_->setAccessibleName(label->text());
            return;
        }
    }
}

} // namespace kalvio
