#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/fullpicture/FullPictureHost.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NewNotes.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"

// The answers the store, the clock and the preferences give, and those the windows' other
// features still own.

QList<QUuid> NoteWindowsForStacks::visibleNoteIDsOnScreen(const ScreenInfo &screen) const
{
    return m_windows.screenArrangement().visibleNoteIDsOnScreen(screen);
}

QSet<QUuid> &NoteWindowsForStacks::userHiddenStacks()
{
    return m_peers.userHiddenStacks();
}

QSet<QUuid> &NoteWindowsForStacks::userHiddenNotes()
{
    return m_peers.userHiddenNotes();
}

QSet<QUuid> &NoteWindowsForStacks::userHiddenBubbleNotes()
{
    return m_peers.userHiddenBubbleNotes();
}

UserDefaults &NoteWindowsForStacks::userDefaults() const
{
    return m_defaults;
}

void NoteWindowsForStacks::updateFanBubble(bool force)
{
    m_peers.updateFanBubble(force);
}

void NoteWindowsForStacks::trackFanBubbleDisplayHome(FanBubblePanel &panel)
{
    m_peers.trackFanBubbleDisplayHome(panel);
}

bool NoteWindowsForStacks::toggleReminderPanel(const QUuid &noteID)
{
    return m_peers.toggleReminderPanel(noteID);
}

void NoteWindowsForStacks::tellFullPictureSpringEnabled(bool enabled)
{
    m_windows.fullPictureHost().tellFullPictureSpringEnabled(enabled);
}

void NoteWindowsForStacks::storeFanBubbleOrigin(Point origin)
{
    m_peers.storeFanBubbleOrigin(origin);
}

NoteStore &NoteWindowsForStacks::store() const
{
    return m_store;
}

void NoteWindowsForStacks::stopAttachmentAudioPlayback()
{
    m_peers.stopAttachmentAudioPlayback();
}

std::optional<StackWindowServices::ShownTitleRail> NoteWindowsForStacks::shownTitleRail() const
{
    return m_peers.shownTitleRail();
}

void NoteWindowsForStacks::setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID)
{
    m_windows.observedNoteState().setRadioSuppressedForCloseNoteID(noteID);
}

void NoteWindowsForStacks::setFanBubbleHeldByCollapse(bool held)
{
    m_peers.setFanBubbleHeldByCollapse(held);
}

void NoteWindowsForStacks::setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID)
{
    m_windows.observedNoteState().setDropGlowSuppressedRadioNoteID(noteID);
}

void NoteWindowsForStacks::scheduleUserBoundarySync()
{
    m_peers.scheduleUserBoundarySync();
}

Scheduler &NoteWindowsForStacks::scheduler() const
{
    return m_scheduler;
}

void NoteWindowsForStacks::scheduleLiveEditorBudgetEnforcement(double seconds)
{
    m_windows.liveEditorBudget().scheduleLiveEditorBudgetEnforcement(seconds);
}

void NoteWindowsForStacks::recordOpenedNoteGeometry(const QUuid &noteID, const Rect &frame)
{
    m_windows.displayRecovery().recordOpenedNoteGeometry(noteID, frame);
}

void NoteWindowsForStacks::recordNoteWindowFrames(const QList<QUuid> &noteIDs)
{
    m_peers.recordNoteWindowFrames(noteIDs);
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
    m_peers.recolourNote(noteID, recolour);
}

std::optional<QUuid> NoteWindowsForStacks::radioSuppressedForCloseNoteID() const
{
    return m_windows.observedNoteState().radioSuppressedForCloseNoteID();
}

