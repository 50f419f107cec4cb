// An input's name for assistive technology is the caption of the label
// beside it; where several labels share the place and take turns (the
// period field's years and months), the one shown names it.
#pragma once

#include <QList>
#include <QObject>

class QLabel;
class QWidget;

namespace kalvio {

class FieldNameFromLabel : public QObject {
    Q_OBJECT
public:
    // Owned by the field.
    FieldNameFromLabel(QWidget *field, const QList<QLabel *> &labels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *field_;
    QList<QLabel *> labels_;
};

} // namespace kalvio
