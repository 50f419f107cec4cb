// The label paints its text itself, so Qt's generic widget interface would
// know nothing of the number; this one reads it from the label.
#include "controls/NValLabelAccessible.h"

#include <algorithm>

#include "controls/NValLabel.h"

namespace kalvio {

// Registered as static text, so assistive technology presents the label as read-only text rather
// than as an editable field.
NValLabelAccessible::NValLabelAccessible(NValLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

NValLabel *NValLabelAccessible::label() const
{
    // The cast holds because the constructor takes an NValLabel and create() builds this interface
    // only for one.
    return static_cast<NValLabel *>(widget());
}

QString NValLabelAccessible::text(QAccessible::Text t) const
{
    // The value is displayText() whole, not fittedText(), so an ellipsis drawn in a narrow label
    // never reaches the listener.
    if (t == QAccessible::Value)
        return label()->displayText();
    return QAccessibleWidget::text(t);
}

void *NValLabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The explicit cast matters: with two base classes, the text-interface subobject need not sit
    // at the address of this.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString NValLabelAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = label()->displayText();
    // Offsets are clamped to the text, and a negative end means the end of the text. For "1,234",
    // start 7 and end -1 become 5 and 5 and give an empty string, while start 1 and end 3 give
    // ",2".
    startOffset = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    endOffset = endOffset < 0 ? static_cast<int>(shown.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int NValLabelAccessible::characterCount() const
{
    // This counts the same displayText() that text(int, int) slices, so the offsets a client
    // computes from it stay in range.
    return static_cast<int>(label()->displayText().size());
}

// There is never a selection, so any index reports the empty range 0..0.
void NValLabelAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString NValLabelAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QAccessibleInterface *NValLabelAccessible::create(const QString &className, QObject *object)
{
    auto *label = qobject_cast<NValLabel *>(object);
    // The exact class name must match, so a subclass of NValLabel gets no interface from here;
    // returning nullptr leaves it to the other factories.
    if (!label || className != QLatin1String(NValLabel::staticMetaObject.className()))
        return nullptr;
    return new NValLabelAccessible(label);
}

void NValLabelAccessible::installFactory()
{
    // Qt keeps a list of factories for the whole process; one entry is enough.
    static const bool installed = [] {
        // The function-local static runs this once per process, even when several threads call
        // installFactory() at the same moment.
        QAccessible::installFactory(&NValLabelAccessible::create);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kalvio
