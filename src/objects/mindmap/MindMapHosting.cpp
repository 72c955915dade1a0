/*
 * Connects the mind map views with the records stored for the note. The constructor gives the card
 * kind its callbacks for making views, computing frames and deleting, and sets the slot's hooks
 * for undo, edit sweeps and export pictures. After that the views' delegate calls arrive here and
 * go on through the card kind and its slot, either as a changed record with an undo name or as a
 * viewport without one. A view's frame has a margin around the body that the record's size leaves
 * out, so resizing and storing convert between the two.
 */
#include "objects/mindmap/MindMapHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/values/Identifier.h"
#include "objects/cards/PlainCardKindImpl.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/slots/FloatingEditSweep.h"
#include "objects/mindmap/FloatingMindMapView.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <algorithm>

// The templates are instantiated here, where the header with their implementation and the full
// view class are both included.
template class FloatingKindSlot<FloatingMindMap, FloatingMindMapView>;
template class PlainCardKind<FloatingMindMap, FloatingMindMapView>;

namespace {

constexpr double mapMargin = FloatingMindMapView::margin;

// Undo and redo put back ideas, titles, places and sizes, never the canvas the user is
// looking at.
QList<FloatingMindMap> keepingViewports(QList<FloatingMindMap> maps,
                                        const QList<FloatingMindMap> &current)
{
    for (FloatingMindMap &map : maps) {
        const auto live = std::ranges::find(current, map.id, &FloatingMindMap::id);
        // A map missing from the current list, such as a deleted one that undo brings back, keeps
        // the viewport it was stored with.
        if (live == current.end())
            continue;
        map.panX = live->panX;
        map.panY = live->panY;
        map.zoom = live->zoom;
    }
    return maps;
}

} // namespace

MindMapHosting &MindMapHosting::install(FloatingObjectHost &host)
{
    // The constructor parents the object to the slot's lifetime object, which deletes it, so the
    // caller gets a reference and no ownership.
    return *new MindMapHosting(host);
}

MindMapHosting *MindMapHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<MindMapHosting>(host, FloatingKind::mindMap);
}

MindMapHosting::MindMapHosting(FloatingObjectHost &host) : m_kind(host, FloatingKind::mindMap)
{
    setParent(m_kind.slot().lifetime());
    m_kind.installViews(
        this, [this](const FloatingMindMap &record) { return makeView(record); },
        [this](const FloatingMindMap &record) { return frameFor(record); },
        [this] { return deleteSelected(); });
    m_kind.slot().restoreRule = &keepingViewports;
    // What runs in a map (an edit, a drag, a move or resize, a pan or zoom in its pause) is
    // stored before the note is read, and ended before it closes.
    m_kind.slot().sweepEdits = [this](const FloatingKindSlotBase::EditSweep &sweep) {
        for (FloatingObjectView *view : m_kind.slot().liveViews())
            static_cast<FloatingMindMapView *>(view)->finishInteractions(sweep.ending);
    };
    // A map deselected for an export picture lets go of its idea; it gets it back without
    // taking the keyboard focus.
    m_kind.slot().enterExportLook = [](FloatingObjectView &view) -> std::function<void()> {
        auto &map = static_cast<FloatingMindMapView &>(view);
        // The guarded pointer turns null if the view is destroyed before the look is put back. The
        // idea's ID is copied now, before the map lets go of it.
        return [map = QPointer<FloatingMindMapView>(&map), saved = map.selectedNodeID()] {
            if (map)
                map->selectNode(saved, false);
        };
    };
}

FloatingMindMapView *MindMapHosting::makeView(const FloatingMindMap &record)
{
    auto *view = new FloatingMindMapView(record, textViewScheduler(m_kind.textView()));
    view->setDelegate(this, this);
    view->setFrame(frameFor(record));
    return view;
}

void MindMapHosting::requestFloatingMindMapSelection(FloatingMindMapView &view)
{
    m_kind.select(view.mapID());
}

void MindMapHosting::beginFloatingMindMapGesture(FloatingMindMapView &view)
{
    // The order matters: raising the map may put it over the embedded title views, so they are
    // raised after it and the title is then laid out again.
    view.raise();
    MirvoTextView &text = m_kind.textView();
    titleStripForObjects(text).raiseEmbeddedTitleViews();
    titleStripForObjects(text).layoutEmbeddedTitle(visibleTop(text));
}

void MindMapHosting::moveFloatingMindMapView(FloatingMindMapView &view, Point proposedOrigin)
{
    m_kind.drag(view, proposedOrigin);
}

// The view has not taken the returned frame while this runs, so the wrap refresh is queued for the
// event loop instead of called directly. With this object as its context, the call is dropped if
// the object is destroyed first.
Rect MindMapHosting::constrainFloatingMindMapFrame(const Rect &proposedFrame)
{
    // The text wraps around the frame the view is about to take.
    QMetaObject::invokeMethod(
        this, [this] { m_kind.host().refreshWrapAndContentHeight(); }, Qt::QueuedConnection);
    return constrainedResizeFrame(proposedFrame);
}

