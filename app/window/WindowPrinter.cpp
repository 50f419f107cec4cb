// The window image is grabbed as pixels rather than re-rendered on the
// printer, so the page shows exactly what the screen showed.
#include "app/window/WindowPrinter.h"

#include "app/schedule/PrintFailure.h"
#include "app/schedule/PrintToFile.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace kalvio {

namespace {

enum class Painted { Yes, NotStarted, Failed };

// The image at its on-screen size in inches, at the printable area's origin.
Painted paintImage(const QWidget &window, const QPixmap &image, QPaintDevice &device)
{
    const qreal scaleX = qreal(device.logicalDpiX()) / qreal(window.logicalDpiX());
    const qreal scaleY = qreal(device.logicalDpiY()) / qreal(window.logicalDpiY());
    const QRectF target(0.0, 0.0, window.width() * scaleX, window.height() * scaleY);
    QPainter painter;
    if (!painter.begin(&device))
        return Painted::NotStarted;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(target, image, QRectF(image.rect()));
    return painter.end() ? Painted::Yes : Painted::Failed;
}

} // namespace

void WindowPrinter::printClientArea(QWidget &window, QPrinter &printer)
{
    const QPixmap image = window.grab();
    // Printed to a file, the job is a save: a failed one leaves the file
    // that was there and says why.
    if (PrintToFile::applies(printer)) {
        const SafeFileWriter::Outcome written =
            PrintToFile::print(printer, [&window, &image](QPagedPaintDevice &device) {
                return paintImage(window, image, device) == Painted::Yes;
            });
        if (!written.ok)
            throw PrintFailure::error(printer, QStringLiteral("印刷できませんでした。"),
                                      QString::fromStdString(written.reason));
        return;
    }
    const Painted painted = paintImage(window, image, printer);
    if (painted == Painted::NotStarted)
        throw PrintFailure::error(printer, QStringLiteral("プリンタを開けません。印刷できませんでした。"));
    if (painted == Painted::Failed || printer.printerState() == QPrinter::Error)
        throw PrintFailure::error(printer, QStringLiteral("印刷ジョブが失敗しました。"));
}

} // namespace kalvio
