/*
 * Keeps the camera over the keyword graph and eases nodes and highlight weights toward their
 * targets. The layout's target places are in m_positions, while m_shown holds the places drawn at
 * the moment; frames, bounds and painting read m_shown first. startEasing() runs the timer and
 * easeTick() closes the gap step by step until nothing moves. fitToView() remembers the camera and
 * size it reached, and resizeEvent() compares against both to decide whether it may fit again.
 */
#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "model/keywords/KeywordGraphGeometry.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <QtCore/QTimer>
#include <cmath>

namespace {

constexpr double unmeasuredSide = 20;
constexpr double captionAllowance = 16;
constexpr double refitAfterMoreThan = 24;
constexpr double atFitTolerance = 0.001;
constexpr double easeFraction = 0.22;
constexpr double snapDistance = 0.3;

Rect centredRect(Point centre, Size size)
{
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

} // namespace

Rect KeywordGraphCanvasView::viewport() const
{
    return KeywordGraphCamera::viewport(Rect::from(QRectF(rect())));
}

void KeywordGraphCanvasView::setCamera(const KeywordGraphCamera &camera)
{
    m_camera = camera;
    update();
}

Point KeywordGraphCanvasView::canvasToView(Point canvas) const
{
    return m_camera.toView(canvas, viewport());
}

Point KeywordGraphCanvasView::viewToCanvas(Point view) const
{
    return m_camera.toCanvas(view, viewport());
}

// Prefers the eased place, then the layout target. A node with neither sits at a default Point,
// and one not yet measured counts as 20 by 20, so callers get a usable frame for an unknown id
// too.
Rect KeywordGraphCanvasView::nodeFrame(const QString &id) const
{
    const Point centre = m_shown.value(id, m_positions.value(id));
    return centredRect(centre, m_sizes.value(id, {unmeasuredSide, unmeasuredSide}));
}

Rect KeywordGraphCanvasView::contentBounds() const
{
    std::optional<Rect> bounds;
    for (const KeywordGraphModel::Node &node : m_model.nodes) {
        Rect frame = nodeFrame(node.id);
        // These keywords have a caption below the frame, which nodeFrame() doesn't include;
        // without the allowance a fit could cut it off at the bottom edge.
        if (node.kind == KeywordGraphModel::Node::Kind::keyword && node.weight >= 2)
            frame.size.height += captionAllowance;
        bounds = bounds ? bounds->united(frame) : frame;
    }
    return bounds.value_or(Rect{});
}

void KeywordGraphCanvasView::fitToView()
{
    // A failed fit records nothing, so m_hasFittedOnce stays as it was and a later resize can try
    // the first fit again.
    if (!m_camera.fit(contentBounds(), viewport()))
        return;
    m_lastFittedSize = QSizeF(size());
    m_cameraAtLastFit = m_camera;
    m_hasFittedOnce = true;
    update();
    logPlacesLater();
}

void KeywordGraphCanvasView::zoomBy(double factor, std::optional<Point> anchor)
{
    m_camera.zoomBy(factor, anchor, contentBounds(), viewport());
    update();
    logPlacesLater();
}

// Pan is kept in canvas units, so changing only the zoom leaves the same canvas point in the
// middle of the viewport.
void KeywordGraphCanvasView::actualSize()
{
    m_camera.zoom = 1;
    update();
    logPlacesLater();
}

bool KeywordGraphCanvasView::focusNode(const QString &id)
{
    const bool known = std::any_of(m_model.nodes.cbegin(), m_model.nodes.cend(),
                                   [&](const KeywordGraphModel::Node &node) { return node.id == id; });
    const auto position = m_positions.constFind(id);
    // A node must be both in the model and placed; otherwise selection and camera stay untouched.
    if (!known || position == m_positions.cend())
        return false;
    if (m_layoutPending)
        m_layoutHeldIDs.insert(id);
    setSelectedID(id);
    // Zooms in to at least 1 but keeps a closer zoom. The pan then cancels the node's target
    // place, which puts it in the middle of the viewport.
    m_camera.zoom = std::max(m_camera.zoom, 1.0);
    m_camera.pan = {-position->x, -position->y};
    // Counts as the first fit, so that the next resize doesn't take the first-fit branch and pull
    // the camera off this node.
    m_hasFittedOnce = true;
    update();
    logPlacesLater();
    return true;
}

void KeywordGraphCanvasView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The nodes stand elsewhere in the window whether or not the camera refits.
    logPlacesLater();
    if (m_model.nodes.isEmpty())
        return;
    if (!m_hasFittedOnce) {
        fitToView();
        return;
    }
    // Measured from the size at the last fit, not from the previous event, so small steps add up:
    // fitted at 800 wide, 810 and 820 leave the camera alone and 830 refits. Exactly 24 is not
    // enough.
    const bool resized = std::abs(width() - m_lastFittedSize.width()) > refitAfterMoreThan ||
                         std::abs(height() - m_lastFittedSize.height()) > refitAfterMoreThan;
    // Any pan or zoom since the last fit makes this false, so a resize doesn't undo a view the
    // user has chosen.
    const bool atFit = std::abs(m_camera.zoom - m_cameraAtLastFit.zoom) < atFitTolerance &&
                       std::abs(m_camera.pan.x - m_cameraAtLastFit.pan.x) < atFitTolerance &&
                       std::abs(m_camera.pan.y - m_cameraAtLastFit.pan.y) < atFitTolerance;
    if (resized && atFit)
        fitToView();
}

