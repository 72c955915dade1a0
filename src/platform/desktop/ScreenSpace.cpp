/*
 * Maps points and rectangles between two spaces by shifting x by the primary screen's left edge
 * and mirroring y about its bottom edge. The overloads without `primary` read the screen's
 * geometry on each call, so they follow a change of primary screen.
 */
#include "platform/desktop/ScreenSpace.h"

#include <QtCore/QRectF>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace ScreenSpace {

// The design's y = 0 line is the primary screen's bottom edge; x = 0 is its left edge.
static double baseline(const QRectF &primary)
{
    return primary.y() + primary.height();
}

Point fromQt(const QPointF &global, const QRectF &primary)
{
    return {global.x() - primary.x(), baseline(primary) - global.y()};
}

QPointF toQt(Point point, const QRectF &primary)
{
    return {point.x + primary.x(), baseline(primary) - point.y};
}

Rect fromQt(const QRectF &global, const QRectF &primary)
{
    // A Rect is placed by its lower edge, so that edge is mirrored: on a 1080-high primary at 0, a
    // Qt y of 100 and height of 200 give 1080 - 300 = 780.
    return {global.x() - primary.x(), baseline(primary) - (global.y() + global.height()),
            global.width(), global.height()};
}

QRectF toQt(const Rect &frame, const QRectF &primary)
{
    // Here the top edge is mirrored: 1080 - (780 + 200) = 100 again.
    return {frame.x() + primary.x(), baseline(primary) - (frame.y() + frame.height()),
            frame.width(), frame.height()};
}

static QRectF primaryGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->geometry()) : QRectF();
}

Point fromQt(const QPointF &global)
{
    return fromQt(global, primaryGeometry());
}

QPointF toQt(Point point)
{
    return toQt(point, primaryGeometry());
}

Rect fromQt(const QRectF &global)
{
    return fromQt(global, primaryGeometry());
}

QRectF toQt(const Rect &frame)
{
    return toQt(frame, primaryGeometry());
}

Rect frameOf(const QScreen &screen)
{
    return fromQt(QRectF(screen.geometry()));
}

Rect visibleFrameOf(const QScreen &screen)
{
    return fromQt(QRectF(screen.availableGeometry()));
}

} // namespace ScreenSpace
