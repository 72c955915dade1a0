/*
 * Keeps see-through strips over the title bands of a pile, so that presses on tucked notes are
 * caught. Frames are derived from the member geometry: pileColumns groups the members, and
 * PileColumns turns the groups into one handle frame and the member frames. The update methods
 * drop strips that no longer fit, make the ones they lack and pass each to presentStrip, which
 * places it and then has raiseCatcher show or order it. The panels live in the stack's chrome
 * state as weak pointers. Updating the member strips also tries to finish the hand-off from the
 * handle.
 */
#include "stacks/chrome/StackStrips.h"

#include "model/stacks/PileColumns.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStripsPeers.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/ScheduledTween.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>

namespace {

// A window manager may take "right above" as a raise over every window (openbox does), which
// would lift the strip over another program's window lying on the pile: a strip already above
// its anchor stays where it stands.
bool standsAboveAmongOurWindows(const StackWindowServices &windows, const QWidget &window,
                                const QWidget &anchor)
{
    const QList<quint64> frontFirst = windows.onScreenWindowNumbers();
    const WindowStacking &stacking = windows.windowStacking();
    const qsizetype at =
        frontFirst.indexOf(StackWindowOrderingRuntime::windowNumber(stacking, window));
    const qsizetype anchorAt =
        frontFirst.indexOf(StackWindowOrderingRuntime::windowNumber(stacking, anchor));
    // The list runs from front to back, so the smaller index is nearer the front: a strip at 1 is
    // above an anchor at 4. A window that isn't listed has index -1 and makes the answer false, so
    // the caller orders the strip.
    return at >= 0 && anchorAt >= 0 && at < anchorAt;
}

// A running slide is found again by this name among the strip's children, which saves a separate
// record of it.
constexpr auto stripFrameTweenName = "stripFrameTween";

// Mixes each part on its own: from x 100 to x 140 at progress 0.25 gives 110. Progress is not
// clamped, so a value past 1 overshoots the target.
Rect frameBetween(const Rect &from, const Rect &to, double progress)
{
    const auto mix = [progress](double a, double b) {
        return a + (b - a) * progress;
    };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
            mix(from.height(), to.height())};
}

// At most one frame motion per strip: a new one starts from where the strip stands now.
void stopFrameMotion(QWidget &strip)
{
    if (auto *tween = strip.findChild<ScheduledTween *>(QLatin1String(stripFrameTweenName),
                                                        Qt::FindDirectChildrenOnly)) {
        tween->stop();
        // deleteLater keeps the tween as a child until the event loop runs. Without its name it
        // can't be mistaken for the new tween in the meantime.
        tween->setObjectName(QString());
        tween->deleteLater();
    }
}

void slideStrip(Scheduler &scheduler, QWidget &strip, const Rect &to, double seconds)
{
    // The old slide has to stop before the geometry is read, or two tweens would pull at the
    // strip.
    stopFrameMotion(strip);
    const Rect from = ScreenSpace::fromQt(QRectF(strip.geometry()));
    auto *tween = new ScheduledTween(
        scheduler,
        [&strip, from, to](double progress) {
            // The strip is the tween's parent, so the tween goes with it and the reference held
            // here stays valid. The search in stopFrameMotion relies on the same parent.
            ChromePanelUpkeep::placeAt(strip, frameBetween(from, to, progress));
        },
        &strip);
    tween->setObjectName(QLatin1String(stripFrameTweenName));
    tween->startOrJump(0, 1, seconds, slideCurve());
}

template<typename Panel> void deleteWithStack(NoteStack &stack, Panel &panel)
{
    // The stack keeps its panels in QPointers, which delete nothing, so this connection is what
    // removes them when the stack is destroyed.
    QObject::connect(&stack, &QObject::destroyed, &panel, &QObject::deleteLater);
}

} // namespace

StackStrips::StackStrips(const StackRoom &room, StackStripsPeers &peers)
    : room(room), m_peers(peers)
{}

// Returns the tucked members column by column, each with its frame. Peeked-out members and those
// without a resting frame are left out, so a column can hold fewer notes than the stack's order
// suggests.
QList<QList<std::pair<QUuid, Rect>>> StackStrips::pileColumns(const NoteStack &stack,
                                                              bool live) const
{
    QList<QUuid> tucked;
    QHash<QUuid, Rect> resting;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(id))
            continue;
        if (const std::optional<Rect> frame = room.registry.pileGeometry().memberFrame(id, false)) {
            tucked.append(id);
            resting.insert(id, *frame);
        }
    }
    // Grouped by where the members rest, so a pile in flight keeps its columns.
    QList<QList<std::pair<QUuid, Rect>>> columns;
    for (const QList<QUuid> &ids :
         PileColumns::groupByLeftEdge(tucked, resting, PileColumns::columnTolerance)) {
        QList<std::pair<QUuid, Rect>> column;
        // With live set, a member that has no current frame falls back to its resting one, so no
        // member drops out of its column.
        for (const QUuid &id : ids)
            column.append({id, live ? room.registry.pileGeometry().memberFrame(id, true).value_or(
                                          resting.value(id))
                                    : resting.value(id)});
        columns.append(column);
    }
    return columns;
}

