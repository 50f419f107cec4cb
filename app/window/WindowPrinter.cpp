// The window image is grabbed as pixels rather than re-rendered on the
// printer, so the page shows exactly what the screen showed.
#include "app/window/WindowPrinter.h"

#include "app/schedule/PrintFailure.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace kalvio {

void WindowPrinter::printClientArea(QWidget &window, QPrinter &printer)
{
    const QPixmap image = window.grab();
    const qreal scaleX = qreal(printer.logicalDpiX()) / qreal(window.logicalDpiX());
    const qreal scaleY = qreal(printer.logicalDpiY()) / qreal(window.logicalDpiY());
    const QRectF target(0.0, 0.0, window.width() * scaleX, window.height() * scaleY);

    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintFailure::error(printer, QStringLiteral("プリンタを開けません。印刷できませんでした。"));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(target, image, QRectF(image.rect()));
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        PrintFailure::discardOutputFile(printer);
        throw PrintFailure::error(printer, QStringLiteral("印刷ジョブが失敗しました。"));
    }
}

} // namespace kalvio