std::optional<QString> KeywordGraphCanvasView::focusID() const
{
    return m_hoveredID ? m_hoveredID : m_selectedID;
}

void KeywordGraphCanvasView::startEasing()
{
    // With reduced motion the end state is set in one go: nodes at their targets, and weight 1 for
    // just the focused and hovered ids.
    if (AccessibilitySettings::reduceMotion()) {
        m_shown = m_positions;
        m_focusWeights.clear();
        if (const std::optional<QString> focus = focusID())
            m_focusWeights.insert(*focus, 1);
        m_hoverWeights.clear();
        if (m_hoveredID)
            m_hoverWeights.insert(*m_hoveredID, 1);
        update();
        logPlacesLater();
        return;
    }
    if (!m_easeTimer->isActive())
        m_easeTimer->start();
}

void KeywordGraphCanvasView::easeTick()
{
    const bool focusArrived = KeywordGraphGeometry::easeWeights(m_focusWeights, focusID());
    const bool hoverArrived = KeywordGraphGeometry::easeWeights(m_hoverWeights, m_hoveredID);
    bool moved = false;
    for (auto target = m_positions.cbegin(); target != m_positions.cend(); ++target) {
        // A node without a shown place starts at its target, so new nodes appear in place instead
        // of gliding in.
        const Point current = m_shown.value(target.key(), *target);
        if (std::abs(target->x - current.x) < snapDistance &&
            std::abs(target->y - current.y) < snapDistance) {
            m_shown.insert(target.key(), *target);
            continue;
        }
        // Covers 22% of what is left at each tick: a node 100 away moves 22, then 17.16, slowing
        // as it nears. It would never quite arrive, hence the snap once both axes are within 0.3.
        m_shown.insert(target.key(), {current.x + (target->x - current.x) * easeFraction,
                                      current.y + (target->y - current.y) * easeFraction});
        moved = true;
    }
    update();
    if (focusArrived && hoverArrived && !moved) {
        m_easeTimer->stop();
        logPlacesLater();
    }
}

// Each focus weight dims the nodes that are neither its own node nor a neighbour of it: at weight
// 0.5 they drop to 0.65, at 1 to 0.3. The floor matters while two focuses cross-fade: two weights
// of 0.6 would otherwise give 0.16. A filter miss multiplies by 0.3 after the floor, so a node can
// go down to 0.09.
double KeywordGraphCanvasView::nodeAlpha(const QString &id, bool filterActive) const
{
    double alpha = 1;
    for (auto weight = m_focusWeights.cbegin(); weight != m_focusWeights.cend(); ++weight) {
        if (weight.key() == id || m_neighbors.value(weight.key()).contains(id))
            continue;
        alpha -= 0.7 * *weight;
    }
    alpha = std::max(alpha, 0.3);
    if (filterActive && !m_filterHits.contains(id))
        alpha *= 0.3;
    return alpha;
}