QSet<QUuid> StackStrips::columnHeadMemberIDs(const NoteStack &stack) const
{
    return PileColumns::columnHeads(pileColumns(stack, false));
}

std::optional<Rect> StackStrips::handleStripFrame(const NoteStack &stack, bool live) const
{
    const std::optional<QUuid> last = room.registry.pileGeometry().lastTuckedMemberID(stack);
    if (!last)
        return std::nullopt;
    // The hand-off counts as compressed here, which keeps the handle over the full column after
    // the stack itself has begun to expand.
    const bool spansColumn = stack.isCompressed || stack.compress.decompressionCatcherHandoffActive;
    return PileColumns::handleStripFrame(
        pileColumns(stack, live), *last, spansColumn,
        {room.hover.hoveredMemberID, room.registry.memberChrome().memberHoverLiftAmount(stack)});
}

QHash<QUuid, Rect> StackStrips::memberStripFrames(const NoteStack &stack, bool live) const
{
    // A compressed stack has no member strips, since its handle covers the bands.
    if (stack.isCompressed)
        return {};
    // The hovered member and its lift go into these frames just as into the handle's, so both
    // kinds of strip follow the same raised note.
    return PileColumns::memberStripFrames(
        pileColumns(stack, live), room.registry.pileGeometry().lastTuckedMemberID(stack),
        {room.hover.hoveredMemberID, room.registry.memberChrome().memberHoverLiftAmount(stack)});
}

void StackStrips::updateHandleStrip(NoteStack &stack, double duration, bool immediate)
{
    // Resting frames are used, so the strip heads for where the pile will end up and not for a
    // point along its flight.
    const std::optional<Rect> frame =
        stack.isCollapsed ? std::nullopt : handleStripFrame(stack, false);
    // A column's handle hangs off its front member, a pile's off the member it is the band of.
    const std::optional<QUuid> anchorID =
        stack.isCompressed || stack.compress.decompressionCatcherHandoffActive
            ? stack.frontMemberID()
            : room.registry.pileGeometry().lastTuckedMemberID(stack);
    // Removing the handle also cancels a hand-off in progress, because no strip would be left to
    // hold the presses.
    if (!frame || !anchorID || !room.windows.hasNoteWindow(*anchorID)) {
        removeHandleStrip(stack);
        return;
    }
    // A reference to the pointer in the chrome state: assigning to it below stores the new panel
    // with the stack.
    QPointer<StackHandleStripPanel> &handle = stack.chrome.handleStripPanel;
    if (!handle) {
        handle = m_peers.makeHandleStripPanel(stack).release();
        deleteWithStack(stack, *handle);
    }
    presentStrip(*handle, *frame, duration, immediate, anchorID, stack);
}

void StackStrips::updateStripsUnlessDragged(NoteStack &stack, double duration, bool immediate)
{
    // During a drag, and until its settle has run, the strips are left as they are.
    if (stack.isCollapsed || stack.drag.dragSession || stack.drag.dragSettleWork.isPending())
        return;
    updateHandleStrip(stack, duration, immediate);
    updateMemberStrips(stack, duration, immediate);
}

// Works in three steps: drop the strips whose band is gone, make or move the rest, then try to
// finish the hand-off. A collapsed or compressed stack loses its strips before any of this.
void StackStrips::updateMemberStrips(NoteStack &stack, double duration, bool immediate)
{
    if (stack.isCollapsed || stack.isCompressed) {
        removeMemberStrips(stack);
        return;
    }
    const QHash<QUuid, Rect> frames = memberStripFrames(stack);
    QHash<QUuid, QPointer<StackMemberStripPanel>> &strips = stack.chrome.memberStripPanels;
    for (auto it = strips.begin(); it != strips.end();) {
        // An entry whose panel has been destroyed elsewhere holds a null pointer. It is erased
        // here, and the loop below makes a new strip if the band still exists.
        if (it.value() && frames.contains(it.key())) {
            ++it;
            continue;
        }
        if (it.value())
            ChromePanelUpkeep::discard(*it.value());
        it = strips.erase(it);
    }
    std::optional<QUuid> frontID = stack.frontMemberID();
    // With no front window to hang from, the strips are still placed, but raiseCatcher neither
    // shows nor orders them.
    if (frontID && !room.windows.hasNoteWindow(*frontID))
        frontID.reset();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        if (!room.windows.hasNoteWindow(it.key()))
            continue;
        // The lookup inserts an empty entry for a new member, which the next lines fill.
        QPointer<StackMemberStripPanel> &strip = strips[it.key()];
        if (!strip) {
            strip = m_peers.makeMemberStripPanel(stack, it.key()).release();
            deleteWithStack(stack, *strip);
        }
        presentStrip(*strip, it.value(), duration, immediate, frontID, stack);
    }
    // This comes last because it checks that the strips are visible, and the loop above is what
    // shows them.
    finishDecompressionCatcherHandoff(stack);
}

