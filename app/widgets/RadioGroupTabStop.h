// Tab into a group of radio buttons lands on the selected one, whichever
// button comes first in the tab order; the arrow keys move within the group.
#pragma once

#include <QObject>

class QRadioButton;
class QWidget;

namespace kalvio {

class RadioGroupTabStop : public QObject {
    Q_OBJECT
public:
    // The radio buttons directly inside `group` form the group; owned by it.
    explicit RadioGroupTabStop(QWidget *group);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QRadioButton *> group_;
};

} // namespace kalvio
