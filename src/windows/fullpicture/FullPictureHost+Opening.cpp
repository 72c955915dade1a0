/*
 * Opens a note chosen in the overview as a window of its own. The note's frame is first brought to
 * the overview's display and then moved clear of other windows. An unlocked note opens beside the
 * overview, which keeps the keyboard, while a locked one waits until the overview has gone and
 * then asks to be unlocked. A frame meant for one opening travels in
 * pendingFullPictureSpawnFrames, so the stored frame need not change.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/fan/FullPictureSpawnPlacement.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QScopeGuard>
#include <algorithm>

void FullPictureHost::openNoteFromFullPicture(const QUuid &noteID)
{
    // However it ends, the choice is carried out: the next card may be chosen.
    const auto finished =
        qScopeGuard([this, noteID] { clearFullPictureSelectionInFlight(noteID); });
    // The record is looked up again because selection posts this call: the note or the overview
    // may have gone in between.
    const std::optional<NoteRecord> record =
        fullPictureChoice(noteID, QLatin1StringView("open aborted"));
    if (!record || fullPictureIsBusy())
        return;

    // The order matters: this step may leave a pending frame, and the placement after it starts
    // from that frame. A note that already has a window is just moved, with no search for a clear
    // spot.
    keepNoteFrameOnFullPictureScreen(noteID);
    if (!m_windows.window(noteID))
        placeSpawnedNoteClearOfWindows(noteID);

    // Whether the note was collapsed is read now and carried along, since it decides how the
    // window is opened after the overview has gone.
    if (record->isLocked) {
        // Unlocking asks in front of everything: the note opens once the overview is gone.
        const bool wasCollapsed = m_windows.room<ObservedNoteState>().isNoteCollapsed(noteID);
        m_windows.stopAttachmentAudioPlayback();
        const QPointer<FullPictureHost> self(this);
        hideFullPictureThen([self, wasCollapsed, noteID] {
            if (self)
                self->openNoteAfterFullPictureDismiss(wasCollapsed, noteID);
        });
        return;
    }

    // The overview stays up and keeps the keyboard while the note opens beside it.
    if (!m_windows.openNoteWindow(noteID, false, false, false)) {
        // A note that cannot be opened is treated like a stale card: the overview reloads its
        // list, or closes when no cards are left.
        refreshFullPictureAfterStaleSelection();
        return;
    }
    m_windows.room<NoteFrames>().expandIfCollapsed(noteID);
    // The note may be among those hidden for the overview, so its alpha, mouse input and place on
    // screen are restored before it is brought forward.
    restoreNoteFromFullPictureFade(noteID);
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        orderFrontOnActiveSpace(*noteWindow);
    if (m_fullPictureController)
        m_fullPictureController->makePanelKeyIfIdle();
}

// The ids are compared so that finishing one choice cannot clear the mark of another made since.
void FullPictureHost::clearFullPictureSelectionInFlight(const QUuid &noteID)
{
    if (fullPictureSelectionInFlightNoteID == noteID)
        fullPictureSelectionInFlightNoteID.reset();
}

// Second half of opening a locked note, run once the overview is hidden. A failure is just logged,
// as there is no overview left to refresh.
void FullPictureHost::openNoteAfterFullPictureDismiss(bool wasCollapsed, const QUuid &noteID)
{
    // A collapsed note opens without the presentation: its band expands instead.
    if (!m_windows.openNoteWindow(noteID, true, !wasCollapsed, false)) {
        qCCritical(lcWindows).noquote()
            << QStringLiteral("Full Picture open failed after dismiss note=%1")
                   .arg(Identifier::text(noteID));
        return;
    }
    if (wasCollapsed)
        m_windows.room<NoteFrames>().expandIfCollapsed(noteID);
    restoreNoteFromFullPictureFade(noteID);
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    noteWindow->makeKeyWindow();
    orderFrontOnActiveSpace(*noteWindow);
    const QPointer<FullPictureHost> self(this);
    // The unlock request is posted, so it runs after this call has returned and the window has
    // been made key and brought forward. The pointer check covers the host going away before then.
    m_scheduler.post(this, [self, noteID] {
        if (self)
            self->m_windows.room<NoteLocks>().unlockNote(noteID, tr("Unlock note"));
    });
}

// Has three outcomes once a frame for the overview's display is found: an open window is moved, a
// closed note stored on another display gets a frame for this opening alone, and a closed note
// lying on no display has its stored frame replaced.
void FullPictureHost::keepNoteFrameOnFullPictureScreen(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    const std::optional<ScreenInfo> overviewScreen =
        m_fullPictureController ? m_fullPictureController->panelScreen() : std::nullopt;
    if (!record || !overviewScreen)
        return;
    // A frame that cannot be read stands where a new window would put it, and lies on no
    // display of its own.
    const bool storedFrameReads = isFinite(record->frame);
    const Rect stored =
        storedFrameReads ? record->frame : m_peers.frameOnVisibleScreen(record->frame);
    const std::optional<Rect> onOverviewScreen =
        FullPictureSpawnPlacement::frameOnOverviewScreen(stored, overviewScreen->visibleFrame);
    // No frame back means there is nothing to move, and the note keeps the frame it has.
    if (!onOverviewScreen)
        return;
    if (NoteWindow *noteWindow = m_windows.window(noteID)) {
        noteWindow->setFrame(*onOverviewScreen);
        return;
    }
    // With displays spanning x 0 to 1920 and 1920 to 3840 and the overview on the second, a note
    // stored at x 100 meets the first and gets a pending frame. One stored at x 9000 meets
    // neither, so its new frame is saved.
    const QList<Rect> visibleFrames = m_windows.screens().visibleFrames();
    const bool onAnotherScreen =
        storedFrameReads &&
        std::any_of(visibleFrames.cbegin(), visibleFrames.cend(),
                    [&stored](const Rect &visible) { return visible.intersects(stored); });
    // On another display the note opens here this once; its stored frame keeps its place.
    if (onAnotherScreen) {
        pendingFullPictureSpawnFrames.insert(noteID, *onOverviewScreen);
        return;
    }
    m_store.updateNote(noteID,
                       [frame = *onOverviewScreen](NoteRecord &note) { note.frame = frame; });
}

// Expects a note without a window, which would otherwise count as an obstacle to itself. The
// overview's panel counts as one, so the note doesn't open underneath it.
void FullPictureHost::placeSpawnedNoteClearOfWindows(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    QList<Rect> obstacles;
    for (const QUuid &openID : m_windows.openWindowIDs()) {
        // Visibility alone is asked, not alpha: a note faded out but still mapped keeps its place
        // free, since it will come back there.
        if (const NoteWindow *open = m_windows.window(openID); open && open->isVisible())
            obstacles.append(open->frame());
    }
    if (m_fullPictureController)
        obstacles.append(m_fullPictureController->panelFrame());
    if (obstacles.isEmpty())
        return;
    std::optional<ScreenInfo> screen =
        m_fullPictureController ? m_fullPictureController->panelScreen() : std::nullopt;
    if (!screen)
        screen = m_windows.screens().screenUnderPointer();
    if (!screen)
        return;

    const auto pending = pendingFullPictureSpawnFrames.find(noteID);
    const bool spawnsElsewhere = pending != pendingFullPictureSpawnFrames.end();
    // A pending frame takes precedence over the stored one, which may belong to another display.
    const Rect start = spawnsElsewhere ? *pending : m_peers.frameOnVisibleScreen(record->frame);
    const Rect chosen =
        FullPictureSpawnPlacement::clearSpot(start, obstacles, screen->visibleFrame);
    // When the start is already clear nothing is written, even if the stored frame had to be
    // adjusted to reach that start.
    if (chosen == start)
        return;
    // The result goes back to where the start came from. Saving a pending frame to the store would
    // lose the note's place on its own display.
    if (spawnsElsewhere)
        *pending = chosen;
    else
        m_store.updateNote(noteID, [&chosen](NoteRecord &note) { note.frame = chosen; });
}

void FullPictureHost::orderFrontOnActiveSpace(NoteWindow &window)
{
    // Only a window left on another desktop is moved: one here or on every desktop just comes
    // forward.
    if (window.isOnActiveOrEverySpace())
        window.orderFrontRegardless();
    else
        window.bringToActiveSpace();
}
