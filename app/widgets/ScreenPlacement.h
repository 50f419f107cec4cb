// Where a top-level window goes so that the whole of it is on a screen: a
// position saved on a larger or second monitor, or at another scale factor,
// is moved onto the screen nearest to it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace kalvio {

class ScreenPlacement {
public:
    // The available area, of those given, that the frame overlaps most, or
    // the nearest one when it overlaps none; an empty rectangle when none is given.
    static QRect nearestArea(const QRect &frame, const QList<QRect> &areas);
    // The frame's top-left moved the least distance that puts the whole
    // frame inside the area; a frame larger than the area keeps its top-left
    // corner inside (the caption bar stays reachable).
    static QPoint fitted(const QRect &frame, const QRect &area);
    // The frame's top-left on the connected screens' available areas.
    static QPoint onScreen(const QRect &frame);
    // A top-level window made no larger than the available area of its
    // screen (or of the anchor's) and, when its frame is not wholly on a
    // screen, moved the least distance that makes it so.  Where it was
    // already whole on a screen, nothing changes.
    static void fitOnScreen(QWidget &window, const QWidget *anchor = nullptr);
    // The same right now and once more after the window manager has placed
    // the window being shown.
    static void showOnScreen(QWidget &window, const QWidget *anchor = nullptr);
};

} // namespace kalvio
