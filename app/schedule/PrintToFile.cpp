// Print jobs that go to a file; see PrintToFile.h.
#include "app/schedule/PrintToFile.h"

#include <QIODevice>
#include <QPdfWriter>
#include <QPrinter>

#include "fileio/QtSafeFileWriter.h"

namespace kalvio {

bool PrintToFile::applies(const QPrinter &printer)
{
    // A file name means a file whatever the format: the print system's own
    // engine writes PDF to it too.
    return !printer.outputFileName().isEmpty();
}

SafeFileWriter::Outcome PrintToFile::print(const QPrinter &printer,
                                           const std::function<bool(QPagedPaintDevice &)> &paint)
{
    return QtSafeFileWriter::write(printer.outputFileName(), [&printer, &paint](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        if (!printer.creator().isEmpty())
            writer.setCreator(printer.creator());
        return paint(writer);
    });
}

} // namespace kalvio
