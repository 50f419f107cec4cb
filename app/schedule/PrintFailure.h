// What a failed print job says: the message names where the job went (the
// output file or the printer) and, when known, why it failed.  A job that
// prints to a file never leaves part of one: see PrintToFile.
#pragma once

#include <stdexcept>

class QPrinter;
class QString;

namespace kalvio {

class PrintFailure {
public:
    // The message followed by the output file or the printer's name, and
    // the reason on a line of its own when there is one.
    static QString message(const QPrinter &printer, const QString &what, const QString &reason);
    static QString message(const QPrinter &printer, const QString &what);
    // The same as an exception for the window's error display.
    static std::runtime_error error(const QPrinter &printer, const QString &what, const QString &reason);
    static std::runtime_error error(const QPrinter &printer, const QString &what);
};

} // namespace kalvio
