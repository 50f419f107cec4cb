// What assistive technology learns of a numeric display label: static text
// named by the label's accessible name, whose value is the number as shown.
#pragma once

#include <QAccessibleWidget>

namespace kalvio {

class NValLabel;

class NValLabelAccessible : public QAccessibleWidget {
public:
    explicit NValLabelAccessible(NValLabel *label);

    QString text(QAccessible::Text t) const override;

    // Registers the interface with Qt's accessibility; once per process,
    // however often it is called.
    static void installFactory();

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);

    NValLabel *label() const;
};

} // namespace kalvio
