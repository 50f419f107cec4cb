// Screen placement of top-level windows.
#include "app/widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace kalvio {

namespace {

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    // The area is computed in qint64 because the product of two int sides can overflow int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

qint64 distance(const QRect &frame, const QRect &area)
{
    // The gap along x, or zero where the spans overlap; a frame whose right edge is at 100 and an
    // area whose left edge is at 150 give 50.
    const int dx = std::max({area.left() - frame.right(), frame.left() - area.right(), 0});
    const int dy = std::max({area.top() - frame.bottom(), frame.top() - area.bottom(), 0});
    // The squared distance is enough for comparing and needs no square root.
    return qint64(dx) * dx + qint64(dy) * dy;
}

int fittedStart(int start, int length, int areaStart, int areaLength)
{
    // A frame at least as long as the area starts at the area's start, so its top-left corner,
    // with the caption, stays inside.
    if (length >= areaLength)
        return areaStart;
    // A frame at 1900 that is 800 long, in an area from 0 that is 1920 long, is clamped to 1120.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QRect ScreenPlacement::nearestArea(const QRect &frame, const QList<QRect> &areas)
{
    QRect best;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &area : areas) {
        const qint64 shared = overlap(frame, area);
        const qint64 away = distance(frame, area);
        // Any overlap beats any distance; distance decides only while no area overlaps at all, and
        // on equal overlap the earlier area is kept.
        if (shared > bestOverlap || (bestOverlap == 0 && shared == 0 && away < bestDistance)) {
            best = area;
            bestOverlap = shared;
            bestDistance = away;
        }
    }
    // With no areas given, the default QRect is returned, which fitted() treats as empty, so the
    // frame keeps its place.
    return best;
}

QPoint ScreenPlacement::fitted(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame.topLeft();
    return {fittedStart(frame.left(), frame.width(), area.left(), area.width()),
            fittedStart(frame.top(), frame.height(), area.top(), area.height())};
}

QPoint ScreenPlacement::onScreen(const QRect &frame)
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return fitted(frame, nearestArea(frame, areas));
}

void ScreenPlacement::fitOnScreen(QWidget &window, const QWidget *anchor)
{
    const QScreen *screen = anchor ? anchor->screen() : window.screen();
    if (!screen)
        return;
    // The decoration's size is taken off the screen's available size, so the whole frame, and not
    // just the client area, fits.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    // A room that is empty, with decorations larger than the screen, leaves the size alone.
    if (!room.isEmpty() && (window.width() > room.width() || window.height() > room.height()))
        window.resize(window.size().boundedTo(room));
    const QRect outer = window.frameGeometry();
    // The position is chosen among all screens; the anchor's screen limits only the size.
    const QPoint fittedTopLeft = onScreen(outer);
    if (fittedTopLeft != outer.topLeft())
        window.move(window.pos() + (fittedTopLeft - outer.topLeft()));
}

void ScreenPlacement::showOnScreen(QWidget &window, const QWidget *anchor)
{
    fitOnScreen(window, anchor);
    window.show();
    QPointer<QWidget> shown(&window);
    QPointer<const QWidget> anchorAlive(anchor);
    // Runs on a later turn of the event loop; a window deleted by then is skipped, and so is a
    // refit whose anchor was given but has since been deleted.
    QTimer::singleShot(0, &window, [shown, anchorAlive, hadAnchor = anchor != nullptr] {
        if (shown && (!hadAnchor || anchorAlive))
            fitOnScreen(*shown, anchorAlive.data());
    });
}

} // namespace kalvio
