/*
 * Gives the onboarding tour its view of the notes, the Spring and the full picture, and carries
 * out its steps on them. Questions about the stacks, and calls that end a tour change, go through
 * m_stack and do nothing while no stacks exist. Steps that need the stacks call stack(), which
 * makes them. Lending the Spring, preparing it, its mouseover and attaching the fan each have a
 * counterpart that ends them, so a caller that starts one must also end it.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/services/StackServices.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/NoteWindow.h"

QWidget *NoteWindowManager::tourNoteWindow(const QUuid &noteID) const
{
    // Null while the note has no window.
    return window(noteID);
}

double NoteWindowManager::tourNoteWindowAlpha(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    // A note without a window counts as fully transparent.
    return noteWindow ? noteWindow->alphaValue() : 0;
}

bool NoteWindowManager::tourNoteWindowIsOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isOnActiveOrEverySpace();
}

QList<QUuid> NoteWindowManager::openNotesByLastViewed()
{
    QList<NoteRecord> open = m_store.openNotes();
    // The sorting works on a local list, so the store's own order does not change.
    sortNotesByLastViewed(open);
    QList<QUuid> ids;
    for (const NoteRecord &note : std::as_const(open))
        ids.append(note.id);
    return ids;
}

std::optional<QUuid> NoteWindowManager::firstStoredNote() const
{
    // Calling first() on an empty list is not allowed, so an empty store is answered beforehand.
    if (m_store.notes().isEmpty())
        return std::nullopt;
    return m_store.notes().first().id;
}

bool NoteWindowManager::openTourNoteWindow(const QUuid &noteID)
{
    openNoteWindow(noteID, true, false, false);
    // What counts is that a window exists afterwards, not what the opening answered, so a window
    // that was already there gives true.
    return window(noteID) != nullptr;
}

void NoteWindowManager::bringTourNoteForward(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    // Nothing is opened here; a note without a window has to go through openTourNoteWindow first.
    if (!noteWindow)
        return;
    activateApplication();
    noteWindow->makeKeyAndOrderFront();
}

bool NoteWindowManager::noteIsBubble(const QUuid &noteID) const
{
    // The stacks are made on first use; asking about a bubble does not make them.
    return m_stack && m_stack->hasBubbleForNote(noteID);
}

void NoteWindowManager::expandTourNoteBubble(const QUuid &noteID)
{
    // A true answer from noteIsBubble also proves that m_stack is set, so it can be used directly.
    if (noteIsBubble(noteID))
        m_stack->expandNoteBubbleOutOfSpring(noteID);
    // Reached with or without a bubble: if no visible window has come out of the step above, the
    // note is opened the ordinary way.
    if (!window(noteID) || !window(noteID)->isVisible())
        openNoteWindow(noteID, true, false, false);
}

void NoteWindowManager::lendSpringToTour(const QUuid &noteID)
{
    stack().lendSpringToTour(noteID);
}

void NoteWindowManager::takeSpringBackFromTour()
{
    // Stacks not made yet hold nothing the tour borrowed.
    if (m_stack)
        m_stack->takeSpringBackFromTour();
}

void NoteWindowManager::prepareSpringForTour()
{
    stack().prepareSpringForTour();
}

void NoteWindowManager::collapseTourNoteToBubble(const QUuid &noteID)
{
    // A note that is a bubble already is left as it is, so a second call changes nothing.
    if (noteIsBubble(noteID))
        return;
    // The collapse is asked for only after an opening has been tried, so that there is a window to
    // collapse.
    if (!window(noteID))
        openNoteWindow(noteID, true, false, false);
    stack().collapseNoteToBubble(noteID);
}

void NoteWindowManager::dockTourNoteBubble(const QUuid &noteID, std::function<void()> done)
{
    stack().dockNoteBubbleForTour(noteID, std::move(done));
}

void NoteWindowManager::endSpringTourPreparation()
{
    // Stacks not made yet hold nothing the tour changed.
    if (m_stack)
        m_stack->endSpringTourPreparation();
}

bool NoteWindowManager::tourSpringExists() const
{
    // Stacks not made yet have no Spring, and asking does not make them.
    return m_stack && m_stack->springExists();
}

bool NoteWindowManager::prepareTourSpringMouseover(std::function<void()> ready)
{
    // Unlike the question above, this makes the stacks if needed; endTourSpringMouseover is its
    // counterpart.
    return stack().prepareSpringMouseoverForTour(std::move(ready));
}

std::optional<SpringTourAnchor>
NoteWindowManager::tourSpringAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const
{
    // With no stacks there is no Spring to point at, so the anchor is empty.
    return m_stack ? m_stack->springTourAnchor(near, rememberedHint) : std::nullopt;
}

void NoteWindowManager::endTourSpringMouseover(bool turnRevealOff)
{
    if (m_stack)
        m_stack->endSpringMouseoverForTour(turnRevealOff);
}

bool NoteWindowManager::attachTourFanToSpring()
{
    return stack().attachFanToSpringForTour();
}

void NoteWindowManager::detachTourFanFromSpring()
{
    if (m_stack)
        m_stack->detachFanFromSpringForTour();
}

// The Fan bubble pulses only while the Spring shows it unfolded.
void NoteWindowManager::setTourFanBubbleEmphasis(bool wanted)
{
    FanBubblePanel *fan = fanBubblePanel();
    if (!fan)
        return;
    // Wanting the pulse is not enough: a hidden fan, stacks not made yet or a folded fan make this
    // false, which also stops a pulse that is already on.
    const bool on = wanted && fan->isVisible() && m_stack && m_stack->springShowsFanUnfolded();
    // Only a change is passed on, so repeated calls with the same outcome leave a running pulse
    // alone.
    if (fan->bubbleView().isTourEmphasized() != on)
        fan->bubbleView().setTourEmphasis(on, AccessibilitySettings::reduceMotion());
}

bool NoteWindowManager::hasContextPopover(const QUuid &noteID) const
{
    // A popover that exists but is hidden counts here too, while tourContextPopoverFrame wants a
    // visible one. A note missing from the map gives null.
    return contextPopovers.value(noteID) != nullptr;
}

std::optional<Rect> NoteWindowManager::tourContextPopoverFrame(const QUuid &noteID) const
{
    const ContextMenuPanel *popover = contextPopovers.value(noteID);
    if (!popover || !popover->isVisible())
        return std::nullopt;
    // Callers get the frame as ScreenSpace converts it, not in Qt's own coordinates.
    return ScreenSpace::fromQt(QRectF(popover->frameGeometry()));
}

void NoteWindowManager::closeTourContextPopover(const QUuid &noteID, std::function<void()> then)
{
    closeContextPopover(noteID, true, true, then);
}

bool NoteWindowManager::peekHideIsPending(const QUuid &noteID) const
{
    // Asking does not make the peeks; without them no hide can be pending.
    const PeekServices *peeks = peekShortcut().peekIfMade();
    return peeks && peeks->hasPendingLooseHide(noteID);
}

void NoteWindowManager::peekTourNote(const QUuid &noteID)
{
    if (PeekServices *peeks = peekShortcut().peek())
        peeks->peekNote(noteID, true);
}

std::optional<Rect> NoteWindowManager::tourFullPictureFrame() const
{
    // The controller can outlast the showing, so both are checked. tourFullPicturePanelFrame
    // leaves out the second check and also answers while the panel is not shown.
    if (!m_fullPictureController || !isFullPictureShown())
        return std::nullopt;
    return m_fullPictureController->panelFrame();
}

std::optional<Rect> NoteWindowManager::tourFullPicturePanelFrame() const
{
    if (!m_fullPictureController)
        return std::nullopt;
    return m_fullPictureController->panelFrame();
}

void NoteWindowManager::observeTourFullPictureFrame(std::function<void()> moved)
{
    // Nothing is remembered for later: without a controller the caller has to ask again once there
    // is one.
    if (!m_fullPictureController)
        return;
    // An empty callback clears the observer. It must not be wrapped like a set one, because the
    // lambda would then call an empty function, which throws. The new frame itself is not passed
    // on; the caller reads it with the methods above.
    m_fullPictureController->setPanelFrameObserver(
        moved ? std::function<void(const Rect &)>([moved](const Rect &) { moved(); })
              : std::function<void(const Rect &)>());
}

void NoteWindowManager::makeTourFullPictureKey()
{
    if (m_fullPictureController && isFullPictureShown())
        m_fullPictureController->makePanelKeyIfIdle();
}

void NoteWindowManager::requestTourFanLayout()
{
    if (m_fullPictureController)
        m_fullPictureController->requestTourFanLayout();
}

bool NoteWindowManager::hideTourFullPicture(double seconds, std::function<void()> done)
{
    // Playback stops before the hiding is asked for, whatever hideFullPicture then answers.
    stopAttachmentAudioPlayback();
    return hideFullPicture(seconds, std::move(done));
}

void NoteWindowManager::openTrayMenu()
{
    // The shell may have lent no menu; the call then does nothing.
    if (m_shell.openMenu)
        m_shell.openMenu();
}

void NoteWindowManager::openTourPreferences(std::optional<PrefsTab> tab)
{
    // The tab is set before the window is asked for, so the request is already waiting when the
    // preferences open.
    if (tab)
        setPendingPreferencesTab(*tab);
    if (openPreferencesAction)
        openPreferencesAction();
}

void NoteWindowManager::closeTrayMenu()
{
    if (m_shell.closeMenu)
        m_shell.closeMenu();
}

bool NoteWindowManager::springEnabled() const
{
    return m_store.preferences().springEnabled;
}

bool NoteWindowManager::chromeBadgesOnLeft() const
{
    return m_store.preferences().chromeBadgesOnLeft;
}

void NoteWindowManager::markOnboardingSeen()
{
    assignPreference(m_store, &AppPreferences::hasSeenOnboarding, true);
}

bool NoteWindowManager::tourTakesInsertAction(const QUuid &noteID)
{
    return onboardingTour().handleInsertAction(noteID);
}

void NoteWindowManager::insertGridMoved(const QUuid &noteID, double midYFromTop)
{
    // The distance runs down from the popover's top edge, not from the screen or the note window.
    onboardingTour().reportInsertGridMidYFromPopoverTop(noteID, midYFromTop);
}
