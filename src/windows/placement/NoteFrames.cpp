/*
 * Holds frame changes of note windows in a table with one pending entry per note and writes them
 * to the store once a short delay has passed. A reported change is first checked against
 * DisplayRecovery, which can reject it as the system's, and a stack member's frame is then
 * replaced by its place in the pile or dropped. For a collapsed note the title band is turned back
 * into an expanded frame with the same top edge before it is queued. Recording a collapse or an
 * expansion discards the pending entry first, then updates the record, the shared set of collapsed
 * notes and finally the window.
 */
#include "windows/placement/NoteFrames.h"

#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/NoteFramesPeers.h"
#include "windows/window/reach/NoteWindowCollapse.h"
#include "windows/window/reach/NoteWindowDrags.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <algorithm>

namespace {

// The expanded height a collapsed note goes back to: a usable one, else the band's own.
double expandedHeight(std::optional<Rect> candidate, const Rect &band, double minimumHeight)
{
    // With a minimum of 52, a candidate 300 high gives 300; a candidate only 37 high is refused,
    // and a 37-high band then gives 52.
    if (candidate && isFinite(*candidate) && candidate->height() >= minimumHeight)
        return candidate->height();
    return std::max(band.height(), minimumHeight);
}

// The band's top edge stays where it is; the frame grows downwards from it.
Rect hangBelowTopEdge(const Rect &band, double height)
{
    // A band at y 500 and 37 high has its top at 537; for a height of 300 the origin becomes 237,
    // and 237 + 300 is 537 again.
    return {band.minX(), band.maxY() - height, band.width(), height};
}

// Where a stack member belongs: its place in the pile, or, in a compressed stack, the frame it
// expands back to, moved as far as its strip was moved. Frameless note windows have no border,
// so the window frame is the content rectangle.
Rect pileFrame(const StackMemberPlacement &member)
{
    // The caller must have checked that layoutFrame is set, as it is dereferenced without a test.
    const Rect &laidOut = *member.layoutFrame;
    if (!member.compressed || !member.compressedRestore || !member.compressedFrame)
        return laidOut;
    // A strip recorded at (10, 20) and now laid out at (40, 25) moves the restore frame by (30,
    // 5); the size of the restore frame is kept.
    return member.compressedRestore->offsetBy(laidOut.minX() - member.compressedFrame->minX(),
                                              laidOut.minY() - member.compressedFrame->minY());
}

} // namespace

NoteFrames::NoteFrames(const NoteWindowRoomContext &context, NoteFramesPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_peers(peers)
{}

void NoteFrames::windowFrameChangedByUser(const QUuid &noteID, const Rect &frame)
{
    // The shared collapsed set decides the route, not the height of the reported frame.
    if (m_windows.room<ObservedNoteState>().isNoteCollapsed(noteID))
        collapsedNoteFrameDidChange(noteID, frame);
    else
        noteWindowFrameDidChange(noteID, frame);
}

void NoteFrames::rememberNoteGeometry(const QUuid &noteID, const Rect &frame)
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    m_windows.room<DisplayRecovery>().rememberNoteGeometry(
        noteID, noteWindow ? noteWindowFrame(*noteWindow) : frame);
}

