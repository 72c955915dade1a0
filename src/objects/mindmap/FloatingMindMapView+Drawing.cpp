/*
 * Paints a mind map from back to front: the card with its title, the connectors, the ideas with
 * their count pills, the controls of one idea, then the gear, the fit button and the selection
 * frame. paintObject moves the painter to the view's origin and paintMap switches from there
 * between two coordinate systems: connectors and boxes scale with the canvas, while pills and
 * buttons are drawn in view coordinates. Repeated shapes are described as stamps and drawn through
 * m_stamps or m_cardStamp, each of which gets beginPass with the current scale and appearance
 * first. Hovered, pressed and selected state is read from members at each paint.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/appearance/SurfaceColors.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/mindmap/MindMapGlyphs.h"
#include "objects/mindmap/MindMapNodeEditor.h"
#include "widgets/CardFonts.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QStaticText>
#include <QtGui/QTextOption>

namespace {

constexpr double cardRadius = 14;
constexpr double ideaRadius = 8;

QColor colorAt(const Rgb &rgb, double alpha)
{
    return rgb.withAlpha(alpha).toQColor();
}

QPainterPath roundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Where a connector leaves the parent and meets the child: across the nearer edges.
std::pair<QPointF, QPointF> connectorEnds(const QRectF &parent, const QRectF &child)
{
    // Above and below are tried before the sides, with one point of overlap allowed: under a
    // parent whose bottom is at 40, a child with its top at 39 still counts as below. Only boxes
    // that overlap in height are joined at their sides, the side chosen by their centres.
    if (child.top() >= parent.bottom() - 1)
        return {{parent.center().x(), parent.bottom()}, {child.center().x(), child.top()}};
    if (parent.top() + 1 >= child.bottom())
        return {{parent.center().x(), parent.top()}, {child.center().x(), child.bottom()}};
    if (child.center().x() >= parent.center().x())
        return {{parent.right(), parent.center().y()}, {child.left(), child.center().y()}};
    return {{parent.left(), parent.center().y()}, {child.right(), child.center().y()}};
}

// The control points lie halfway along the longer direction, so the curve leaves and arrives along
// it. From (0, 0) to (40, 100) they are (0, 50) and (40, 50). A tie counts as vertical.
QPainterPath connector(const QPointF &start, const QPointF &end)
{
    QPainterPath path(start);
    if (std::abs(end.y() - start.y()) >= std::abs(end.x() - start.x())) {
        const double middle = (start.y() + end.y()) / 2;
        path.cubicTo({start.x(), middle}, {end.x(), middle}, end);
    } else {
        const double middle = (start.x() + end.x()) / 2;
        path.cubicTo({middle, start.y()}, {middle, end.y()}, end);
    }
    return path;
}

// A connector from the anchor to the anchor plus the extent, in its one colour.
void paintConnector(QPainter &painter, const QPointF &anchor, const MindMapStampCache::Stamp &stamp)
{
    painter.setPen(QPen(stamp.colors[0], stamp.strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The extent is signed: it is negative for a child to the left of or above the start, so it
    // must not be normalized.
    painter.drawPath(connector(
        anchor, anchor + QPointF(stamp.extent.width(), stamp.extent.height())));
}

// An idea's box, its top left at the anchor: its fill, then its stroke colour.
void paintBox(QPainter &painter, const QPointF &anchor, const MindMapStampCache::Stamp &stamp)
{
    painter.setPen(QPen(stamp.colors[1], stamp.strokeWidth));
    painter.setBrush(stamp.colors[0]);
    painter.drawRoundedRect(QRectF(anchor, stamp.extent), stamp.radius, stamp.radius);
}

// Three rings of the widest 5.5, the card's shadow, lie 2 below it.
constexpr double cardShadowReach = 5.5 + 2;

// The card, its top left at the anchor, with its shadow, title band, outline and the line
// under the band; colours: shadow ring, card, band, outline, line.
void paintCard(QPainter &painter, const QPointF &anchor, const MindMapStampCache::Stamp &stamp)
{
    const QRectF body(anchor, stamp.extent);
    const QPainterPath card = roundedPath(body, stamp.radius);
    // A soft shadow: three widening rings around the card, as the light falls. Only the rings
    // are painted, not the area below the card, so a large card costs no more than its edge.
    painter.setBrush(Qt::NoBrush);
    // The rings are 1.83, 3.67 and 5.5 wide. Moving each path out by half its pen width makes the
    // stroke start at the card's edge, so all three overlap next to the card and only the widest
    // reaches the outer rim, which makes the shadow fade outwards.
    for (int ring = 1; ring <= 3; ++ring) {
        const double grow = 5.5 * ring / 3;
        painter.setPen(QPen(stamp.colors[0], grow));
        const double half = grow / 2;
        painter.drawRoundedRect(body.adjusted(-half, -half, half, half).translated(0, 2),
                                stamp.radius + half, stamp.radius + half);
    }
    painter.setPen(Qt::NoPen);
    // Filled after the rings, because their shift of 2 downwards brings their upper part inside
    // the card.
    painter.setBrush(stamp.colors[1]);
    painter.drawPath(card);
    const QRectF band(body.topLeft(), QSizeF(body.width(), FloatingMindMapView::bandHeight));
    // The band is a plain rectangle; the clip gives it the card's rounded upper corners. It is
    // lifted again before the outline, which would otherwise lose its outer half.
    painter.save();
    painter.setClipPath(card);
    painter.fillRect(band, stamp.colors[2]);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(stamp.colors[3], 1));
    painter.drawPath(card);
    painter.setPen(QPen(stamp.colors[4], 1));
    painter.drawLine(QPointF(body.left(), band.bottom()), QPointF(body.right(), band.bottom()));
}

// How strongly a round button's disc and ring are painted, from 0 to 1. The disc of ideaButton
// hides what lies below it, that of fitButton lets a tenth through.
struct RoundButtonLook
{
    double backgroundAlpha;
    double ringAlpha;
};
constexpr RoundButtonLook ideaButton{1, 0.36};
constexpr RoundButtonLook fitButton{0.9, 0.3};

// A round button in view coordinates: a disc of the surface, a wash while hovered or pressed,
// a ring.
void drawRoundButton(QPainter &painter, const QRectF &circle, const FloatingObjectPalette &palette,
                     RoundButtonLook look, bool hovered, bool pressed)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorAt(palette.surface.background, look.backgroundAlpha));
    painter.drawEllipse(circle);
    // A pressed button gets the stronger wash even while it is hovered as well.
    if (hovered || pressed) {
        painter.setBrush(colorAt(palette.control, pressed ? 0.18 : 0.10));
        painter.drawEllipse(circle);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colorAt(palette.control, look.ringAlpha), 1));
    painter.drawEllipse(circle);
}

} // namespace

FloatingObjectPalette FloatingMindMapView::palette() const
{
    return floatingObjectPalette(*this, overrideColor());
}

// Tells paintMap whether the costly rounded clip is needed, by testing each box against a square
// of the corner radius in both lower corners. The upper corners are not tested: paintMap asks only
// while the title band is there.
bool FloatingMindMapView::reachesLowerCorner(const QHash<QUuid, QRectF> &rects) const
{
    const QRectF body = viewBody();
    const QRectF left(body.left(), body.bottom() - cardRadius, cardRadius, cardRadius);
    const QRectF right(body.right() - cardRadius, body.bottom() - cardRadius, cardRadius,
                       cardRadius);
    // Buttons and connectors reach a little beyond the boxes.
    const QTransform canvas = canvasTransform();
    for (const QRectF &rect : rects) {
        // The margins are added after mapping to the view, so they do not grow with the zoom. They
        // cover the controls of drawIdeaControls: the add button ends 4 + 18 = 22 below its idea
        // and the more button 5 + 16 = 21 to its right.
        const QRectF shown = canvas.mapRect(rect).adjusted(-22, -22, 22, 28);
        if (shown.intersects(left) || shown.intersects(right))
            return true;
    }
    return false;
}

// The visible part of the canvas in canvas coordinates, for leaving out what lies outside it. At
// zoom 2 an area of 400 × 300 shows 200 × 150 of the canvas.
QRectF FloatingMindMapView::shownCanvasRect() const
{
    return canvasTransform().inverted().mapRect(canvasRect());
}

// With a title band the gear stays visible; without one it appears only on a selected map or under
// the mouse.
bool FloatingMindMapView::showsGear() const
{
    return hasBand() || isSelected() || m_mouseInside;
}

void FloatingMindMapView::paintObject(QPainter &painter)
{
    painter.translate(frameInWidget().topLeft());
    paintMap(painter);
}

void FloatingMindMapView::paintMap(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const FloatingObjectPalette colors = palette();
    const QRectF body = viewBody();
    const QPainterPath card = roundedPath(body, cardRadius);
    const QColor accent = colors.accent.toQColor();
    // Kept before the canvas transform is set, so that pills and controls can return to view
    // coordinates, including whatever translation the caller had applied.
    const QTransform view = painter.transform();

    if (hasBand())
        drawCard(painter, colors);

    const QHash<QUuid, QRectF> rects = canvasNodeRects();
    // The restore further down lifts both the clip and the canvas transform, so the gear, the fit
    // button and the selection frame are painted whole and in view coordinates.
    painter.save();
    // Ideas keep inside the card's rounded corners. A clip path slows every stroke and fill
    // down, so it is taken only while something reaches into a lower corner.
    if (hasBand() && reachesLowerCorner(rects))
        painter.setClipPath(card);
    // Intersecting keeps the rounded clip where one was set; replacing it would let ideas show in
    // the corners. The rectangle is in view coordinates, so it has to be set before the canvas
    // transform.
    painter.setClipRect(canvasRect(), Qt::IntersectClip);
    // Qt applies the left factor first: canvas to view, then view to device.
    const QTransform canvas = canvasTransform() * view;
    painter.setTransform(canvas);
    // Follows setTransform so that the scale passed on includes the zoom.
    m_stamps.beginPass(painter.deviceTransform().m11(), isDarkAppearance());
    drawEdges(painter, rects, accent);
    // Boxes off the canvas are skipped: a zoomed-in map would spend its images on them.
    const QRectF shown = shownCanvasRect();
    // Each idea's pill is drawn right after its box, so an idea later in the order covers both.
    // The pill leaves the painter in view coordinates, which is why the canvas transform is set
    // again on each round.
    for (const QUuid &id : drawOrder()) {
        const auto rect = rects.constFind(id);
        if (rect == rects.cend())
            continue;
        painter.setTransform(canvas);
        // The extra point takes in the stroke, which lies half outside the box.
        if (shown.intersects(rect->adjusted(-1, -1, 1, 1)))
            drawIdea(painter, id, colors, *rect);
        // Not tied to the test above: a pill is placed by its own badge rectangle and is drawn
        // even where its box was skipped.
        if (m_collapsedIDs.contains(id) && hasChildren(id)) {
            painter.setTransform(view);
            drawCountPill(painter, id, colors, *rect);
        }
    }
    // Drawn after all ideas, so that no neighbouring box covers the buttons. The idea may have no
    // rectangle, and then nothing is drawn.
    if (const auto control = controlsNodeID()) {
        if (const auto rect = rects.constFind(*control); rect != rects.cend()) {
            painter.setTransform(view);
            drawIdeaControls(painter, *control, colors, *rect);
        }
    }
    painter.restore();

    if (showsGear())
        drawGear(painter, colors);
    if (hasIdeasOutsideCanvas(rects))
        drawFitButton(painter, colors);
    if (isSelected()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colors.selection.toQColor(), 1.5));
        // The frame lies 2 outside the card, and its radius of 16 is the card's 14 plus 2, so the
        // two curves run parallel.
        painter.drawRoundedRect(body.adjusted(-2, -2, 2, 2), 16, 16);
        FloatingObjectDrawing::drawCornerHandles(painter, colors.selection.toQColor(), body,
                                                 handleDiameter);
    }
}

void FloatingMindMapView::drawCard(QPainter &painter, const FloatingObjectPalette &colors) const
{
    const EmbeddedObjectSurface &surface = colors.surface;
    const QRectF body = viewBody();
    MindMapStampCache::Stamp card;
    card.paint = paintCard;
    card.extent = body.size();
    card.radius = cardRadius;
    // Tells how far the card paints beyond its extent: 5.5 for the widest ring plus its shift of
    // 2. It has to grow with the shadow.
    card.reach = cardShadowReach;
    // The order is the one paintCard reads by index. The shadow's opacity is divided by three
    // because three rings lie over one another beside the card.
    card.colors = {colorAt(surface.shadowColor, surface.shadowOpacity / 3),
                   colorAt(surface.background, isDarkAppearance() ? 0.92 : 0.96),
                   surface.footerBackground.toQColor(), surface.border.toQColor(),
                   surface.divider.toQColor()};
    // The card has a cache and a pass of its own, begun while the painter is still in view
    // coordinates, so the scale given here does not include the map's zoom.
    m_cardStamp.beginPass(painter.deviceTransform().m11(), isDarkAppearance());
    m_cardStamp.draw(painter, body.topLeft(), card);
    drawTitle(painter, colors.accent.toQColor());
}

// Draws nothing while the title editor is open, as the editor shows the text itself. A title of
// only white space counts as missing and is drawn fainter, a little stronger under the mouse; one
// too long for its rectangle ends in an ellipsis.
void FloatingMindMapView::drawTitle(QPainter &painter, const QColor &accent) const
{
    if (m_titleEditor)
        return;
    const bool placeholder = m_map.title.value_or(QString()).trimmed().isEmpty();
    const bool hovered = m_hoveredZone && m_hoveredZone->kind == Zone::Kind::title;
    QColor color = accent;
    color.setAlphaF(accent.alphaF() * (!placeholder ? 0.92 : hovered ? 0.7 : 0.55));
    const QRectF rect = titleTextRect();
    const QFontMetricsF metrics(titleFont());
    painter.setFont(titleFont());
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(shownTitle(), Qt::ElideRight, rect.width()));
}

void FloatingMindMapView::drawEdges(QPainter &painter, const QHash<QUuid, QRectF> &rects,
                                    const QColor &accent) const
{
    // One stamp serves for all connectors; only its extent changes from one to the next.
    MindMapStampCache::Stamp curve;
    curve.paint = paintConnector;
    curve.strokeWidth = 1.25;
    curve.reach = curve.strokeWidth / 2;
    curve.colors[0] = accent;
    curve.colors[0].setAlphaF(accent.alphaF() * 0.32);
    const QRectF shown = shownCanvasRect();
    const auto join = [&](const QUuid &childID, const QUuid &parentID) {
        const auto child = rects.constFind(childID);
        const auto parent = rects.constFind(parentID);
        // An end without a rectangle has no place on the canvas, so the connector is left out.
        if (child == rects.cend() || parent == rects.cend())
            return;
        const auto [start, end] = connectorEnds(*parent, *child);
        // The curve stays within the rectangle between its ends, so testing that is enough. It is
        // normalized because a child may lie to the left or above, and widened because QRectF
        // finds no intersection for a rectangle without height or width, as a straight connector
        // has.
        if (!shown.intersects(QRectF(start, end).normalized().adjusted(-1, -1, 1, 1)))
            return;
        curve.extent = QSizeF(end.x() - start.x(), end.y() - start.y());
        m_stamps.draw(painter, start, curve);
    };
    for (const QUuid &id : m_visibleIDs) {
        const MindMapNode *node = nodeOf(id);
        if (node && node->parentID)
            join(id, *node->parentID);
    }
    // The provisional idea brings its parent's id along in m_provisional, so it is joined apart
    // from the nodes of the map.
    if (m_provisional)
        join(m_provisional->id, m_provisional->parentID);
}

void FloatingMindMapView::drawIdea(QPainter &painter, const QUuid &id,
                                   const FloatingObjectPalette &colors, const QRectF &rect) const
{
    // May be null, in which case the idea is drawn without a tint.
    const MindMapNode *node = nodeOf(id);
    const bool root = id == m_rootID;
    const bool selected = m_selectedNodeID == id;
    const bool hovered = m_hoveredNodeID == id;
    const MindMapNodeTint *tint = node && node->tint ? &*node->tint : nullptr;
    const double appear = appearProgress(id);
    const Rgb tone = tint ? MindMapNodeTints::color(*tint, isDarkAppearance()) : colors.accent;

    // A tint decides before the role as main idea, and selection deepens each of the three: an
    // untinted main idea is filled at 0.11, or 0.16 when selected.
    const double fill = tint ? (selected ? 0.26 : 0.18)
                        : root ? (selected ? 0.16 : 0.11)
                               : (selected ? 0.10 : 0.05);
    const double stroke = hovered ? 0.45 : root ? 0.34 : 0.22;
    MindMapStampCache::Stamp box;
    box.paint = paintBox;
    box.extent = rect.size();
    box.radius = ideaRadius;
    box.strokeWidth = selected ? 1.5 : 1;
    box.reach = box.strokeWidth / 2;
    box.colors[0] = colorAt(tone, fill * appear);
    // Selection replaces the stroke's colour altogether, so hovering has no effect on the outline
    // of a selected idea. Both colours are multiplied by appear, which fades the box in together
    // with its text.
    box.colors[1] = selected ? colorAt(colors.selection, appear) : colorAt(tone, stroke * appear);
    // A fading idea changes its look on every frame: no image would be drawn twice.
    if (appear < 1)
        paintBox(painter, rect.topLeft(), box);
    else
        m_stamps.draw(painter, rect.topLeft(), box);

    // The editor over the idea shows its text.
    if (m_nodeEditor && m_editingNodeID == id)
        return;
    // An idea without text shows its placeholder at less than half the strength.
    const QString text = liveText(id);
    const bool placeholder = text.isEmpty();
    painter.setPen(colorAt(colors.accent, (placeholder ? 0.42 : 0.92) * appear));
    painter.setFont(root ? rootIdeaFont() : ideaFont());
    const QStaticText &laidOut = preparedText(id, placeholder ? placeholderText(id) : text, root);
    // The 9 at each side match the 18 that preparedText takes off the wrapping width; the two must
    // change together.
    const QRectF inside = rect.adjusted(9, 5, -9, -5);
    const QSizeF size = laidOut.size();
    // The layout centres its lines within textWidth, so that width is what gets centred in the
    // box, while the height is the one the text really takes.
    painter.drawStaticText(QPointF(inside.center().x() - laidOut.textWidth() / 2,
                                   inside.center().y() - size.height() / 2),
                           laidOut);
}

// Lays an idea's text out once and keeps it beside its measured size. While the entry holds a
// text, the arguments are ignored, so changed wording or fonts show only after the entry has been
// renewed. The reference points into the cache and should be used at once.
const QStaticText &FloatingMindMapView::preparedText(const QUuid &id, const QString &text,
                                                     bool root) const
{
    // Called for its effect: it sees to the cache entry whose width is read below. An entry newly
    // made by the subscript would have no measured width to wrap in.
    nodeSize(id);
    MeasuredSize &entry = m_sizeCache[id];
    if (!entry.text) {
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        entry.text = std::make_shared<QStaticText>(text);
        // Without this, text that looks like markup would be shown formatted instead of as typed.
        entry.text->setTextFormat(Qt::PlainText);
        entry.text->setTextOption(option);
        // Leaves 9 free on each side: a box 120 wide wraps its text at 102.
        entry.text->setTextWidth(entry.size.width() - 18);
        // Must use the same font that drawIdea sets, or the text would be laid out again when it
        // is drawn.
        entry.text->prepare(QTransform(), root ? rootIdeaFont() : ideaFont());
    }
    return *entry.text;
}

void FloatingMindMapView::drawCountPill(QPainter &painter, const QUuid &id,
                                        const FloatingObjectPalette &colors,
                                        const QRectF &rect) const
{
    // Drawn in view coordinates: the pill keeps its size on screen at any zoom.
    const QRectF badge = viewRectForCanvasRect(collapseBadgeRect(rect));
    const QString count = QString::number(m_map.hiddenDescendantCount(id));
    const QFont font = CardFonts::digits(9, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(count);
    // The pill widens around the badge's centre for long counts: a number 20 wide needs at least
    // 28.
    const double width = std::max(badge.width(), textWidth + 8);
    const QRectF pill(badge.center().x() - width / 2, badge.top(), width, badge.height());
    const bool hovered = m_hoveredZone == Zone{Zone::Kind::collapse, id};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorAt(colors.accessory, hovered ? 1.0 : 0.9));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setFont(font);
    painter.setPen(SurfaceColors::contrastingTextColor(colors.accessory).toQColor());
    painter.drawText(pill, Qt::AlignCenter, count);
}

// Draws the add button for the given idea, and the other two only while that idea is selected. The
// hovered and pressed zones count only when both their kind and their id match.
void FloatingMindMapView::drawIdeaControls(QPainter &painter, const QUuid &id,
                                           const FloatingObjectPalette &colors,
                                           const QRectF &rect) const
{
    // In view coordinates, at the idea's place on screen.
    const QRectF idea = viewRectForCanvasRect(rect);
    const auto pressed = [&](Zone::Kind kind) { return m_pressedZone == Zone{kind, id}; };
    const auto hovered = [&](Zone::Kind kind) { return m_hoveredZone == Zone{kind, id}; };

    const QRectF add(idea.center().x() - 9, idea.bottom() + 4, 18, 18);
    const bool full = m_map.nodes.size() >= FloatingMindMap::maximumNodeCount;
    // A full map is tested first, so the button stays dim even while hovered or pressed.
    const double addAlpha = full                                 ? 0.25
                            : pressed(Zone::Kind::addChild)      ? 1.0
                            : hovered(Zone::Kind::addChild)      ? 0.95
                                                                 : 0.85;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorAt(colors.accessory, addAlpha));
    painter.drawEllipse(add);
    MindMapGlyphs::drawPlus(painter, add.center(), 10,
                            colorAt(SurfaceColors::contrastingTextColor(colors.accessory),
                                    full ? 0.4 : 1.0));

    if (m_selectedNodeID != id)
        return;
    const QRectF more(idea.right() + 5, idea.center().y() - 8, 16, 16);
    const bool moreActive = hovered(Zone::Kind::more) || pressed(Zone::Kind::more);
    drawRoundButton(painter, more, colors, ideaButton, hovered(Zone::Kind::more), pressed(Zone::Kind::more));
    MindMapGlyphs::drawEllipsis(painter, more.center(), 9,
                                colorAt(colors.control, moreActive ? 0.96 : 0.8));
    // A collapsed idea already has its count pill from paintMap on the same badge rectangle, so
    // the collapse button is drawn only while the children show.
    if (!hasChildren(id) || m_collapsedIDs.contains(id))
        return;
    const QRectF collapse = viewRectForCanvasRect(collapseBadgeRect(rect));
    const bool collapseActive = hovered(Zone::Kind::collapse) || pressed(Zone::Kind::collapse);
    drawRoundButton(painter, collapse, colors, ideaButton, hovered(Zone::Kind::collapse),
                    pressed(Zone::Kind::collapse));
    MindMapGlyphs::drawChevronUp(painter, collapse.center(), 7,
                                 colorAt(colors.control, collapseActive ? 0.96 : 0.8));
}

void FloatingMindMapView::drawGear(QPainter &painter, const FloatingObjectPalette &colors)
{
    const QRectF gear = gearRect();
    const QRectF disc = gear.adjusted(-4, -4, 4, 4);
    const bool gearHovered = m_hoveredZone && m_hoveredZone->kind == Zone::Kind::gear;
    // An open menu keeps the gear looking pressed after the mouse is released.
    const bool pressed =
        (m_pressedZone && m_pressedZone->kind == Zone::Kind::gear) || m_menuOpen;
    painter.setPen(Qt::NoPen);
    // Without a title band the gear lies over the map itself, so it gets a disc of its own as
    // background.
    if (!hasBand()) {
        painter.setBrush(colorAt(colors.surface.background, 0.9));
        painter.drawEllipse(disc);
    }
    if (pressed || gearHovered) {
        painter.setBrush(colorAt(colors.control, pressed ? 0.18 : 0.10));
        painter.drawEllipse(disc);
    }
    // Created at the first paint that shows the gear and kept from then on, which is why this
    // method is not const.
    if (!m_gearSpin) {
        m_gearSpin =
            FloatingGearSpin::redrawing(*this, textViewSchedulerOrMain(enclosingTextView(*this)));
    }
    // The target angle is set anew at each paint from the hovered zone, so a change of hover has
    // to cause a repaint for the gear to turn.
    m_gearSpin->animateTo(gearHovered ? FloatingGearSpin::hoverAngle : 0);
    m_gearSpin->paint(painter, gear.center(), 12.5,
                      colorAt(colors.control, pressed || gearHovered ? 0.94 : 0.52));
}

void FloatingMindMapView::drawFitButton(QPainter &painter,
                                        const FloatingObjectPalette &colors) const
{
    const QRectF fit = fitButtonRect();
    const bool hovered = m_hoveredZone && m_hoveredZone->kind == Zone::Kind::fit;
    const bool pressed = m_pressedZone && m_pressedZone->kind == Zone::Kind::fit;
    // Pressing shows only in the wash of the disc; the arrows grow stronger with hovering alone.
    drawRoundButton(painter, fit, colors, fitButton, hovered, pressed);
    MindMapGlyphs::drawFitArrows(painter, fit.center(), 9.5,
                                 colorAt(colors.control, hovered ? 0.96 : 0.78));
}
