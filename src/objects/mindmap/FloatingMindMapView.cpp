/*
 * Holds the view's core: building it from a record, taking in later records, and keeping
 * selection, hover and fade-in state in step with them. setRecord is the centre; it swaps the
 * record, rebuilds the indexes, and then drops whatever refers to ideas that are gone. Viewport
 * changes travel the other way, as a changed copy handed to the delegate, with m_map left alone
 * until setRecord is called. Pointer positions pass through viewPoint before they reach the hover
 * code.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/values/AssignIfChanged.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/input/FloatingHoverRelay.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"
#include "objects/mindmap/MindMapEditingReach.h"
#include "objects/mindmap/MindMapNodeEditor.h"
#include "objects/mindmap/MindMapTextMeasurer.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtCore/QTimer>
#include <algorithm>

namespace {

// Beyond the frame the widget only grows for the card's shadow.
constexpr double shadowOutset = 8;

// One field of every idea, in record order.
template<class Field>
QList<Field> ideaFields(const FloatingMindMap &map, Field MindMapNode::*field)
{
    // The order of the values counts: setRecord compares two such lists, so reordered ideas also
    // register as a change.
    QList<Field> values;
    values.reserve(map.nodes.size());
    for (const MindMapNode &node : map.nodes)
        values.append(node.*field);
    return values;
}

} // namespace

std::optional<QUuid> FloatingMindMapView::Zone::idea() const
{
    // The title, gear, band, fit, canvas and handle zones belong to no idea, even if nodeID holds
    // a value.
    switch (kind) {
    case Kind::node:
    case Kind::addChild:
    case Kind::more:
    case Kind::collapse:
        return nodeID;
    default:
        return std::nullopt;
    }
}

void beginMindMapRootEditing(FloatingObjectView *view)
{
    auto *map = qobject_cast<FloatingMindMapView *>(view);
    if (!map)
        return;
    const QUuid root = map->map().rootNodeID();
    // An existing selection is kept and only an empty one falls to the root, yet the editor opens
    // on the root in either case.
    map->selectNode(map->selectedNodeID().value_or(root));
    map->beginNodeEditing(root);
}

FloatingMindMapView::FloatingMindMapView(const FloatingMindMap &map)
    : FloatingMindMapView(map, Scheduler::main())
{}

// The pan and zoom helper gets callbacks rather than values, so it reads the viewport from
// whatever record m_map holds at that moment.
FloatingMindMapView::FloatingMindMapView(const FloatingMindMap &map, Scheduler &scheduler)
    : FloatingObjectView(map.id), m_map(map), m_measurer(&MindMapTextMeasurer::standard()),
      m_panZoom(
          *this, scheduler,
          [this] { return FloatingMindMap::Viewport{m_map.zoom, m_map.panX, m_map.panY}; },
          [this](const FloatingMindMap::Viewport &viewport) { storeViewport(viewport); })
{
    setOutset(shadowOutset);
    // The record describes the card's body, and the frame adds the margin on each side: x 100 and
    // width 300 become x 94 and width 312.
    setFrame({map.x - margin, map.y - margin, map.width + 2 * margin, map.height + 2 * margin});
    new FloatingHoverRelay(*this, {.moved =
                                       [this](const QPointF &point, Qt::MouseButtons buttons) {
                                           // Hover is left alone while a button is held, so a drag
                                           // does not light up the ideas it crosses.
                                           if (!buttons)
                                               hoverAt(viewPoint(point));
                                       },
                                   .left = [this] { hoverAt(std::nullopt); }});
    rebuildIndexes();
    updateAccessibility();
}

FloatingMindMapView::~FloatingMindMapView()
{
    dropAccessibleIdeas();
}

void FloatingMindMapView::setDelegate(FloatingMindMapViewDelegate *delegate, QObject *lifetime)
{
    // The delegate is a plain pointer, so a QObject is tracked beside it: once that object is
    // destroyed, delegate() returns null and requests are skipped. Passing a null lifetime
    // therefore turns the delegate off.
    m_delegate = delegate;
    m_delegateLifetime = lifetime;
}

void FloatingMindMapView::storeViewport(const FloatingMindMap::Viewport &viewport)
{
    FloatingMindMap viewed = m_map;
    viewed.zoom = viewport.zoom;
    viewed.panX = viewport.panX;
    viewed.panY = viewport.panY;
    if (FloatingMindMapViewDelegate *host = delegate())
        host->updateFloatingMindMapViewport(viewed);
    update();
}

FloatingMindMapViewDelegate *FloatingMindMapView::delegate() const
{
    return m_delegateLifetime ? m_delegate : nullptr;
}

void FloatingMindMapView::setTextMeasurer(const MindMapTextMeasurer &measurer)
{
    // Only the address is kept, so the measurer must outlive its use here. Sizes from the previous
    // one no longer apply and are cleared.
    m_measurer = &measurer;
    m_sizeCache.clear();
    update();
}

void FloatingMindMapView::setRecord(const FloatingMindMap &map)
{
    if (map == m_map)
        return;
    // The old record is kept for the comparison below, while the indexes are rebuilt at once,
    // before the checks that follow.
    const FloatingMindMap old = std::exchange(m_map, map);
    rebuildIndexes();
    // Positions, tints, flags and the viewport leave every box its measured size.
    if (ideaFields(old, &MindMapNode::text) != ideaFields(m_map, &MindMapNode::text) ||
        ideaFields(old, &MindMapNode::id) != ideaFields(m_map, &MindMapNode::id))
        m_sizeCache.clear();
    // An idea still being added is not in the record yet. Without this exception, any record
    // arriving meanwhile would drop its selection and close its editor.
    const auto isProvisional = [this](const std::optional<QUuid> &id) {
        return m_provisional && m_provisional->id == id;
    };
    // Selection needs the idea to be visible, not merely present, so collapsing a branch above the
    // selected idea clears it.
    if (m_selectedNodeID && !isProvisional(m_selectedNodeID) &&
        (!m_map.node(*m_selectedNodeID) || !m_map.isNodeVisible(*m_selectedNodeID)))
        setSelectedNodeID(std::nullopt);
    // Undo or a sync took the edited idea away: its typing goes with it.
    if (m_nodeEditor && m_editingNodeID && !isProvisional(m_editingNodeID) &&
        !m_map.node(*m_editingNodeID))
        endNodeEditing(std::nullopt, false);
    // A hidden idea stays hovered: the pointer has not moved.
    if (m_hoveredNodeID && !m_map.node(*m_hoveredNodeID)) {
        m_hoveredNodeID.reset();
        m_hoveredZone.reset();
        setToolTip(QString());
    }
    update();
    updateAccessibility();
}

void FloatingMindMapView::setSelectedNodeID(const std::optional<QUuid> &id)
{
    // Setting the same idea again stops here, without a repaint or an accessibility update.
    if (!assignIfChanged(m_selectedNodeID, id))
        return;
    update();
    updateAccessibility();
}

void FloatingMindMapView::selectionDidChange()
{
    // A map that loses the selection lets go of its idea, and stores an open edit once the
    // click that deselected it has been handled.
    if (!isSelected()) {
        setSelectedNodeID(std::nullopt);
        // The view is the timer's context, so the call is dropped if the view is destroyed first.
        // The editor is checked again inside because the edit may have ended by another way in
        // between.
        if (m_nodeEditor)
            QTimer::singleShot(0, this, [this] {
                if (m_nodeEditor)
                    endOpenNodeEdit();
            });
    }
    FloatingObjectView::selectionDidChange();
}

std::optional<QColor> FloatingMindMapView::overrideColor() const
{
    return FloatingObjectColorSelection::of(m_map).ownColor();
}

void FloatingMindMapView::requestSelection()
{
    if (FloatingMindMapViewDelegate *host = delegate())
        host->requestFloatingMindMapSelection(*this);
}

void FloatingMindMapView::leaveEvent(QEvent *event)
{
    hoverAt(std::nullopt);
    FloatingObjectView::leaveEvent(event);
}

QPointF FloatingMindMapView::viewPoint(const QPointF &widgetPoint) const
{
    // The frame sits inside the widget by the outset, so this takes the frame's origin off. With
    // an origin of (8, 8), widget point (20, 30) becomes (12, 22).
    return widgetPoint - frameInWidget().topLeft();
}

void FloatingMindMapView::startAppearAnimation(const QUuid &id)
{
    // Without an entry in m_appearing, appearProgress answers 1, so the idea is drawn fully at
    // once.
    if (AccessibilitySettings::reduceMotion())
        return;
    // Inserting an id that is already fading sets its count back to 0 and restarts the fade.
    m_appearing.insert(id, 0);
    if (!m_appearTicker)
        m_appearTicker = std::make_unique<FrameTicker>(this);
    // One ticker serves all fading ideas. Each tick advances every count, removes the finished
    // ones and repaints; the result says whether any idea is still fading.
    m_appearTicker->start(textViewSchedulerOrMain(enclosingTextView(*this)), [this](int) {
        for (auto it = m_appearing.begin(); it != m_appearing.end();) {
            if (FrameTicker::elapsedSeconds(++it.value()) >= appearSeconds)
                it = m_appearing.erase(it);
            else
                ++it;
        }
        update();
        return !m_appearing.isEmpty();
    });
}

double FloatingMindMapView::appearProgress(const QUuid &id) const
{
    const auto found = m_appearing.constFind(id);
    if (found == m_appearing.cend())
        return 1;
    // Progress starts at 0.25 rather than 0, so a new idea is never fully invisible: 0.02 s gives
    // 0.125, raised to 0.25, while 0.08 s gives 0.5.
    return std::clamp(FrameTicker::elapsedSeconds(*found) / appearSeconds, 0.25, 1.0);
}
