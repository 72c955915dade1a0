/*
 * Takes a note window's frame from a reported change to the stored record, with the window manager
 * itself holding the pending entries, the remembered geometry and the collapsed state. Changes
 * caused by the displays are dropped, stack members are recorded at their place in the pile, and a
 * collapsed band is queued as an expanded frame. Each new change to a note restarts its delay
 * before the store is written. Recording a collapsed state cancels the pending frame first, so the
 * record update is not overwritten by an older frame.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/window/NoteWindow.h"

#include <algorithm>

namespace {

// The expanded height a collapsed note goes back to: a usable one, else the band's own.
double expandedHeight(std::optional<Rect> candidate, const Rect &band, double minimumHeight)
{
    // A missing, non-finite or too low candidate falls through: for a 37-high band and a minimum
    // of 52 the result is 52.
    if (candidate && isFinite(*candidate) && candidate->height() >= minimumHeight)
        return candidate->height();
    return std::max(band.height(), minimumHeight);
}

// The band's top edge stays where it is; the frame grows downwards from it.
Rect hangBelowTopEdge(const Rect &band, double height)
{
    // For a band at y 700 and 37 high the top is 737; a height of 200 puts the origin at 537, so
    // the top stays at 737.
    return {band.minX(), band.maxY() - height, band.width(), height};
}

// Where a stack member belongs: its place in the pile, or, in a compressed stack, the frame it
// expands back to, moved as far as its strip was moved. Frameless note windows have no border,
// so the window frame is the content rectangle.
Rect pileFrame(const StackMemberPlacement &member)
{
    // layoutFrame must be set here; noteWindowFrameDidChange checks it before calling.
    const Rect &laidOut = *member.layoutFrame;
    if (!member.compressed || !member.compressedRestore || !member.compressedFrame)
        return laidOut;
    // The offset is the laid-out origin minus the strip's recorded origin: from (100, 50) to (80,
    // 60) the restore frame moves by (-20, 10).
    return member.compressedRestore->offsetBy(laidOut.minX() - member.compressedFrame->minX(),
                                              laidOut.minY() - member.compressedFrame->minY());
}

} // namespace

void NoteWindowManager::windowFrameChangedByUser(const QUuid &noteID, const Rect &frame)
{
    if (observedNoteState().collapsedNoteIDs.contains(noteID))
        collapsedNoteFrameDidChange(noteID, frame);
    else
        noteWindowFrameDidChange(noteID, frame);
}

void NoteWindowManager::rememberNoteGeometry(const QUuid &noteID, const Rect &frame)
{
    const NoteWindow *noteWindow = window(noteID);
    // An open window's actual frame is preferred to the one passed in, which serves only when the
    // note has no window.
    m_noteDisplayGeometryFrames.insert(noteID, noteWindow ? noteWindow->frame() : frame);
}

void NoteWindowManager::noteWindowFrameDidChange(const QUuid &noteID, const Rect &reported)
{
    // Checked first, so a change made by the system touches neither the remembered geometry nor a
    // pending frame.
    if (isFrameChangeTheSystems(reported))
        return;
    rememberNoteGeometry(noteID, reported);
    Rect frame = reported;
    if (const std::optional<StackMemberPlacement> member = stackPlacement(noteID);
        member && !member->peekedOut && member->layoutFrame) {
        // A member in flight is never recorded at a passing position.
        if (member->inFlight) {
            // Cancelling matters as well as returning, because a frame queued before the flight
            // would otherwise still reach the store.
            cancelPendingFrame(noteID);
            return;
        }
        frame = pileFrame(*member);
    }
    // Recorded before the collapse check, so the home display is updated even for a note whose
    // frame is then discarded.
    recordHomeDisplay(noteID, frame);
    const NoteWindow *noteWindow = window(noteID);
    // The window's height is not the expanded height in these states, so an ordinary save would
    // lose the height to expand back to.
    if (observedNoteState().collapsedNoteIDs.contains(noteID) ||
        (noteWindow && noteWindow->collapseAnimationInFlight)) {
        cancelPendingFrame(noteID);
        return;
    }
    // One entry per note holds the latest frame, and cancelling the old timer restarts the delay.
    // When it fires, all pending notes are written together.
    PendingFrame &pending = m_pendingFrameUpdates[noteID];
    pending.work.cancel();
    pending.frame = frame;
    pending.work = m_scheduler.schedule(Clock::seconds(frameUpdateDebounceSeconds), this,
                                        [this] { flushPendingFrames(); });
}

void NoteWindowManager::flushPendingFrames()
{
    // A drag still under way lands where it stands now.
    for (const QPointer<NoteWindow> &noteWindow : std::as_const(m_windows)) {
        // The QPointer is null once its window has been destroyed, hence the test before use.
        if (noteWindow && noteWindow->hasIssuedDragPause)
            noteWindow->endDragPause();
    }
    if (m_pendingFrameUpdates.isEmpty())
        return;
    QHash<QUuid, Rect> frames;
    for (auto it = m_pendingFrameUpdates.begin(); it != m_pendingFrameUpdates.end(); ++it) {
        it->work.cancel();
        frames.insert(it.key(), it->frame);
    }
    // Cleared before the store call, so entries added while the store applies the frames survive.
    m_pendingFrameUpdates.clear();
    m_store.applyWindowFrames(frames);
}

void NoteWindowManager::collapsedNoteFrameDidChange(const QUuid &noteID, const Rect &collapsedFrame)
{
    if (isFrameChangeTheSystems(collapsedFrame))
        return;
    rememberNoteGeometry(noteID, collapsedFrame);
    recordHomeDisplay(noteID, collapsedFrame);
    std::optional<Rect> reference;
    // The pending frame goes before the record, which may lag behind it by the delay. Its height
    // is already an expanded one, so moving the band several times does not shrink the note.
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
    // This timer writes the one note only, unlike the flush scheduled for expanded notes.
    pending.work = m_scheduler.schedule(Clock::seconds(frameUpdateDebounceSeconds), this,
                                        [this, noteID] { commitPendingFrame(noteID); });
}

void NoteWindowManager::commitPendingFrame(const QUuid &noteID)
{
    const auto pending = m_pendingFrameUpdates.constFind(noteID);
    if (pending == m_pendingFrameUpdates.cend())
        return;
    // Copied before the erase, after which the iterator may no longer be used.
    const Rect frame = pending->frame;
    m_pendingFrameUpdates.erase(pending);
    m_store.applyWindowFrames({{noteID, frame}});
}

void NoteWindowManager::cancelPendingFrame(const QUuid &noteID)
{
    if (auto pending = m_pendingFrameUpdates.find(noteID); pending != m_pendingFrameUpdates.end()) {
        pending->work.cancel();
        m_pendingFrameUpdates.erase(pending);
    }
}

Rect NoteWindowManager::expandedFrameForCollapsedNote(const QUuid &noteID, const Rect &current,
                                                      const Rect &fallback) const
{
    const double minimumHeight = minimumNoteContentSize.height;
    const auto usable = [minimumHeight](const Rect &frame) {
        return isFinite(frame) && frame.height() >= minimumHeight;
    };
    // Sources are tried in the order pending frame, record, fallback, and only the height of the
    // chosen one is used; position and width come from the current frame.
    std::optional<Rect> candidate = fallback;
    if (const auto pending = m_pendingFrameUpdates.constFind(noteID);
        pending != m_pendingFrameUpdates.cend() && usable(pending->frame))
        candidate = pending->frame;
    else if (const std::optional<NoteRecord> record = m_store.noteByID(noteID);
             record && usable(record->frame))
        candidate = record->frame;
    return hangBelowTopEdge(current, expandedHeight(candidate, current, minimumHeight));
}

void NoteWindowManager::recordCollapsedState(const QUuid &noteID, bool collapsed,
                                             const std::optional<Rect> &expandedFrame)
{
    cancelPendingFrame(noteID);
    m_store.updateNote(noteID, false, [&](NoteRecord &record) {
        collapseRecordMutation(record, expandedFrame, collapsed);
    });
    // Worked out before the set is altered, so recording a state the note already has does not
    // bump the revision.
    const bool changed = collapsed ? !observedNoteState().collapsedNoteIDs.contains(noteID)
                                   : observedNoteState().collapsedNoteIDs.contains(noteID);
    if (collapsed)
        observedNoteState().collapsedNoteIDs.insert(noteID);
    else
        observedNoteState().collapsedNoteIDs.remove(noteID);
    if (changed)
        bumpStateRevision({noteID});
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    noteWindow->noteIsCollapsed = collapsed;
    applyNoteWindowSizeLimits(*noteWindow);
    // Remembered only on expanding with a known frame, and not while a display change is being
    // suppressed, so the earlier geometry stays available.
    if (!collapsed && expandedFrame && !shouldSuppressFramePersistence())
        m_noteDisplayGeometryFrames.insert(noteID, *expandedFrame);
}
