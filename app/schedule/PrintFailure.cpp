// Failed print jobs.
#include "app/schedule/PrintFailure.h"

#include <QPrinter>
#include <QString>

namespace kalvio {

QString PrintFailure::message(const QPrinter &printer, const QString &what, const QString &reason)
{
    // The output file wins over the printer name. For example, what "X", file "/tmp/a.pdf" and
    // reason "full" give "X (/tmp/a.pdf)" and then a second line, 理由：full.
    QString where = printer.outputFileName();
    if (where.isEmpty())
        where = printer.printerName();
    QString text = what;
    if (!where.isEmpty())
        text += QStringLiteral(" (%1)").arg(where);
    if (!reason.isEmpty())
        text += QStringLiteral("\n理由：%1").arg(reason);
    return text;
}

QString PrintFailure::message(const QPrinter &printer, const QString &what)
{
    return message(printer, what, QString());
}

std::runtime_error PrintFailure::error(const QPrinter &printer, const QString &what, const QString &reason)
{
    // toStdString encodes as UTF-8, so what() keeps the Japanese text intact.
    return std::runtime_error(message(printer, what, reason).toStdString());
}

std::runtime_error PrintFailure::error(const QPrinter &printer, const QString &what)
{
    return error(printer, what, QString());
}

} // namespace kalvio
