// Enter and the keypad's Enter press the focused push button, as Space does
// and as buttons answer Enter on Windows, so a user who moves through the
// window with Tab presses any button with either key.  The buttons stay plain
// (not default buttons): only the focused one reacts.
#pragma once

#include <QObject>

class QPushButton;

namespace kalvio {

class EnterPressesButton : public QObject {
    Q_OBJECT
public:
    // Owned by the parent object.
    explicit EnterPressesButton(QObject *parent);

    void watch(QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kalvio
