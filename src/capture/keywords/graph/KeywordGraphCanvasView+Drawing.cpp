/*
 * Paints the graph from back to front: dot grid, edge lines, the dots where edges meet notes, then
 * nodes. Grid and lines collect in m_edgeLayer, so drawGraph() has to begin the layer before
 * drawDotGrid() and drawEdges() add to it, and drawEdges() lays the finished image down. Opacity
 * and highlight come from nodeAlpha() and the focus and hover weights, so each repaint during
 * easing shows the next step. Frames and text scale with the zoom, while outlines and edges keep
 * their width on screen.
 */
#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/graph/KeywordGraphEdgeLayer.h"
#include "model/appearance/ColorMath.h"
#include "model/keywords/KeywordGraphGeometry.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

using Node = KeywordGraphModel::Node;

QColor blended(const QColor &from, const QColor &to, double fraction)
{
    return ColorMath::blend(Rgb::fromQColor(from), Rgb::fromQColor(to), fraction).toQColor();
}

// Multiplies the alpha the color already has, so opacities compound: a color at 0.5 passed in with
// 0.5 comes out at 0.25. The clamp keeps setAlphaF() within its valid range.
QColor at(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * color.alphaF()));
    return color;
}

QPointF qt(Point p)
{
    return p.toQPointF();
}

// Widths in screen points at every zoom; the raster engine strokes these on its fast path.
QPen screenPen(const QColor &color, double width)
{
    QPen pen(color, width);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

bool KeywordGraphCanvasView::isDark() const
{
    return KeywordColors::isDark(palette());
}

void KeywordGraphCanvasView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGraph(painter);
}

void KeywordGraphCanvasView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // The cached borders were worked out against the palette, and their key tells only dark
        // from light. A change between two light palettes would otherwise keep returning the old
        // colors.
        m_readableBorders.clear();
        update();
    }
}

void KeywordGraphCanvasView::drawGraph(QPainter &painter)
{
    const QColor label = palette().color(QPalette::WindowText);
    // A filter of nothing but spaces counts as none and dims no node.
    const bool filterActive = !m_filter.trimmed().isEmpty();
    painter.save();
    painter.setClipRect(rect());
    // The grid and the lines go into one layer in device pixels, laid over before the nodes.
    const double ratio = painter.device()->devicePixelRatioF();
    m_edgeLayer->begin(size() * ratio, ratio);
    // Comes before the camera transform because the grid works out its own places in widget
    // coordinates.
    drawDotGrid(label, ratio);
    const Rect shown = viewport();
    // Puts canvas point c at mid + (pan + c) * zoom. With the middle at 400, pan -100 and zoom 2,
    // a point at 150 lands at 500. The translation comes before the scale, so pan has to be
    // multiplied by the zoom here.
    painter.translate(shown.midX() + m_camera.pan.x * m_camera.zoom,
                      shown.midY() + m_camera.pan.y * m_camera.zoom);
    painter.scale(m_camera.zoom, m_camera.zoom);
    const Point corner = viewToCanvas({0, 0});
    // The widget's area in canvas units, used to skip what is out of view: 800 points at zoom 2
    // show 400 units.
    const Rect visible{corner.x, corner.y, width() / m_camera.zoom, height() / m_camera.zoom};
    drawEdges(painter, visible, filterActive);
    // Later nodes cover earlier ones, and nodeAt() relies on this order when it searches from the
    // end. The margin of 32 keeps nodes whose frame is just outside but whose caption or selection
    // ring reaches into view.
    for (const Node &node : std::as_const(m_model.nodes))
        if (nodeFrame(node.id).insetBy(-32, -32).intersects(visible))
            drawNode(painter, node, filterActive);
    painter.restore();
}