void MindMapHosting::finishFloatingMindMapGesture(FloatingMindMapView &view, bool resized)
{
    commitFrame(view, resized);
}

void MindMapHosting::updateFloatingMindMap(const FloatingMindMap &map, const QString &actionName)
{
    replace(map, actionName);
}

void MindMapHosting::updateFloatingMindMapViewport(const FloatingMindMap &map)
{
    commitViewport(map);
}

void MindMapHosting::removeFloatingMindMap(FloatingMindMapView &view)
{
    deleteMap(view);
}

Rect MindMapHosting::frameFor(const FloatingMindMap &map) const
{
    return m_kind.frameAround({map.x, map.y}, {map.width, map.height});
}

Rect MindMapHosting::constrainedResizeFrame(const Rect &proposed) const
{
    const auto band = FloatingObjectsShared::contentBand(m_kind.textView());
    double left = std::max(band.minX, proposed.minX() + mapMargin);
    double right = std::min(band.maxX, proposed.maxX() - mapMargin);
    // A body that is too narrow grows away from the band's left edge or towards it. In a band from
    // 0 to 500, a body from 200 to 300 keeps its right edge and becomes 80 to 300, while one from
    // 0 to 100 becomes 0 to 220.
    if (right - left < FloatingMindMap::minimumWidth) {
        if (left == band.minX)
            right = left + FloatingMindMap::minimumWidth;
        else
            left = right - FloatingMindMap::minimumWidth;
    }
    // Only the top is held to the band; the body may run on below it. A body that is too low grows
    // downwards: from 40 to 120 it becomes 40 to 190.
    const double top = std::max(band.minY, proposed.minY() + mapMargin);
    const double bottom =
        std::max(proposed.maxY() - mapMargin, top + FloatingMindMap::minimumHeight);
    return {left - mapMargin, top - mapMargin, right - left + 2 * mapMargin,
            bottom - top + 2 * mapMargin};
}

void MindMapHosting::apply(const QList<FloatingMindMap> &maps,
                           const std::optional<QString> &actionName)
{
    m_kind.slot().apply(maps, actionName);
}

void MindMapHosting::replace(const FloatingMindMap &map, const std::optional<QString> &actionName)
{
    m_kind.replace(map, actionName);
}

// Only the pan and zoom are taken from the passed record and put into a copy of the stored one, so
// older ideas or titles in it cannot overwrite the note's. A map that has no stored record any
// more is ignored.
void MindMapHosting::commitViewport(const FloatingMindMap &map)
{
    const FloatingMindMap *cached = m_kind.slot().record(map.id);
    if (!cached)
        return;
    // Held to what reading allows, so the map shows the same after a relaunch.
    FloatingMindMap viewed = *cached;
    viewed.panX = FloatingMindMap::clampedCoordinate(map.panX);
    viewed.panY = FloatingMindMap::clampedCoordinate(map.panY);
    viewed.zoom = FloatingMindMap::clampedZoom(map.zoom);
    // Compared after clamping, so values that clamp to the stored ones end here too.
    if (viewed == *cached)
        return;
    m_kind.slot().storeFromView(viewed);
    // The clamped viewport can differ from the one the view sent, so the view is given the record
    // as stored.
    if (FloatingMindMapView *view = m_kind.slot().view(map.id))
        view->setRecord(viewed);
}

QUuid MindMapHosting::insert()
{
    const auto band = FloatingObjectsShared::contentBand(m_kind.textView());
    // A band 300 wide gives a map 300 wide, one of 180 gives 220 and one of 800 gives 340.
    const double width = std::clamp(std::max(0.0, band.maxX - band.minX),
                                    FloatingMindMap::minimumWidth, newMapMaximumWidth);
    FloatingMindMap map;
    MindMapNode root;
    root.id = Identifier::make();
    map.nodes = {root};
    map.width = width;
    map.height = newMapHeight;
    map.repairTree();
    return m_kind.insertNew(map, {width, newMapHeight}, QStringLiteral("Insert Mind Map"));
}

void MindMapHosting::commitFrame(FloatingMindMapView &view, bool resized)
{
    // A resize never asks about a group, as the test stops at its first half. For a move the group
    // drag is ended before the record is read, so it is closed even when there is no record to
    // store.
    const bool groupMoved = !resized && m_kind.endGroupDrag(view);
    auto placed = m_kind.placedRecord(view);
    if (!placed)
        return;
    // The margin comes off on both sides: a frame 352 wide stores a body of 340.
    placed->width = view.frame().width() - 2 * mapMargin;
    placed->height = view.frame().height() - 2 * mapMargin;
    m_kind.replace(*placed, resized      ? QStringLiteral("Resize Mind Map")
                            : groupMoved ? QStringLiteral("Move Items")
                                         : QStringLiteral("Move Mind Map"));
}

void MindMapHosting::deleteMap(FloatingMindMapView &view)
{
    m_kind.remove(view.mapID(), QStringLiteral("Delete Mind Map"));
}

bool MindMapHosting::deleteSelected()
{
    return m_kind.removeSelected(QStringLiteral("Delete Mind Map"));
}
