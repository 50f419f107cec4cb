// What assistive technology learns of a numeric display label: static text
// named by the label's accessible name, whose value and text are the number
// as shown.  The text interface is what a screen reader on Linux reads: a
// value alone is passed on only for controls that take a value.
#pragma once

#include <QAccessibleWidget>

namespace kalvio {

class NValLabel;

class NValLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NValLabelAccessible(NValLabel *label);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Read-only text: the number as shown, nothing selectable.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Registers the interface with Qt's accessibility; once per process,
    // however often it is called.
    static void installFactory();

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);

    NValLabel *label() const;
};

} // namespace kalvio