void NoteFrames::noteWindowFrameDidChange(const QUuid &noteID, const Rect &reported)
{
    // This comes before any bookkeeping, so a rejected change leaves the remembered geometry, the
    // home display and an already pending frame as they were.
    if (m_windows.room<DisplayRecovery>().isFrameChangeTheSystems(reported))
        return;
    rememberNoteGeometry(noteID, reported);
    Rect frame = reported;
    // A member that is peeked out, or has no layout frame, is treated like a loose note and keeps
    // the reported frame.
    if (const std::optional<StackMemberPlacement> member = m_peers.stackPlacement(noteID);
        member && !member->peekedOut && member->layoutFrame) {
        // A member in flight is never recorded at a passing position.
        if (member->inFlight) {
            // An older pending frame is dropped too, otherwise its timer would still write it
            // during the flight.
            cancelPendingFrame(noteID);
            return;
        }
        frame = pileFrame(*member);
    }
    // The home display follows the pile frame, unlike the geometry remembered above, and is
    // recorded even if the frame itself is discarded below.
    m_windows.room<DisplayRecovery>().recordHomeDisplay(noteID, frame);
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // A collapsed or animating window does not have its expanded height, and queueing this frame
    // would save the wrong height as the expanded one.
    if (m_windows.room<ObservedNoteState>().isNoteCollapsed(noteID) ||
        (noteWindow && isNoteWindowCollapseAnimationInFlight(*noteWindow))) {
        cancelPendingFrame(noteID);
        return;
    }
    // The first change creates the entry and later ones restart its timer: changes at 0, 0.05 and
    // 0.09 s lead to one timed write at about 0.19 s, with the last frame. The timer flushes the
    // whole table, so other notes' entries may be written before their own delay is over.
    PendingFrame &pending = m_pendingFrameUpdates[noteID];
    pending.work.cancel();
    pending.frame = frame;
    pending.work = m_scheduler.schedule(Clock::seconds(frameUpdateDebounceSeconds), this,
                                        [this] { flushPendingFrames(); });
}

void NoteFrames::flushPendingFrames()
{
    // A drag still under way lands where it stands now.
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        // Drag pauses are ended before the emptiness check below, so this happens even when no
        // frame is pending.
        if (NoteWindow *noteWindow = m_windows.window(noteID);
            noteWindow && noteWindowHasIssuedDragPause(*noteWindow))
            endNoteWindowDragPause(*noteWindow);
    }
    if (m_pendingFrameUpdates.isEmpty())
        return;
    QHash<QUuid, Rect> frames;
    for (auto it = m_pendingFrameUpdates.begin(); it != m_pendingFrameUpdates.end(); ++it) {
        it->work.cancel();
        frames.insert(it.key(), it->frame);
    }
    // The table is emptied before the store is called, so a change reported during that call makes
    // a new entry instead of being cleared with the old ones.
    m_pendingFrameUpdates.clear();
    m_store.applyWindowFrames(frames);
}

void NoteFrames::collapsedNoteFrameDidChange(const QUuid &noteID, const Rect &collapsedFrame)
{
    if (m_windows.room<DisplayRecovery>().isFrameChangeTheSystems(collapsedFrame))
        return;
    rememberNoteGeometry(noteID, collapsedFrame);
    m_windows.room<DisplayRecovery>().recordHomeDisplay(noteID, collapsedFrame);
    std::optional<Rect> reference;
    // A pending entry is newer than the record and already holds an expanded frame, so repeated
    // moves of the band keep the same expanded height. With neither an entry nor a record there is
    // no note to write to.
    if (const auto pending = m_pendingFrameUpdates.constFind(noteID);
        pending != m_pendingFrameUpdates.cend())
        reference = pending->frame;
    else if (const std::optional<NoteRecord> record = m_store.noteByID(noteID))
        reference = record->frame;
    else
        return;
    const double height = expandedHeight(reference, collapsedFrame, minimumNoteContentSize.height);
    PendingFrame &pending = m_pendingFrameUpdates[noteID];
    pending.work.cancel();
    pending.frame = hangBelowTopEdge(collapsedFrame, height);
    // Only this note's entry is committed when the timer fires; the other entries wait for their
    // own timers or a flush.
    pending.work = m_scheduler.schedule(Clock::seconds(frameUpdateDebounceSeconds), this,
                                        [this, noteID] { commitPendingFrame(noteID); });
}

void NoteFrames::commitPendingFrame(const QUuid &noteID)
{
    const auto pending = m_pendingFrameUpdates.constFind(noteID);
    if (pending == m_pendingFrameUpdates.cend())
        return;
    // The frame is copied out because erasing the entry invalidates the iterator.
    const Rect frame = pending->frame;
    m_pendingFrameUpdates.erase(pending);
    m_store.applyWindowFrames({{noteID, frame}});
}

void NoteFrames::cancelPendingFrame(const QUuid &noteID)
{
    if (auto pending = m_pendingFrameUpdates.find(noteID); pending != m_pendingFrameUpdates.end()) {
        pending->work.cancel();
        m_pendingFrameUpdates.erase(pending);
    }
}