void NoteWindowsForStacks::presentNoteLimitPrompt(std::function<void()> retry)
{
    m_windows.newNotes().presentNoteLimitPrompt(std::move(retry));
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
    m_peers.openNoteContextPopover(noteID, anchorView);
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

Rect NoteWindowsForStacks::noteExpandedFrame(const QUuid &noteID, const Rect &frame) const
{
    return m_peers.noteExpandedFrame(noteID, frame);
}

void NoteWindowsForStacks::noteDidShow(const QUuid &noteID)
{
    m_peers.noteDidShow(noteID);
}

std::optional<QUuid> NoteWindowsForStacks::noteBeingDragged() const
{
    return m_windows.observedNoteState().draggingNoteID();
}

std::optional<QUuid> NoteWindowsForStacks::mostRecentNoteUnderPointer()
{
    return m_peers.mostRecentNoteUnderPointer();
}

bool NoteWindowsForStacks::makeHiddenNoteWindow(const QUuid &noteID)
{
    return m_peers.makeHiddenNoteWindow(noteID);
}

void NoteWindowsForStacks::layoutFanBubble()
{
    m_peers.layoutFanBubble();
}

std::optional<QUuid> NoteWindowsForStacks::lastViewedNoteOrNewUnderPointer()
{
    return m_peers.lastViewedNoteOrNewUnderPointer();
}

bool NoteWindowsForStacks::isTourTargetNote(const QUuid &noteID) const
{
    return m_peers.isTourTargetNote(noteID);
}

bool NoteWindowsForStacks::isOnboardingTourActive() const
{
    return m_peers.isOnboardingTourActive();
}

bool NoteWindowsForStacks::isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const
{
    return m_windows.screenArrangement().isNoteWindowShownOnActiveDesktop(noteID);
}

bool NoteWindowsForStacks::isNoteWindowInPlainView(const QUuid &noteID) const
{
    return m_peers.isNoteWindowInPlainView(noteID);
}

bool NoteWindowsForStacks::isNoteUnlocked(const QUuid &noteID) const
{
    return m_windows.isNoteUnlocked(noteID);
}

bool NoteWindowsForStacks::isNoteContextPopoverShown(const QUuid &noteID) const
{
    return m_peers.isNoteContextPopoverShown(noteID);
}

bool NoteWindowsForStacks::isFullPictureOpen() const
{
    return m_windows.fullPicturePresence().isFullPictureShown();
}

void NoteWindowsForStacks::hideNoteTitleRail(const QUuid &noteID)
{
    m_peers.hideNoteTitleRail(noteID);
}

void NoteWindowsForStacks::hideFullPictureThen(std::function<void()> completion)
{
    m_windows.fullPictureHost().hideFullPictureThen(std::move(completion));
}

bool NoteWindowsForStacks::hideFullPicture(double seconds, std::function<void()> completion)
{
    return m_windows.fullPictureHost().hideFullPicture(seconds, std::move(completion));
}

bool NoteWindowsForStacks::framePersistenceSuppressed()
{
    return m_windows.displayRecovery().shouldSuppressFramePersistence();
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
    return m_peers.fanBubbleHeldByCollapse();
}

FanBubbleColor NoteWindowsForStacks::fanBubbleColor()
{
    return m_peers.fanBubbleColor();
}

QWidget *NoteWindowsForStacks::ensureNoteWindow(const QUuid &noteID)
{
    return m_peers.ensureNoteWindow(noteID);
}

void NoteWindowsForStacks::endNoteFloatingObjectEditing(const QUuid &noteID)
{
    m_peers.endNoteFloatingObjectEditing(noteID);
}

void NoteWindowsForStacks::dropPendingGlueState(const QUuid &noteID)
{
    m_peers.dropPendingGlueState(noteID);
}

std::optional<QUuid> NoteWindowsForStacks::dropGlowSuppressedRadioNoteID() const
{
    return m_windows.observedNoteState().dropGlowSuppressedRadioNoteID();
}

bool NoteWindowsForStacks::deleteNoteOnClose(const QUuid &noteID)
{
    return m_peers.deleteNoteOnClose(noteID);
}

bool NoteWindowsForStacks::commitPendingEdits(const QUuid &noteID)
{
    return m_windows.noteFlush().commitPendingEdits(noteID);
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
    m_windows.hiddenNoteWork().cancelHiddenWindowPark(noteID);
}

void NoteWindowsForStacks::bumpStateRevision(const QList<QUuid> &noteIDs)
{
    m_peers.bumpStateRevision(noteIDs);
}

std::optional<ScreenInfo> NoteWindowsForStacks::arrangeTargetScreen() const
{
    return m_windows.screenArrangement().arrangeTargetScreen();
}

bool NoteWindowsForStacks::appWasAlreadyActive() const
{
    return m_peekShortcut.appWasAlreadyActive();
}

void NoteWindowsForStacks::applyWindowLevel(const QUuid &noteID)
{
    m_windows.noteWindowLevels().applyWindowLevel(noteID);
}

void NoteWindowsForStacks::applyDefaultNewNoteContent(const QUuid &noteID)
{
    m_windows.newNotes().applyDefaultNewNoteContent(noteID);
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
    m_peekShortcut.adoptPeek(std::move(peek));
}

void NoteWindowsForStacks::activateApplication()
{
    m_windows.activateApplication();
}
