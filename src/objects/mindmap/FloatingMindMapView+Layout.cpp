/*
 * Works out where everything in the mind map lies and how large it is. Widget coordinates are used
 * by bodyRect; view coordinates start at the frame's top left corner, and canvas coordinates are
 * those of the nodes before pan and zoom. The body is split into title band and canvas, and the
 * canvas centre with the pan gives the origin for both conversions. rebuildIndexes derives the
 * lookup tables from the map and has to run again after its nodes change, while sizes and centres
 * also reflect open edits, a provisional idea and live positions.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "model/appearance/AppDarkMode.h"
#include "objects/mindmap/MindMapNodeEditor.h"
#include "objects/mindmap/MindMapTextMeasurer.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

namespace {

constexpr double gearInset = 12;
constexpr double framelessGearInset = 8;

} // namespace

QFont FloatingMindMapView::titleFont()
{
    static const QFont font = Fonts::system(12, QFont::DemiBold);
    return font;
}

QFont FloatingMindMapView::ideaFont()
{
    static const QFont font = Fonts::system(ideaPoints);
    return font;
}

QFont FloatingMindMapView::rootIdeaFont()
{
    static const QFont font = Fonts::system(rootIdeaPoints, QFont::DemiBold);
    return font;
}

QRectF FloatingMindMapView::bodyRect() const
{
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

// The same inset body as bodyRect, but with the frame's corner at zero; mixing the two shifts
// things by the frame's offset in the widget.
QRectF FloatingMindMapView::viewBody() const
{
    const Rect frame = this->frame();
    return QRectF(0, 0, frame.width(), frame.height()).adjusted(margin, margin, -margin, -margin);
}

bool FloatingMindMapView::hasBand() const
{
    // An open title editor needs the band even when the frame is hidden.
    return m_map.showsFrame || m_titleEditor;
}

QRectF FloatingMindMapView::bandRect() const
{
    const QRectF body = viewBody();
    // Without a band the height is 0 but the top stays, so canvasRect then starts at the top of
    // the body.
    return {body.left(), body.top(), body.width(), hasBand() ? bandHeight : 0};
}

QRectF FloatingMindMapView::canvasRect() const
{
    const QRectF body = viewBody();
    const double top = bandRect().bottom();
    // A body shorter than the band leaves an empty canvas, never a negative one.
    return {body.left(), top, body.width(), std::max(0.0, body.bottom() - top)};
}

QRectF FloatingMindMapView::gearRect() const
{
    if (!hasBand()) {
        const QRectF body = viewBody();
        return {body.right() - framelessGearInset - gearSide, body.top() + 6, gearSide, gearSide};
    }
    const QRectF band = bandRect();
    return {band.right() - gearInset - gearSide, band.center().y() - gearSide / 2, gearSide,
            gearSide};
}

QRectF FloatingMindMapView::fitButtonRect() const
{
    const QRectF canvas = canvasRect();
    // A 22-point square set 30 in from the corner, which leaves 8 points clear at the right and
    // bottom.
    return {canvas.right() - 30, canvas.bottom() - 30, 22, 22};
}

// Centred on the corner itself, so the handle extends half its diameter beyond the body.
QRectF FloatingMindMapView::handleRect(Corner corner) const
{
    const QRectF body = viewBody();
    const QPointF centre(isWestCorner(corner) ? body.left() : body.right(),
                         isNorthCorner(corner) ? body.top() : body.bottom());
    return {centre.x() - handleDiameter / 2, centre.y() - handleDiameter / 2, handleDiameter,
            handleDiameter};
}

double FloatingMindMapView::zoom() const
{
    return m_panZoom.viewport().zoom;
}

QPointF FloatingMindMapView::pan() const
{
    const FloatingMindMap::Viewport shown = m_panZoom.viewport();
    return {shown.panX, shown.panY};
}

QPointF FloatingMindMapView::canvasOrigin() const
{
    const QPointF centre = canvasRect().center();
    // Pan is stored in canvas units, hence the scaling: a pan of 10 at zoom 2 moves the origin 20
    // points. With no pan, canvas point (0, 0) sits at the centre.
    return centre + pan() * zoom();
}

QTransform FloatingMindMapView::canvasTransform() const
{
    const QPointF origin = canvasOrigin();
    const double z = zoom();
    // Scales first, then shifts: with origin (200, 150) and zoom 2, canvas point (10, 20) lands at
    // (220, 190).
    return {z, 0, 0, z, origin.x(), origin.y()};
}

QRectF FloatingMindMapView::viewRectForCanvasRect(const QRectF &rect) const
{
    return canvasTransform().mapRect(rect);
}

// The inverse of canvasTransform, so (220, 190) in that example gives (10, 20) again. The zoom
// must not be zero.
QPointF FloatingMindMapView::canvasPointAt(const QPointF &viewPoint) const
{
    return (viewPoint - canvasOrigin()) / zoom();
}

void FloatingMindMapView::rebuildIndexes()
{
    m_visibleIDs.clear();
    for (const MindMapNode *node : m_map.visibleNodes())
        m_visibleIDs.append(node->id);
    m_centersByID.clear();
    m_childrenByID.clear();
    m_collapsedIDs.clear();
    m_indexByID.clear();
    m_rootID = m_map.rootNodeID();
    for (qsizetype i = 0; i < m_map.nodes.size(); ++i) {
        const MindMapNode &node = m_map.nodes[i];
        // Stores positions in the node list, which go stale as soon as a node is inserted, removed
        // or moved.
        m_indexByID.insert(node.id, i);
        m_centersByID.insert(node.id, {node.x, node.y});
        if (node.parentID)
            m_childrenByID[*node.parentID].append(node.id);
        if (node.isCollapsed)
            m_collapsedIDs.insert(node.id);
    }
}

bool FloatingMindMapView::hasChildren(const QUuid &id) const
{
    const auto found = m_childrenByID.constFind(id);
    // constFind leaves the table alone, where operator[] on a mutable hash would add an empty
    // entry for a leaf.
    return found != m_childrenByID.cend() && !found->isEmpty();
}

// The pointer goes into the map's own list, so it must not be kept across a change to the nodes.
const MindMapNode *FloatingMindMapView::nodeOf(const QUuid &id) const
{
    const auto found = m_indexByID.constFind(id);
    return found == m_indexByID.cend() ? nullptr : &m_map.nodes[*found];
}

// Text in the open editor wins over the stored text, so the node's size follows typing; a
// provisional idea without editor text reads as empty.
QString FloatingMindMapView::liveText(const QUuid &id) const
{
    if (m_editingNodeID == id)
        if (const std::optional<QString> typed = nodeEditorText())
            return *typed;
    if (m_provisional && m_provisional->id == id)
        return QString();
    const MindMapNode *node = nodeOf(id);
    return node ? node->text : QString();
}

QString FloatingMindMapView::placeholderText(const QUuid &id) const
{
    if (m_editingNodeID == id)
        return tr("Idea");
    return id == m_rootID ? tr("Start here") : tr("Untitled idea");
}

QSizeF FloatingMindMapView::nodeSize(const QUuid &id) const
{
    QString shown = liveText(id);
    if (shown.isEmpty())
        shown = placeholderText(id);
    const bool root = id == m_rootID;
    // The prefix separates root from ordinary ideas, which are measured differently: "Plan" is
    // cached as "R|Plan" or "N|Plan". The placeholder is part of the key too.
    const QString key = (root ? QStringLiteral("R|") : QStringLiteral("N|")) + shown;
    if (const auto cached = m_sizeCache.constFind(id);
        cached != m_sizeCache.cend() && cached->key == key)
        return cached->size;
    // Measured anew: the prepared text goes with the old key.
    const QSizeF text = m_measurer->measure(shown, root, wrapWidth);
    // Text of 61.2 by 17.5 gives a width of 62 + 18 = 80 before the limits apply, and a height of
    // 18 + 10 = 28.
    const QSizeF size(std::min(std::max(std::ceil(text.width()) + 18, minimumNodeWidth),
                               maximumNodeWidth),
                      std::ceil(text.height()) + 10);
    m_sizeCache.insert(id, {key, size, nullptr});
    return size;
}

// A provisional centre comes first, then a live one, then the indexed one; an unknown id yields
// (0, 0).
QPointF FloatingMindMapView::canvasCenter(const QUuid &id) const
{
    if (m_provisional && m_provisional->id == id)
        return m_provisional->center;
    if (const auto live = m_liveCenters.constFind(id); live != m_liveCenters.cend())
        return *live;
    return m_centersByID.value(id);
}

QHash<QUuid, QRectF> FloatingMindMapView::canvasNodeRects() const
{
    QHash<QUuid, QRectF> rects;
    rects.reserve(m_visibleIDs.size() + 1);
    QList<QUuid> laidOut = m_visibleIDs;
    if (m_provisional)
        laidOut.append(m_provisional->id);
    for (const QUuid &id : laidOut) {
        const QPointF centre = canvasCenter(id);
        const QSizeF size = nodeSize(id);
        // Nodes are positioned by their centre: 80 by 28 around (100, 50) starts at (60, 36).
        rects.insert(id, {centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                          size.width(), size.height()});
    }
    return rects;
}

QList<QUuid> FloatingMindMapView::drawOrder() const
{
    QList<QUuid> order = m_visibleIDs;
    if (m_provisional)
        order.append(m_provisional->id);
    // The selected idea lies on top.
    if (m_selectedNodeID && order.removeOne(*m_selectedNodeID))
        order.append(*m_selectedNodeID);
    return order;
}

bool FloatingMindMapView::hasIdeasOutsideCanvas(
    const std::optional<QHash<QUuid, QRectF>> &given) const
{
    // Rectangles the caller already has are reused, which saves laying out every node again.
    return !MindMapPanZoom::showsEveryIdea(m_panZoom.viewport(),
                                           panZoomCanvas(given ? *given : canvasNodeRects()));
}

MindMapPanZoom::Canvas FloatingMindMapView::panZoomCanvas(const QHash<QUuid, QRectF> &rects) const
{
    QRectF content;
    // The first rectangle replaces the null one; with no rectangles the content stays null.
    for (const QRectF &rect : rects)
        content = content.isNull() ? rect : content.united(rect);
    return {canvasRect(), content};
}

QRectF FloatingMindMapView::collapseBadgeRect(const QRectF &nodeRect) const
{
    const double z = zoom();
    // Divided by the zoom because the result is in canvas units, so the badge keeps its size on
    // screen. Its centre lies 2 screen points left of the node's top right corner and 1 below it.
    const double side = badgeSide / z;
    return {nodeRect.right() - side / 2 - 2 / z, nodeRect.top() - side / 2 + 1 / z, side, side};
}

// No idea has controls while a node editor is open. Otherwise a selected idea that is still
// indexed takes precedence over the hovered one.
std::optional<QUuid> FloatingMindMapView::controlsNodeID() const
{
    if (m_nodeEditor)
        return std::nullopt;
    if (m_selectedNodeID && m_centersByID.contains(*m_selectedNodeID))
        return m_selectedNodeID;
    return m_hoveredNodeID;
}

bool FloatingMindMapView::isDarkAppearance() const
{
    return appIsInDarkMode();
}

QString FloatingMindMapView::shownTitle() const
{
    const QString title = m_map.title.value_or(QString()).trimmed();
    // A missing title and one of only whitespace both show the default name.
    return title.isEmpty() ? tr("Mind Map") : title;
}

QRectF FloatingMindMapView::titleTextRect() const
{
    const QFontMetricsF metrics(titleFont());
    const double height = std::ceil(metrics.ascent() + metrics.descent());
    const double left = viewBody().left() + 12;
    // Stops 8 points short of the gear, and becomes 0 instead of negative in a very narrow view.
    const double width = std::max(0.0, gearRect().left() - 8 - left);
    return {left, bandRect().center().y() - height / 2, width, height};
}
