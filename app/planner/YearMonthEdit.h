// A year-month input as a Japanese form asks for it: the year with its era
// beside it ("2027年（令和9年）") and the month ("1月"), each a spin box that
// takes typed digits and the arrow keys.
#pragma once

#include <QWidget>

class QSpinBox;

namespace kalvio {

class YearMonthEdit : public QWidget {
    Q_OBJECT
public:
    // name: what a screen reader says for the pair ("初回返済").
    YearMonthEdit(const QString &name, QWidget *parent = nullptr);

    int year() const;
    int month() const;
    void setYearMonth(int year, int month);
    void setName(const QString &name);

    QSpinBox *yearBox() const { return year_; }
    QSpinBox *monthBox() const { return month_; }

signals:
    void changed();

private:
    QSpinBox *year_ = nullptr;
    QSpinBox *month_ = nullptr;
};

} // namespace kalvio