Rect NoteFrames::expandedFrameForCollapsedNote(const QUuid &noteID, const Rect &current,
                                               const Rect &fallback) const
{
    const double minimumHeight = minimumNoteContentSize.height;
    const auto usable = [minimumHeight](const Rect &frame) {
        return isFinite(frame) && frame.height() >= minimumHeight;
    };
    // Only the height is taken from the candidate; left edge, width and top edge come from the
    // current frame. A usable pending frame wins over a usable record, and the fallback serves
    // when neither qualifies. An unusable fallback is caught by expandedHeight, which then uses
    // the current height or the minimum.
    std::optional<Rect> candidate = fallback;
    if (const auto pending = m_pendingFrameUpdates.constFind(noteID);
        pending != m_pendingFrameUpdates.cend() && usable(pending->frame))
        candidate = pending->frame;
    else if (const std::optional<NoteRecord> record = m_store.noteByID(noteID);
             record && usable(record->frame))
        candidate = record->frame;
    return hangBelowTopEdge(current, expandedHeight(candidate, current, minimumHeight));
}

void NoteFrames::recordCollapsedState(const QUuid &noteID, bool collapsed,
                                      const std::optional<Rect> &expandedFrame)
{
    // A frame queued before the state changed would otherwise be written later, over the frame set
    // here.
    cancelPendingFrame(noteID);
    m_store.updateNote(noteID, false, [&](NoteRecord &record) {
        collapseRecordMutation(record, expandedFrame, collapsed);
    });
    // Only a note that entered or left the set re-reads it.
    QSet<QUuid> collapsedNotes = m_windows.room<ObservedNoteState>().collapsedNoteIDs;
    if (collapsed)
        collapsedNotes.insert(noteID);
    else
        collapsedNotes.remove(noteID);
    m_windows.room<ObservedNoteState>().setCollapsedNoteIDs(collapsedNotes);
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    setNoteWindowCollapsed(*noteWindow, collapsed);
    m_peers.applyNoteWindowSizeLimits(*noteWindow);
    // While persistence is suppressed, the geometry remembered earlier is kept, so a frame from a
    // display change does not replace it.
    if (!collapsed && expandedFrame &&
        !m_windows.room<DisplayRecovery>().shouldSuppressFramePersistence())
        m_windows.room<DisplayRecovery>().rememberNoteGeometry(noteID, *expandedFrame);
}

void NoteFrames::collapseRecordMutation(NoteRecord &record, const std::optional<Rect> &frame,
                                        bool collapsed)
{
    // Without a frame the record keeps the one it has, and only the collapsed flag changes.
    if (frame)
        record.frame = *frame;
    record.isCollapsed = collapsed;
}

void NoteFrames::cancelPendingFrameWork()
{
    // Only the timers stop; the entries stay in the table, and a later flushPendingFrames would
    // still write them.
    for (PendingFrame &pending : m_pendingFrameUpdates)
        pending.work.cancel();
}

void NoteFrames::toggleCollapse(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // A refused toggle ends here without an announcement. After a successful one the collapsed set
    // is read again, so the message names the new state.
    if (!noteWindow || !toggleNoteWindowCollapsed(*noteWindow, false))
        return;
    m_windows.announce(m_windows.room<ObservedNoteState>().isNoteCollapsed(noteID)
                           ? tr("Note collapsed")
                           : tr("Note expanded"));
}

void NoteFrames::expandIfCollapsed(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (noteWindow && m_windows.room<ObservedNoteState>().isNoteCollapsed(noteID))
        toggleNoteWindowCollapsed(*noteWindow, false);
}

std::optional<Rect> NoteFrames::savedNoteFrame(const QUuid &noteID) const
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return std::nullopt;
    if (!record->isCollapsed)
        return record->frame;
    const Rect &frame = record->frame;
    // A record at y 200 and 300 high has its top at 500, so its band starts at y 463 and is 37
    // high.
    return Rect(frame.minX(), frame.maxY() - collapsedTitleBandHeight, frame.width(),
                collapsedTitleBandHeight);
}
