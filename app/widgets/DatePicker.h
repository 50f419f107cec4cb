// A date field with a drop-down calendar that reports every close of its
// calendar (a pick, Escape, Enter, a click elsewhere), once per close and
// after the picked date is in the field.  It behaves as the platform's date
// picker does for the keyboard: one Tab stop, Left and Right between the
// year, month and day, F4 or Alt+Down for the calendar; the wheel turns a
// date only in the focused picker; every date shows whole in the picker's
// 87 pixels.
#pragma once

#include <QDateEdit>

class QCalendarWidget;

namespace kalvio {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    // The calendar's window; null until the calendar is first opened (it is
    // made then, which keeps the window's start-up short).
    QWidget *calendarPopup() const;
    // Drops the calendar down, as a click on the arrow does.
    void openCalendar();

signals:
    void closeUp();

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The calendar in Japanese dress, made the first time it is needed.
    void prepareCalendar();
    void moveSection(int step);

    QWidget *popup_ = nullptr;
    bool calendarDressed_ = false;
};

} // namespace kalvio