void StackStrips::removeHandleStrip(NoteStack &stack)
{
    cancelDecompressionCatcherHandoff(stack);
    if (QWidget *handle = stack.chrome.handleStripPanel.data())
        ChromePanelUpkeep::discard(*handle);
    // The pointer is cleared at once, whenever the panel itself goes, so the next update makes a
    // new handle.
    stack.chrome.handleStripPanel.clear();
}

// The hand-off is left alone: it belongs to the handle strip.
void StackStrips::removeMemberStrips(NoteStack &stack)
{
    // The map is emptied before the first panel is discarded, so code reached from a discard finds
    // no half-removed set.
    for (const QPointer<StackMemberStripPanel> &strip :
         std::exchange(stack.chrome.memberStripPanels, {})) {
        if (strip)
            ChromePanelUpkeep::discard(*strip);
    }
}

// Moves the strip of one member straight to its frame, with no slide and no change of order. A
// member that has no strip or no strip frame may still be the one the handle covers, so the handle
// is tried next.
void StackStrips::syncMemberStripFrame(const QUuid &noteID, NoteStack &stack)
{
    if (QWidget *strip = stack.chrome.memberStripPanels.value(noteID).data()) {
        const QHash<QUuid, Rect> frames = memberStripFrames(stack);
        if (const auto frame = frames.constFind(noteID); frame != frames.cend()) {
            ChromePanelUpkeep::placeAt(*strip, *frame);
            return;
        }
    }
    QWidget *handle = stack.chrome.handleStripPanel.data();
    // Any other member leaves the handle alone.
    if (!handle || room.registry.pileGeometry().lastTuckedMemberID(stack) != noteID)
        return;
    if (const std::optional<Rect> frame = handleStripFrame(stack, false))
        ChromePanelUpkeep::placeAt(*handle, *frame);
}

void StackStrips::presentStrip(StackStripPanel &strip, const Rect &frame, double duration,
                               bool immediate, const std::optional<QUuid> &anchorID,
                               NoteStack &stack)
{
    ChromePanelUpkeep::giveBehaviour(
        room.windows, strip, ChromePanelUpkeep::panelBehaviour(stack.membersShowOnAllSpaces));
    // A slide makes sense for a visible strip with some way to go and time to do it in; all other
    // cases jump.
    if (immediate || duration <= 0 || !strip.isVisible() ||
        ChromePanelUpkeep::standsAt(strip, frame)) {
        // A tween left running would pull the strip off its new place at the next step.
        stopFrameMotion(strip);
        ChromePanelUpkeep::placeAt(strip, frame);
    } else {
        slideStrip(room.windows.scheduler(), strip, frame, duration);
    }
    // Placing comes before raising, so a strip shown for the first time doesn't appear at an old
    // position.
    raiseCatcher(strip, anchorID, stack);
    strip.refreshShape();
}

// Shows a hidden strip or lifts a visible one above its anchor, unless the pile is in flight. It
// expects the strip to be placed already.
void StackStrips::raiseCatcher(StackStripPanel &strip, const std::optional<QUuid> &anchorID,
                               NoteStack &stack)
{
    // A strip is never faded: it is see-through by its own drawing.
    strip.setWindowOpacity(1);
    QWidget *anchor = anchorID ? room.windows.noteWindowWidget(*anchorID) : nullptr;
    // Without an anchor window there is nothing to be above, so the strip keeps its place and its
    // visibility.
    if (!anchor)
        return;
    room.windows.matchNoteWindowLevel(strip, *anchorID);
    // A hidden strip stays hidden in this case too, until an update after the flights shows it.
    if (room.registry.stackZOrder().hasFlightsOtherThanLifts(stack)) {
        // Never ordered against windows that are still moving.
        room.registry.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
    } else if (!strip.isVisible()) {
        // Ordering shows no window here: the strip shows, and goes right above its anchor
        // with the next first orders. Over a hidden anchor it would catch presses on
        // nothing, so it waits for the next update.
        if (anchor->isVisible()) {
            strip.show();
            room.registry.stackZOrder().enqueueCatcherFirstOrder(strip, true, *anchor, stack);
        }
    } else if (!standsAboveAmongOurWindows(room.windows, strip, *anchor)) {
        room.registry.stackZOrder().orderStackWindow(strip, true, *anchor, &stack, nullptr);
    }
}
