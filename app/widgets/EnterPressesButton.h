// Enter and the keypad's Enter press the focused push button, as Space does,
// the way buttons answer the keyboard on the platform the window comes from.
// The buttons stay plain (not default buttons): only the focused one reacts.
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
