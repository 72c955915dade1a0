/*
 * Answers stack code's requests by passing them on: to a room of the window registry, to m_peers,
 * or to the store, defaults and scheduler held here. Rooms are fetched at each call, so no state
 * of theirs is copied into this class. A few methods do more than forward: they record frames,
 * recolour a note, work out an expanded frame, test for plain view or look up a note by the
 * pointer's screen. Several return references, and writing through those changes the shared state.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "model/arrange/NoteRecolourPlan.h"
#include "model/fan/FanBubbleColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/ScreenLayout.h"
#include "store/NoteStore.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NewNotes.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/NoteFrames.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/ShownTitleRail.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

// The answers the store, the clock and the preferences give, and those the windows' other
// features still own.

QList<QUuid> NoteWindowsForStacks::visibleNoteIDsOnScreen(const ScreenInfo &screen) const
{
    return m_windows.room<ScreenArrangement>().visibleNoteIDsOnScreen(screen);
}

QSet<QUuid> &NoteWindowsForStacks::userHiddenStacks()
{
    // This is the shared set itself, so an insert or remove here is seen by its other users.
    return m_peers.userHiddenStacks();
}

QSet<QUuid> &NoteWindowsForStacks::userHiddenNotes()
{
    return m_peers.userHiddenNotes();
}

QSet<QUuid> &NoteWindowsForStacks::userHiddenBubbleNotes()
{
    // Notes hidden as bubbles have a set of their own in LaunchVisibility, apart from the two sets
    // that come from m_peers.
    return m_windows.room<LaunchVisibility>().userHiddenBubbleNoteIDs;
}

UserDefaults &NoteWindowsForStacks::userDefaults() const
{
    return m_defaults;
}

void NoteWindowsForStacks::updateFanBubble(bool force)
{
    m_windows.room<FanBubbleHost>().updateFanBubble(force);
}

void NoteWindowsForStacks::trackFanBubbleDisplayHome(FanBubblePanel &panel)
{
    m_windows.room<FanBubbleHost>().trackFanBubbleDisplayHome(panel);
}

bool NoteWindowsForStacks::toggleReminderPanel(const QUuid &noteID)
{
    return m_windows.room<NoteReminders>().requestReminderPanel(noteID);
}

void NoteWindowsForStacks::tellFullPictureSpringEnabled(bool enabled)
{
    m_windows.room<FullPictureHost>().tellFullPictureSpringEnabled(enabled);
}

void NoteWindowsForStacks::storeFanBubbleOrigin(Point origin)
{
    m_windows.room<FanBubbleHost>().storeFanBubbleOrigin(origin);
}

NoteStore &NoteWindowsForStacks::store() const
{
    // The store comes back writable even from this const method, so holding a const service does
    // not keep a caller from changing notes.
    return m_store;
}

void NoteWindowsForStacks::stopAttachmentAudioPlayback()
{
    m_peers.stopAttachmentAudioPlayback();
}

std::optional<ShownTitleRail> NoteWindowsForStacks::shownTitleRail() const
{
    return m_peers.shownTitleRail();
}

void NoteWindowsForStacks::setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID)
{
    // Kept in ObservedNoteState, where radioSuppressedForCloseNoteID reads it back; nullopt stands
    // for no note.
    m_windows.room<ObservedNoteState>().setRadioSuppressedForCloseNoteID(noteID);
}

void NoteWindowsForStacks::setFanBubbleHeldByCollapse(bool held)
{
    // The flag lives in FanBubbleHost and is read back by fanBubbleHeldByCollapse. Whoever sets it
    // to true must also set it to false, as nothing here resets it.
    m_windows.room<FanBubbleHost>().setFanBubbleHeldByCollapse(held);
}

void NoteWindowsForStacks::setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID)
{
    // A separate value from the one for closing: setting either leaves the other as it was in this
    // class's calls.
    m_windows.room<ObservedNoteState>().setDropGlowSuppressedRadioNoteID(noteID);
}

void NoteWindowsForStacks::scheduleUserBoundarySync()
{
    // Goes by way of m_peers, while closeNoteNow calls the shell's hook for the same purpose
    // directly.
    m_peers.scheduleUserBoundarySync();
}

Scheduler &NoteWindowsForStacks::scheduler() const
{
    return m_scheduler;
}

void NoteWindowsForStacks::scheduleLiveEditorBudgetEnforcement(double seconds)
{
    m_windows.room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(seconds);
}

void NoteWindowsForStacks::recordOpenedNoteGeometry(const QUuid &noteID, const Rect &frame)
{
    // This goes to DisplayRecovery and is a different record from the frames that
    // recordNoteWindowFrames hands to NoteFrames.
    m_windows.room<DisplayRecovery>().recordOpenedNoteGeometry(noteID, frame);
}

void NoteWindowsForStacks::recordNoteWindowFrames(const QList<QUuid> &noteIDs)
{
    // Notes without a window are skipped. Of three IDs where one has no window, two frames are
    // noted and a single flush follows; if none has a window, there is no flush at all.
    bool recorded = false;
    for (const QUuid &noteID : noteIDs) {
        if (const NoteWindow *noteWindow = m_windows.window(noteID)) {
            // The frame is read from the live window, so callers should move the windows before
            // they call this.
            m_windows.room<NoteFrames>().noteWindowFrameDidChange(noteID, noteWindow->frame());
            recorded = true;
        }
    }
    // Not held back by the debounce: a quit writes the records right after.
    if (recorded)
        m_windows.room<NoteFrames>().flushPendingFrames();
}

void NoteWindowsForStacks::recordLastViewed(const QUuid &noteID)
{
    m_peers.recordLastViewed(noteID);
}

void NoteWindowsForStacks::recordBreadcrumb(const QString &event)
{
    m_windows.recordBreadcrumb(event);
}

void NoteWindowsForStacks::recolourNote(const QUuid &noteID,
                                        const NoteRecolourPlan::NoteRecolour &recolour)
{
    // A preset colour wins: if both fields are set, the custom hex is ignored.
    if (recolour.color) {
        m_windows.room<NoteFormatting>().setNoteColor(noteID, *recolour.color);
        return;
    }
    // With neither field set the note keeps its paper and nothing is written.
    if (!recolour.customColorHex)
        return;
    // The colour panel follows this note no longer once something else sets its paper.
    m_windows.room<NoteFormatting>().releaseColorPanel(
        {NoteFormatting::ColorPanelTarget::Kind::NoteBackground, noteID});
    const QString hex = *recolour.customColorHex;
    // The lambda borrows the local hex by reference, so it must run before this method returns.
    m_store.updateNote(noteID, false, [&hex](NoteRecord &record) { record.customColorHex = hex; });
}

std::optional<QUuid> NoteWindowsForStacks::radioSuppressedForCloseNoteID() const
{
    return m_windows.room<ObservedNoteState>().radioSuppressedForCloseNoteID();
}

void NoteWindowsForStacks::presentNoteLimitPrompt(std::function<void()> retry)
{
    // The retry is moved into NewNotes, which from then on decides whether and when it runs.
    m_windows.room<NewNotes>().presentNoteLimitPrompt(std::move(retry));
}

void NoteWindowsForStacks::postAlert(const AlertRequest &alert)
{
    m_windows.postAlert(alert);
}

void NoteWindowsForStacks::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn)
{
    m_windows.openNoteRestoringStack(noteID, activate, fadeIn);
}

void NoteWindowsForStacks::openNoteContextPopover(const QUuid &noteID, QWidget *anchorView)
{
    // Hands over the anchor view as a bare pointer, without taking ownership of it here.
    m_windows.room<NoteContextPopovers>().presentContextPopoverFromView(noteID, anchorView);
}

void NoteWindowsForStacks::openLibrary()
{
    m_peers.openLibrary();
}

void NoteWindowsForStacks::openFanPreferences()
{
    m_peers.openFanPreferences();
}

QList<QUuid> NoteWindowsForStacks::noteWindowIDs() const
{
    return m_peers.noteWindowIDs();
}

std::optional<Rect> NoteWindowsForStacks::noteWindowFrame(const QUuid &noteID) const
{
    return m_peers.noteWindowFrame(noteID);
}

// The expanded height comes from the frame waiting to be stored or the note's record, as the
// window's own expansion takes it; with neither usable the band keeps at least the smallest
// note height.
Rect NoteWindowsForStacks::noteExpandedFrame(const QUuid &noteID, const Rect &frame) const
{
    // The collapsed set decides, not the height of the frame: a note that is not in it gets its
    // frame back unchanged.
    if (!m_windows.room<ObservedNoteState>().collapsedNoteIDs.contains(noteID))
        return frame;
    return m_windows.room<NoteFrames>().expandedFrameForCollapsedNote(noteID, frame, frame);
}

void NoteWindowsForStacks::noteDidShow(const QUuid &noteID)
{
    m_peers.noteDidShow(noteID);
}

std::optional<QUuid> NoteWindowsForStacks::noteBeingDragged() const
{
    return m_windows.room<ObservedNoteState>().draggingNoteID();
}

std::optional<QUuid> NoteWindowsForStacks::mostRecentNoteUnderPointer()
{
    // With the pointer on no screen the lookup still runs, with an empty name.
    const std::optional<ScreenInfo> screen = m_windows.screens().screenUnderPointer();
    return m_windows.room<LastViewedNote>().lastViewedNoteOnScreen(screen ? screen->name
                                                                          : QString());
}

bool NoteWindowsForStacks::makeHiddenNoteWindow(const QUuid &noteID)
{
    return m_peers.makeHiddenNoteWindow(noteID);
}

void NoteWindowsForStacks::layoutFanBubble()
{
    m_windows.room<FanBubbleHost>().layoutFanBubble();
}

std::optional<QUuid> NoteWindowsForStacks::lastViewedNoteOrNewUnderPointer()
{
    // Off every screen the name of a default ScreenInfo is used. The choice of note is left to
    // noteForPeekOnScreen, so the answer can differ from mostRecentNoteUnderPointer.
    return m_windows.room<LastViewedNote>().noteForPeekOnScreen(
        m_windows.screens().screenUnderPointer().value_or(ScreenInfo()).name);
}

bool NoteWindowsForStacks::isTourTargetNote(const QUuid &noteID) const
{
    return m_windows.room<NotesForTour>().isTourTargetNote(noteID);
}

bool NoteWindowsForStacks::isOnboardingTourActive() const
{
    return m_windows.onboardingTour().isActive();
}

bool NoteWindowsForStacks::isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const
{
    return m_windows.room<ScreenArrangement>().isNoteWindowShownOnActiveDesktop(noteID);
}

bool NoteWindowsForStacks::isNoteWindowInPlainView(const QUuid &noteID) const
{
    // Stricter than isNoteWindowShowing, which asks for visibility and an alpha above 0. Here the
    // window must also be on the active desktop, not minimised, and above the minimum alpha; a
    // window at exactly that minimum fails.
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && noteWindow->isVisible() && !noteWindow->isMinimized() &&
           noteWindow->alphaValue() > NoteVisibility::minimumVisibleAlpha &&
           noteWindow->isOnActiveSpace();
}

bool NoteWindowsForStacks::isNoteUnlocked(const QUuid &noteID) const
{
    return m_windows.isNoteUnlocked(noteID);
}

bool NoteWindowsForStacks::isNoteContextPopoverShown(const QUuid &noteID) const
{
    const ContextMenuPanel *popover = m_windows.contextPopover(noteID);
    // A popover can exist while hidden, so having one is not enough.
    return popover && popover->isVisible();
}

bool NoteWindowsForStacks::isFullPictureOpen() const
{
    return m_windows.room<FullPicturePresence>().isFullPictureShown();
}

void NoteWindowsForStacks::hideNoteTitleRail(const QUuid &noteID)
{
    m_peers.hideNoteTitleRail(noteID);
}

void NoteWindowsForStacks::hideFullPictureThen(std::function<void()> completion)
{
    // Takes no duration and returns nothing, unlike hideFullPicture, which takes one and hands
    // back a bool. The completion is moved on in both.
    m_windows.room<FullPictureHost>().hideFullPictureThen(std::move(completion));
}

bool NoteWindowsForStacks::hideFullPicture(double seconds, std::function<void()> completion)
{
    return m_windows.room<FullPictureHost>().hideFullPicture(seconds, std::move(completion));
}

bool NoteWindowsForStacks::framePersistenceSuppressed()
{
    // True means that frames should not be stored for now. It is only an answer:
    // recordNoteWindowFrames does not ask it.
    return m_windows.room<DisplayRecovery>().shouldSuppressFramePersistence();
}

Rect NoteWindowsForStacks::frameOnVisibleScreen(const Rect &frame) const
{
    return m_peers.frameOnVisibleScreen(frame);
}

FanBubblePanel *NoteWindowsForStacks::fanBubblePanel() const
{
    return m_peers.fanBubblePanel();
}

bool NoteWindowsForStacks::fanBubbleHeldByCollapse() const
{
    return m_windows.room<FanBubbleHost>().fanBubbleHeldByCollapse();
}

FanBubbleColor NoteWindowsForStacks::fanBubbleColor()
{
    return m_windows.room<FanBubbleHost>().fanBubbleColor();
}

QWidget *NoteWindowsForStacks::ensureNoteWindow(const QUuid &noteID)
{
    // Handed out as a plain QWidget; setWindowAlpha casts such a widget back when it needs the
    // note window's own alpha.
    return m_peers.ensureNoteWindow(noteID);
}

void NoteWindowsForStacks::endNoteFloatingObjectEditing(const QUuid &noteID)
{
    m_windows.finishFloatingObjectEdits(noteID, true, false);
}

void NoteWindowsForStacks::dropPendingGlueState(const QUuid &noteID)
{
    // Drops the pending entry alone and leaves the popover open if it is.
    m_windows.room<NoteContextPopovers>().pendingGlueState.remove(noteID);
}

std::optional<QUuid> NoteWindowsForStacks::dropGlowSuppressedRadioNoteID() const
{
    return m_windows.room<ObservedNoteState>().dropGlowSuppressedRadioNoteID();
}

bool NoteWindowsForStacks::deleteNoteOnClose(const QUuid &noteID)
{
    // The note itself is deleted, not just its window closed, and the caller gets the deletion's
    // own result.
    return m_windows.room<NoteDeletion>().deleteNote(noteID);
}

bool NoteWindowsForStacks::commitPendingEdits(const QUuid &noteID)
{
    // Not the same call as flushEditorContent, which the close steps use, though both belong to
    // NoteFlush.
    return m_windows.room<NoteFlush>().commitPendingEdits(noteID);
}

void NoteWindowsForStacks::closeEveryContextPopover(bool evenHeldOpen)
{
    m_peers.closeEveryContextPopover(evenHeldOpen);
}

bool NoteWindowsForStacks::canOpenPreferences() const
{
    return m_windows.canOpenPreferences();
}

void NoteWindowsForStacks::cancelHiddenWindowPark(const QUuid &noteID)
{
    // Calls off the park by its own method; readyNoteWindowToShow uses cancelHiddenNoteWork of the
    // same room.
    m_windows.room<HiddenNoteWork>().cancelHiddenWindowPark(noteID);
}

void NoteWindowsForStacks::bumpStateRevision(const QList<QUuid> &noteIDs)
{
    m_peers.bumpStateRevision(noteIDs);
}

std::optional<ScreenInfo> NoteWindowsForStacks::arrangeTargetScreen() const
{
    // Can be nullopt, so a caller needs a plan for having no target screen.
    return m_windows.room<ScreenArrangement>().arrangeTargetScreen();
}

bool NoteWindowsForStacks::appWasAlreadyActive() const
{
    return m_peekShortcut.appWasAlreadyActive();
}

void NoteWindowsForStacks::applyWindowLevel(const QUuid &noteID)
{
    m_windows.room<NoteWindowLevels>().applyWindowLevel(noteID);
}

void NoteWindowsForStacks::applyDefaultNewNoteContent(const QUuid &noteID)
{
    m_windows.room<NewNotes>().applyDefaultNewNoteContent(noteID);
}

void NoteWindowsForStacks::announce(const QString &text, const QWidget *element)
{
    m_peers.announce(text, element);
}

QPoint NoteWindowsForStacks::alertAnchor() const
{
    return m_windows.alertAnchor();
}

void NoteWindowsForStacks::adoptPeek(std::unique_ptr<PeekServices> peek)
{
    // Ownership passes to m_peekShortcut; the caller has to move its pointer in and is left with
    // an empty one.
    m_peekShortcut.adoptPeek(std::move(peek));
}

void NoteWindowsForStacks::activateApplication()
{
    m_windows.activateApplication();
}
