// What a failed print job leaves and says: a file printed in part is removed
// (it is no print at all), and the message names where the job went.
#pragma once

#include <stdexcept>

class QPrinter;
class QString;

namespace kalvio {

class PrintFailure {
public:
    // Removes the job's output file, if it printed to one.  Only for a job
    // that got as far as opening the file: before that, a file there is not
    // the job's.
    static void discardOutputFile(const QPrinter &printer);
    // The message followed by the output file or the printer's name, and
    // the reason on a line of its own when there is one.
    static QString message(const QPrinter &printer, const QString &what, const QString &reason);
    static QString message(const QPrinter &printer, const QString &what);
    // The same as an exception for the window's error display.
    static std::runtime_error error(const QPrinter &printer, const QString &what);
};

} // namespace kalvio