void KeywordGraphCanvasView::drawDotGrid(const QColor &base, double ratio) const
{
    const double zoom = m_camera.zoom;
    // Follows the zoom between 0.6 and 1.6 and holds still beyond. The fixed values are 32 * 0.6
    // and 32 * 1.6, so the spacing doesn't jump at either limit, and zooming far out doesn't flood
    // the view with dots.
    const double spacing = zoom < 0.6 ? 19.2 : zoom >= 1.6 ? 51.2 : 32 * zoom;
    const Rect shown = viewport();
    // Shifts the grid so that a dot falls on the canvas origin and the dots travel with the pan.
    // fmod() keeps the sign: an offset of -70 at spacing 32 starts at -6, just outside the edge,
    // so no strip is left empty.
    const double x0 = std::fmod(shown.midX() + m_camera.pan.x * zoom, spacing);
    const double y0 = std::fmod(shown.midY() + m_camera.pan.y * zoom, spacing);
    // Round points 1.5 points across.
    QList<QPointF> dots;
    for (double x = x0; x < width(); x += spacing)
        for (double y = y0; y < height(); y += spacing)
            dots.append(QPointF(x * ratio, y * ratio));
    m_edgeLayer->drawDots(dots, 0.75, at(base, isDark() ? 0.045 : 0.04));
}

void KeywordGraphCanvasView::drawEdges(QPainter &painter, const Rect &visible,
                                       bool filterActive) const
{
    // Points into m_model.nodes, which holds only because the model doesn't change during the
    // call.
    QHash<QString, const Node *> nodes;
    for (const Node &node : m_model.nodes)
        nodes.insert(node.id, &node);
    const QColor label = palette().color(QPalette::WindowText);
    const double zoom = m_camera.zoom;
    const double ratio = painter.device()->devicePixelRatioF();
    // The layer takes device pixels, and the painter's world transform leaves out the device
    // ratio. The camera has to apply first and the ratio after it, so the order of this product
    // matters.
    const QTransform toDevice = painter.worldTransform() * QTransform::fromScale(ratio, ratio);
    KeywordGraphEdgeLayer &layer = *m_edgeLayer;
    struct Dot
    {
        QPointF centre;
        QColor color;
    };
    // Held back until the layer is on the painter; drawn straight away, they would end up under
    // the lines.
    QList<Dot> dots;
    // Unlike nodeFrame(), this reports a node that has no place at all, so its edges are skipped
    // instead of running to a default point.
    const auto drawnCentre = [this](const QString &id) -> std::optional<Point> {
        if (const auto shown = m_shown.constFind(id); shown != m_shown.cend())
            return *shown;
        if (const auto target = m_positions.constFind(id); target != m_positions.cend())
            return *target;
        return std::nullopt;
    };
    for (const KeywordGraphModel::Edge &edge : m_model.edges) {
        const std::optional<Point> a = drawnCentre(edge.a);
        const std::optional<Point> b = drawnCentre(edge.b);
        if (!a || !b)
            continue;
        const Point pa = *a;
        const Point pb = *b;
        // Eight screen points in canvas units, so 4 at zoom 2. It leaves room for the stroke and
        // gives a level or upright edge, whose box is otherwise flat, some area for the test.
        const double grow = 8 / zoom;
        const Rect spanned = Rect{std::min(pa.x, pb.x), std::min(pa.y, pb.y),
                                  std::abs(pa.x - pb.x), std::abs(pa.y - pb.y)}
                                 .insetBy(-grow, -grow);
        if (!spanned.intersects(visible))
            continue;
        // An edge is as dim as its dimmer end.
        const double m = std::min(nodeAlpha(edge.a, filterActive), nodeAlpha(edge.b, filterActive));
        // Adds both ends, since while the focus passes from one to the other each holds part of
        // the weight. The cap keeps 0.6 and 0.7 from overshooting the blends below.
        const double f =
            std::min(m_focusWeights.value(edge.a) + m_focusWeights.value(edge.b), 1.0);
        const Point ea = KeywordGraphGeometry::edgeEndpoint(nodeFrame(edge.a), pb);
        const Point eb = KeywordGraphGeometry::edgeEndpoint(nodeFrame(edge.b), pa);
        const Node *nodeA = nodes.value(edge.a);
        const Node *nodeB = nodes.value(edge.b);
        // With a note at both ends, the one at b gives the color and gets the dot.
        const Node *note = nodeB && nodeB->kind == Node::Kind::note   ? nodeB
                           : nodeA && nodeA->kind == Node::Kind::note ? nodeA
                                                                      : nullptr;
        if (note) {
            const QColor fill = note->colorHex ? KeywordColors::fromHex(*note->colorHex)
                                               : KeywordColors::secondary(palette());
            const QColor c =
                blended(readableBorderColor(*note, fill), KeywordColors::accent(), f);
            // Opacity runs from 0.5 without focus to 0.85 at full focus, then is scaled by the
            // dimmer end.
            layer.drawLine(toDevice.map(qt(ea)), toDevice.map(qt(eb)), 1.2 + 0.6 * f,
                                 at(c, (0.5 + 0.35 * f) * m), false);
            dots.append({qt(note == nodeB ? eb : ea), at(c, (0.7 + 0.25 * f) * m)});
            continue;
        }
        // A stronger link is more opaque: weight 1 gives 0.34, and from weight 4 on it stays at
        // 0.46. Weak edges ignore their weight.
        const double base = edge.isWeak ? 0.24 : 0.3 + std::min(0.04 * double(edge.weight), 0.16);
        // Focus lifts both the dimming and the base. At f 0 this is m * base; at f 1 it is 0.8
        // however dim the ends are. Halfway, with m 0.3 and base 0.34, it is 0.65 * 0.57, about
        // 0.37.
        const double alpha = (m + (1 - m) * f) * (base + (0.8 - base) * f);
        layer.drawLine(toDevice.map(qt(ea)), toDevice.map(qt(eb)), 1.35 + 0.65 * f,
                             at(f > 0 ? blended(label, KeywordColors::accent(), f) : label, alpha),
                             edge.isWeak);
    }
    if (!layer.isEmpty()) {
        painter.save();
        // The camera is already in the layer's pixels, so painting the image under the camera
        // transform would apply it twice. The restore brings that transform back for the dots,
        // whose centres are in canvas units.
        painter.resetTransform();
        painter.drawImage(QPointF(0, 0), layer.image());
        painter.restore();
    }
    // Divided by the zoom so that the dots stay 2.4 points in radius on screen.
    const double radius = 2.4 / zoom;
    painter.setPen(Qt::NoPen);
    for (const Dot &dot : std::as_const(dots)) {
        painter.setBrush(dot.color);
        painter.drawEllipse(dot.centre, radius, radius);
    }
    painter.setBrush(Qt::NoBrush);
}

