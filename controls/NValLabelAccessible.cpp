// The label paints its text itself, so Qt's generic widget interface would
// know nothing of the number; this one reads it from the label.
#include "controls/NValLabelAccessible.h"

#include "controls/NValLabel.h"

namespace kalvio {

NValLabelAccessible::NValLabelAccessible(NValLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

NValLabel *NValLabelAccessible::label() const
{
    return static_cast<NValLabel *>(widget());
}

QString NValLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return label()->displayText();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *NValLabelAccessible::create(const QString &className, QObject *object)
{
    auto *label = qobject_cast<NValLabel *>(object);
    if (!label || className != QLatin1String(NValLabel::staticMetaObject.className()))
        return nullptr;
    return new NValLabelAccessible(label);
}

void NValLabelAccessible::installFactory()
{
    // Qt keeps a list of factories for the whole process; one entry is enough.
    static const bool installed = [] {
        QAccessible::installFactory(&NValLabelAccessible::create);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kalvio
