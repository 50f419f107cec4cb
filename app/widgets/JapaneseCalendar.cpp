// Qt's calendar widget keeps its heading in two tool buttons, month first,
// under object names of its own; they are put year first and the year gets
// its "年" each time Qt writes the plain number back.
#include "app/widgets/JapaneseCalendar.h"

#include "app/widgets/ReadableColour.h"

#include <QCalendarWidget>
#include <QLayout>
#include <QLocale>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

namespace kalvio {

namespace {

void colourDay(QCalendarWidget &calendar, Qt::DayOfWeek day, const QColor &colour)
{
    QTextCharFormat format = calendar.weekdayTextFormat(day);
    format.setForeground(colour);
    calendar.setWeekdayTextFormat(day, format);
}

void putYearFirst(QCalendarWidget &calendar)
{
    auto *year = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
    auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    auto *yearEdit = calendar.findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
    QLayout *bar = year && month ? year->parentWidget()->layout() : nullptr;
    auto *row = qobject_cast<QBoxLayout *>(bar);
    if (!row)
        return; // a Qt with another heading: its own order stays
    row->removeWidget(year);
    row->insertWidget(row->indexOf(month), year);

    const auto withSuffix = [&calendar, year] {
        year->setText(QString::number(calendar.yearShown()) + QStringLiteral("年"));
    };
    QObject::connect(&calendar, &QCalendarWidget::currentPageChanged, year, withSuffix);
    // After the year was typed in, Qt writes the bare number into the button.
    if (yearEdit)
        QObject::connect(yearEdit, &QSpinBox::editingFinished, year, withSuffix);
    withSuffix();
}

} // namespace

void JapaneseCalendar::dress(QCalendarWidget &calendar)
{
    calendar.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar.setFirstDayOfWeek(Qt::Sunday);
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // Red Sundays and blue Saturdays, lightened on a dark scheme's days.
    const QColor days = calendar.palette().color(QPalette::Base);
    colourDay(calendar, Qt::Sunday, ReadableColour::on(QColor(Qt::red), days));
    colourDay(calendar, Qt::Saturday, ReadableColour::on(QColor(Qt::blue), days));
    putYearFirst(calendar);
}

} // namespace kalvio
