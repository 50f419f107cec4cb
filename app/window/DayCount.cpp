// The day count message.
#include "app/window/DayCount.h"

namespace kalvio {

qint64 DayCount::days(const QDate &first, const QDate &second)
{
    // The count is second minus first; for example, 1 March to 31 March gives 30.
    return first.daysTo(second);
}

QString DayCount::message(const QDate &first, const QDate &second)
{
    return QStringLiteral("日数は") + QString::number(days(first, second)) + QStringLiteral("日です");
}

} // namespace kalvio