void KeywordGraphCanvasView::drawNode(QPainter &painter, const Node &node, bool filterActive) const
{
    const QColor label = palette().color(QPalette::WindowText);
    const QColor window = palette().color(QPalette::Window);
    const QColor accent = KeywordColors::accent();
    const QRectF frame = nodeFrame(node.id).toQRectF();
    const double v = nodeAlpha(node.id, filterActive);
    const bool selected = m_selectedID == node.id;
    const double h = m_hoverWeights.value(node.id);
    painter.setBrush(Qt::NoBrush);
    if (node.kind == Node::Kind::keyword) {
        static const QFont labelFont = Fonts::system(18, QFont::DemiBold);
        static const QFont captionFont = Fonts::system(12, QFont::Medium);
        const double radius = frame.height() / 2;
        const QColor base = blended(window, label, isDark() ? 0.12 : 0.05);
        // The share of accent in the fill. Weight adds 0.03 for each step above 1, up to 0.22,
        // which is reached at weight 9: an idle keyword of weight 5 gets 0.16 + 0.12 = 0.28. When
        // selected, hover adds nothing.
        const double t = (selected ? 0.4 : 0.16 + 0.14 * h) +
                         std::min(0.03 * double(node.weight - 1), 0.22);
        painter.setBrush(at(blended(base, accent, t), v));
        if (selected) {
            painter.setPen(screenPen(at(accent, v), 1.5));
            painter.drawRoundedRect(frame, radius, radius);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(screenPen(at(accent, 0.16), 2));
            // The radius grows by the same 3 as the frame, which keeps the ring at an even
            // distance round the ends.
            painter.drawRoundedRect(frame.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
        } else {
            painter.setPen(screenPen(at(blended(accent, label, 0.35), v * (0.5 + 0.3 * h)), 0.8));
            painter.drawRoundedRect(frame, radius, radius);
        }
        painter.setBrush(Qt::NoBrush);
        const auto text = m_labelTexts.constFind(node.id);
        // A keyword without a prepared text still gets its shape, just no label.
        if (text != m_labelTexts.cend()) {
            painter.setFont(labelFont);
            painter.setPen(at(label, 0.94 * v));
            // drawStaticText() takes the top left corner, so half the size comes off the centre.
            const QSizeF size = text->size();
            painter.drawStaticText(QPointF(frame.center().x() - size.width() / 2,
                                           frame.center().y() - size.height() / 2),
                                   *text);
        }
        const auto caption = m_captionTexts.constFind(node.id);
        if (caption != m_captionTexts.cend()) {
            painter.setFont(captionFont);
            painter.setPen(at(label, 0.55 * v));
            // Lies outside the frame, which is why contentBounds() adds height for it and
            // drawGraph() tests a widened frame.
            painter.drawStaticText(
                QPointF(frame.center().x() - caption->size().width() / 2, frame.bottom() + 4),
                *caption);
        }
        return;
    }
    const QColor body = node.colorHex ? KeywordColors::fromHex(*node.colorHex)
                                      : KeywordColors::secondary(palette());
    const QColor top = node.topHex ? KeywordColors::fromHex(*node.topHex) : body;
    QPainterPath card;
    card.addRoundedRect(frame, 12, 12);
    if (top == body) {
        painter.fillPath(card, at(body, v));
    } else {
        QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
        gradient.setColorAt(0, at(top, v));
        gradient.setColorAt(1, at(body, v));
        painter.fillPath(card, gradient);
    }
    if (selected)
        painter.strokePath(card, screenPen(at(accent, v), 2));
    else
        painter.strokePath(card, screenPen(at(readableBorderColor(node, body), v), 1.1 + 0.5 * h));
    // Checked against both ends of the gradient, because the label can lie over either. The
    // contrast is worked out on the card's own colors before dimming; v is applied only when the
    // pen is set.
    const QColor text = ColorMath::adjustedForContrast(
                            Rgb::fromQColor(node.textHex ? KeywordColors::fromHex(*node.textHex)
                                                         : label),
                            {Rgb::fromQColor(top), Rgb::fromQColor(body)}, 4.5)
                            .toQColor();
    // The clip keeps a long label inside its card. Without the restore it would stay in force and
    // cut off the nodes drawn after this one.
    painter.save();
    painter.setClipPath(card);
    painter.setFont(m_noteFonts.value(node.id, Fonts::system(16.5, QFont::Bold)));
    painter.setPen(at(text, v * (selected ? 1 : 0.92 + 0.08 * h)));
    painter.drawText(frame.adjusted(13, 10, -13, -10),
                     Qt::AlignCenter | Qt::TextWordWrap, node.label);
    painter.restore();
}

// Gives the note border color adjusted for contrast, shared by the card outline and the note's
// edges, and caches it because painting asks for it for each of them on every repaint.
QColor KeywordGraphCanvasView::readableBorderColor(const Node &node, const QColor &fill) const
{
    // The fill isn't part of the key. It matters only when there is no border color, and both
    // callers then derive it from colorHex or the palette, which the key and the clearing in
    // changeEvent() cover. A caller with another fill could get the wrong cached color.
    const QString key = node.borderHex.value_or(QStringLiteral("-")) + QLatin1Char('|') +
                        node.colorHex.value_or(QStringLiteral("-")) + QLatin1Char('|') +
                        (isDark() ? QStringLiteral("dark") : QStringLiteral("light"));
    const auto cached = m_readableBorders.constFind(key);
    if (cached != m_readableBorders.cend())
        return *cached;
    const QColor base = node.borderHex ? KeywordColors::fromHex(*node.borderHex) : at(fill, 0.5);
    const QColor readable =
        ColorMath::adjustedForContrast(Rgb::fromQColor(base),
                                       {Rgb::fromQColor(palette().color(QPalette::Window)),
                                        Rgb::fromQColor(palette().color(QPalette::WindowText))},
                                       2.6)
            .toQColor();
    m_readableBorders.insert(key, readable);
    return readable;
}
