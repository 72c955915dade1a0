/*
 * Works out what lies under a point of the view and derives the cursor, tooltip and hover state
 * from it. zoneAt is the single source: cursorAt, tooltipFor and hoverAt build on its answer. Its
 * tests run from the topmost target to the bare canvas, and the first hit wins, so their order is
 * part of the behaviour. hoverAt remembers the last zone and idea, and repaints for them only when
 * one changes.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "objects/hosting/input/FloatingResizeCursorPosition.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QToolTip>
#include <cmath>

namespace {

using Zone = FloatingMindMapView::Zone;

QRectF grown(const QRectF &rect, double dx, double dy)
{
    return rect.adjusted(-dx, -dy, dx, dy);
}

} // namespace

QWidget *FloatingMindMapView::hitTest(const QPointF &)
{
    // A press in the margin belongs to the map too.
    return this;
}

double FloatingMindMapView::titleHitWidth() const
{
    // The title's hit area follows the width of the shown text, rounded up, and stops at the space
    // available: a text of 80.3 in a space of 200 gives 81, one of 260 gives 200.
    const double available = titleTextRect().width();
    return std::min(std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(shownTitle())),
                    available);
}

std::optional<Zone> FloatingMindMapView::zoneAt(const QPointF &point) const
{
    // Handles come before the body check because they are centred on its corners. With a side of
    // 12 and 4 of slop, one can be hit up to 10 outside the body, where the next check would
    // already answer none.
    if (isSelected())
        for (const Corner corner : allCorners)
            if (grown(handleRect(corner), 4, 4).contains(point))
                return Zone{Zone::Kind::handle, {}, corner};
    if (!viewBody().contains(point))
        return std::nullopt;
    if (showsGear() && grown(gearRect(), 4, 4).contains(point))
        return Zone{Zone::Kind::gear};
    if (hasBand() && bandRect().contains(point)) {
        // A strip 20 high, grown by 4 above and below, gives 28, the same as bandHeight. Band
        // points beside the text count as the band itself.
        const QRectF title(viewBody().left() + 12, bandRect().center().y() - 10, titleHitWidth(),
                           20);
        return Zone{grown(title, 4, 4).contains(point) ? Zone::Kind::title : Zone::Kind::band};
    }
    const QHash<QUuid, QRectF> rects = canvasNodeRects();
    if (hasIdeasOutsideCanvas(rects) && grown(fitButtonRect(), 2, 2).contains(point))
        return Zone{Zone::Kind::fit};

    // From here on the test runs in canvas coordinates. Sizes divided by the zoom stay constant on
    // screen: at zoom 2 the add button is 9 canvas units wide, which shows as 18.
    const double z = zoom();
    const QPointF c = canvasPointAt(point);
    // The buttons of the idea that shows controls are tested before all boxes, as they lie outside
    // its own box and may cover a neighbour's.
    if (const auto control = controlsNodeID()) {
        if (const auto found = rects.constFind(*control); found != rects.cend()) {
            const QRectF r = *found;
            const double slop = 3 / z;
            const QRectF add(r.center().x() - 9 / z, r.bottom() + 4 / z, 18 / z, 18 / z);
            if (grown(add, slop, slop).contains(c))
                return Zone{Zone::Kind::addChild, *control};
            // The add button needs no selection, but the options and collapse buttons answer only
            // on the selected idea.
            if (m_selectedNodeID == *control) {
                const QRectF more(r.right() + 5 / z, r.center().y() - 8 / z, 16 / z, 16 / z);
                if (grown(more, slop, slop).contains(c))
                    return Zone{Zone::Kind::more, *control};
                if (hasChildren(*control) && !m_collapsedIDs.contains(*control) &&
                    grown(collapseBadgeRect(r), slop, slop).contains(c))
                    return Zone{Zone::Kind::collapse, *control};
            }
        }
    }
    // Walked from last drawn to first, so that where boxes overlap the one on top gets the hit.
    const QList<QUuid> order = drawOrder();
    for (auto id = order.crbegin(); id != order.crend(); ++id) {
        const auto found = rects.constFind(*id);
        if (found == rects.cend())
            continue;
        // A collapsed idea keeps its badge without being selected, so the branch can be opened
        // directly. It is tested before the idea's box, so the badge wins where the two meet.
        if (m_collapsedIDs.contains(*id) && hasChildren(*id) &&
            grown(collapseBadgeRect(*found), 4 / z, 2 / z).contains(c))
            return Zone{Zone::Kind::collapse, *id};
        if (found->contains(c))
            return Zone{Zone::Kind::node, *id};
    }
    return Zone{Zone::Kind::canvas};
}

Qt::CursorShape FloatingMindMapView::cursorAt(const QPointF &point) const
{
    const std::optional<Zone> zone = zoneAt(point);
    if (!zone)
        return Qt::OpenHandCursor;
    switch (zone->kind) {
    case Zone::Kind::handle: {
        // The resize cursor follows the direction between the corner and the body's centre.
        const QPointF handle = handleRect(zone->corner).center();
        const QPointF centre = viewBody().center();
        return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
            true, {handle.x(), handle.y()}, {centre.x(), centre.y()}));
    }
    case Zone::Kind::addChild:
    case Zone::Kind::more:
    case Zone::Kind::collapse:
    case Zone::Kind::gear:
    case Zone::Kind::fit:
        return Qt::PointingHandCursor;
    case Zone::Kind::title:
        return Qt::IBeamCursor;
    case Zone::Kind::node:
    case Zone::Kind::band:
    case Zone::Kind::canvas:
        return Qt::OpenHandCursor;
    }
    return Qt::OpenHandCursor;
}

QString FloatingMindMapView::tooltipFor(const std::optional<Zone> &zone) const
{
    if (!zone)
        return {};
    switch (zone->kind) {
    case Zone::Kind::addChild:
        // At the node limit the add button stays addressable, and its tooltip gives the reason
        // instead of the shortcut.
        if (m_map.nodes.size() < FloatingMindMap::maximumNodeCount)
            return tr("Add Child (Tab)");
        return tr("This mind map has reached its limit of ") +
               QString::number(FloatingMindMap::maximumNodeCount) + tr(" ideas.");
    case Zone::Kind::more:
        return tr("Idea Options");
    case Zone::Kind::collapse:
        return m_collapsedIDs.contains(zone->nodeID) ? tr("Expand Branch") : tr("Collapse Branch");
    case Zone::Kind::gear:
        return tr("Mind map settings");
    case Zone::Kind::fit:
        return tr("Fit map to view");
    default:
        return {};
    }
}

void FloatingMindMapView::hoverAt(const std::optional<QPointF> &point)
{
    const bool inside = point && QRectF(QPointF(), frame().size.toQSizeF()).contains(*point);
    // The exchange stands left of the && so that m_mouseInside is stored on every call; only the
    // repaint depends on the band being absent.
    if (inside != std::exchange(m_mouseInside, inside) && !hasBand())
        update();
    const std::optional<Zone> zone = inside ? zoneAt(*point) : std::nullopt;
    // Set before the early return below, so the cursor is refreshed on every move inside, even
    // within one zone.
    if (inside)
        setCursor(cursorAt(*point));
    const std::optional<QUuid> idea = zone ? zone->idea() : std::nullopt;
    if (zone == m_hoveredZone && idea == m_hoveredNodeID)
        return;
    m_hoveredZone = zone;
    m_hoveredNodeID = idea;
    setToolTip(tooltipFor(zone));
    update();
}

bool FloatingMindMapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The zone is computed afresh from the event's position instead of taken from
        // m_hoveredZone, so the tip fits what is there now, for example after a zoom under a
        // resting pointer.
        const QString tip = tooltipFor(zoneAt(viewPoint(help->pos())));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    // Keys are offered to the map before the base class, whose handling would otherwise come
    // first. A gesture the map does not take falls through to the base class.
    if (keyboardEvent(*event))
        return true;
    if (event->type() == QEvent::NativeGesture &&
        nativeGestureEvent(static_cast<QNativeGestureEvent *>(event)))
        return true;
    return FloatingObjectView::event(event);
}
