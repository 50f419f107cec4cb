// Printing to a file (the printer dialog's "print to file") done as a save:
// the PDF is made in memory on a PDF writer set up as the printer is (paper,
// orientation, margins, resolution, document name) and written through the
// safe writer, so a job that fails on a full disk, a quota or a size limit
// leaves the file that was there, byte for byte, and says why.
#pragma once

#include <functional>

#include "fileio/SafeFileWriter.h"

class QPagedPaintDevice;
class QPrinter;

namespace kalvio {

class PrintToFile {
public:
    // The printer writes a file rather than feeding a print queue.
    static bool applies(const QPrinter &printer);
    // `paint` draws the job on the device it is given and returns false when
    // it could not; nothing is written then.  An existing file the user may
    // not write is refused, as the printer dialog refuses it.
    static SafeFileWriter::Outcome print(const QPrinter &printer,
                                         const std::function<bool(QPagedPaintDevice &)> &paint);
};

} // namespace kalvio
