/*
 * Answers the onboarding tour's questions and requests by passing them to the window registry, its
 * rooms, the Spring and the note store. It keeps no state of its own here: each answer is looked
 * up at the moment of the call. Queries and clean-up calls use the accessors that return null when
 * the Spring or the peek has not been made, while calls that need the Spring to do something
 * create it.
 */
#include "windows/services/onboarding/NotesForTour.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/jots/JotRouting.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/services/SpringServices.h"
#include "windows/services/SpringTourAnchor.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/NoteWindow.h"

NotesForTour::NotesForTour(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell)
{}

Scheduler &NotesForTour::scheduler() const
{
    return m_scheduler;
}

QWidget *NotesForTour::tourNoteWindow(const QUuid &noteID) const
{
    return m_windows.window(noteID);
}

// A note without a window reports 0, the same as a window that is fully transparent, so callers
// need no separate case for it.
double NotesForTour::tourNoteWindowAlpha(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow ? noteWindow->alphaValue() : 0;
}

bool NotesForTour::tourNoteWindowIsOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && noteWindow->isOnActiveOrEverySpace();
}

// The room sorts the list in place, so it works on a local copy of the open notes and leaves the
// store's order untouched.
QList<QUuid> NotesForTour::openNotesByLastViewed()
{
    QList<NoteRecord> open = m_store.openNotes();
    m_windows.room<JotRouting>().sortNotesByLastViewed(open);
    QList<QUuid> ids;
    for (const NoteRecord &note : std::as_const(open))
        ids.append(note.id);
    return ids;
}

// First in the store's own order, which need not be the note viewed last.
std::optional<QUuid> NotesForTour::firstStoredNote() const
{
    if (m_store.notes().isEmpty())
        return std::nullopt;
    return m_store.notes().first().id;
}

bool NotesForTour::openTourNoteWindow(const QUuid &noteID)
{
    m_windows.openNoteWindow(noteID, true, false, false);
    // Looks the window up again instead of trusting the request, so the result tells whether a
    // window exists now, not whether this call made it.
    return m_windows.window(noteID) != nullptr;
}

void NotesForTour::bringTourNoteForward(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // The program is activated before the window is made key, as keyboard focus in a program that
    // is not in front would not reach the note.
    m_windows.activateApplication();
    noteWindow->makeKeyAndOrderFront();
}

bool NotesForTour::noteIsBubble(const QUuid &noteID) const
{
    // The stacks are made on first use; asking about a bubble does not make them.
    const SpringServices *spring = m_windows.springServicesIfMade();
    return spring && spring->hasBubbleForNote(noteID);
}

// Two steps: a bubble is first expanded out of the Spring, then visibility is checked afresh. A
// note that was no bubble, or whose expansion left no visible window, is opened the ordinary way,
// so both routes aim at a window on screen.
void NotesForTour::expandTourNoteBubble(const QUuid &noteID)
{
    if (noteIsBubble(noteID))
        m_windows.springServices().expandNoteBubbleOutOfSpring(noteID);
    if (!m_windows.window(noteID) || !m_windows.window(noteID)->isVisible())
        m_windows.openNoteWindow(noteID, true, false, false);
}

void NotesForTour::lendSpringToTour(const QUuid &noteID)
{
    m_windows.springServices().lendSpringToTour(noteID);
}

void NotesForTour::takeSpringBackFromTour()
{
    // Stacks not made yet hold nothing the tour borrowed.
    if (SpringServices *spring = m_windows.springServicesIfMade())
        spring->takeSpringBackFromTour();
}

void NotesForTour::prepareSpringForTour()
{
    m_windows.springServices().prepareSpringForTour();
}

void NotesForTour::collapseTourNoteToBubble(const QUuid &noteID)
{
    if (noteIsBubble(noteID))
        return;
    // The collapse is asked for only once a window has been requested, so a closed note can become
    // a bubble too. A note that is already one returned above.
    if (!m_windows.window(noteID))
        m_windows.openNoteWindow(noteID, true, false, false);
    m_windows.springServices().collapseNoteToBubble(noteID);
}

void NotesForTour::dockTourNoteBubble(const QUuid &noteID, std::function<void()> done)
{
    m_windows.springServices().dockNoteBubbleForTour(noteID, std::move(done));
}

void NotesForTour::endSpringTourPreparation()
{
    // Stacks not made yet hold nothing the tour changed.
    if (SpringServices *spring = m_windows.springServicesIfMade())
        spring->endSpringTourPreparation();
}

bool NotesForTour::tourSpringExists() const
{
    const SpringServices *spring = m_windows.springServicesIfMade();
    return spring && spring->springExists();
}

bool NotesForTour::prepareTourSpringMouseover(std::function<void()> ready)
{
    return m_windows.springServices().prepareSpringMouseoverForTour(std::move(ready));
}

// Without a Spring there is no anchor, and asking for one does not bring a Spring into being.
std::optional<SpringTourAnchor>
NotesForTour::tourSpringAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const
{
    const SpringServices *spring = m_windows.springServicesIfMade();
    return spring ? spring->springTourAnchor(near, rememberedHint) : std::nullopt;
}

void NotesForTour::endTourSpringMouseover(bool turnRevealOff)
{
    // With no Spring made there is no mouseover to end, and the flag has nothing to act on.
    if (SpringServices *spring = m_windows.springServicesIfMade())
        spring->endSpringMouseoverForTour(turnRevealOff);
}

bool NotesForTour::attachTourFanToSpring()
{
    return m_windows.springServices().attachFanToSpringForTour();
}

void NotesForTour::detachTourFanFromSpring()
{
    if (SpringServices *spring = m_windows.springServicesIfMade())
        spring->detachFanFromSpringForTour();
}

// The Fan bubble pulses only while the Spring shows it unfolded.
void NotesForTour::setTourFanBubbleEmphasis(bool wanted)
{
    FanBubblePanel *fan = m_windows.room<FanBubbleHost>().fanBubblePanel();
    if (!fan)
        return;
    const SpringServices *spring = m_windows.springServicesIfMade();
    const bool on = wanted && fan->isVisible() && spring && spring->springShowsFanUnfolded();
    // The view is told only when the state changes, so repeated calls with the same answer do not
    // start the emphasis again. Asking for emphasis while the fan is hidden or folded counts as
    // off, and switches off one that is running.
    if (fan->bubbleView().isTourEmphasized() != on)
        fan->bubbleView().setTourEmphasis(on, AccessibilitySettings::reduceMotion());
}

bool NotesForTour::hasContextPopover(const QUuid &noteID) const
{
    return m_windows.contextPopover(noteID) != nullptr;
}

std::optional<Rect> NotesForTour::tourContextPopoverFrame(const QUuid &noteID) const
{
    const ContextMenuPanel *popover = m_windows.contextPopover(noteID);
    // A popover can exist while hidden. It then has no frame to point at, although
    // hasContextPopover still answers true for it.
    if (!popover || !popover->isVisible())
        return std::nullopt;
    return ScreenSpace::fromQt(QRectF(popover->frameGeometry()));
}

void NotesForTour::closeTourContextPopover(const QUuid &noteID, std::function<void()> then)
{
    m_windows.closeContextPopover(noteID, true, true, then);
}

bool NotesForTour::peekHideIsPending(const QUuid &noteID) const
{
    // Uses the accessor that does not create the peek: one that was never made cannot have a hide
    // pending.
    const PeekServices *peeks = m_windows.room<PeekShortcut>().peekIfMade();
    return peeks && peeks->hasPendingLooseHide(noteID);
}

void NotesForTour::peekTourNote(const QUuid &noteID)
{
    if (PeekServices *peeks = m_windows.room<PeekShortcut>().peek())
        peeks->peekNote(noteID, true);
}

bool NotesForTour::tourFullPictureIsOpen() const
{
    return m_windows.room<FullPicturePresence>().isFullPictureShown();
}

std::optional<Rect> NotesForTour::tourFullPictureFrame() const
{
    const FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    // Needs the overview both to exist and to be shown. The panel variant below drops the second
    // condition and answers for any existing controller.
    if (!overview || !m_windows.room<FullPicturePresence>().isFullPictureShown())
        return std::nullopt;
    return overview->panelFrame();
}

std::optional<Rect> NotesForTour::tourFullPicturePanelFrame() const
{
    const FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    if (!overview)
        return std::nullopt;
    return overview->panelFrame();
}

void NotesForTour::observeTourFullPictureFrame(std::function<void()> moved)
{
    FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    if (!overview)
        return;
    // The panel reports its new frame, but the tour wants only the signal, so the wrapper drops
    // the argument. An empty callback is passed on as an empty observer, which takes the place of
    // the previous one; wrapping it would leave an observer that throws when called.
    overview->setPanelFrameObserver(
        moved ? std::function<void(const Rect &)>([moved](const Rect &) { moved(); })
              : std::function<void(const Rect &)>());
}

void NotesForTour::makeTourFullPictureKey()
{
    FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    // The overview must be shown before it may take the keyboard, and it is then asked to do so
    // only if idle.
    if (overview && m_windows.room<FullPicturePresence>().isFullPictureShown())
        overview->makePanelKeyIfIdle();
}

void NotesForTour::requestTourFanLayout()
{
    if (FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController())
        overview->requestTourFanLayout();
}

bool NotesForTour::hideTourFullPicture(double seconds, std::function<void()> done)
{
    // Playback stops before the hide begins, so no attachment goes on sounding while the overview
    // fades.
    m_windows.stopAttachmentAudioPlayback();
    return m_windows.room<FullPictureHost>().hideFullPicture(seconds, std::move(done));
}

void NotesForTour::openTrayMenu()
{
    // The shell may have supplied no menu action; the request then does nothing.
    if (m_shell.application.openMenu)
        m_shell.application.openMenu();
}

void NotesForTour::openTourPreferences(std::optional<PrefsTab> tab)
{
    // The tab is set before the settings open, so that it is already pending when they appear.
    // Without a tab, whatever was pending before is left alone.
    if (tab)
        m_windows.room<NotesForPreferences>().setPendingPreferencesTab(*tab);
    m_windows.libraryOpenSettings();
}

void NotesForTour::closeTrayMenu()
{
    if (m_shell.application.closeMenu)
        m_shell.application.closeMenu();
}

bool NotesForTour::springEnabled() const
{
    return m_store.preferences().springEnabled;
}

bool NotesForTour::chromeBadgesOnLeft() const
{
    return m_store.preferences().chromeBadgesOnLeft;
}

void NotesForTour::markOnboardingSeen()
{
    assignPreference(m_store, &AppPreferences::hasSeenOnboarding, true);
}

bool NotesForTour::tourPointsAtSettingsOf(const QUuid &noteID) const
{
    const OnboardingTour &tour = m_windows.onboardingTour();
    // True only on the right-click step of an active tour. The null check keeps an empty id from
    // matching a tour that has no target note.
    return tour.isActive() && tour.stepIndex() == int(OnboardingStep::RightClickNote) &&
           !noteID.isNull() && tour.targetNoteID() == noteID;
}

bool NotesForTour::isTourTargetNote(const QUuid &noteID) const
{
    return m_windows.onboardingTour().isTourTargetNote(noteID);
}

bool NotesForTour::isSpringBubblesStepTarget(const QUuid &noteID) const
{
    return m_windows.onboardingTour().isSpringBubblesTarget(noteID);
}

void NotesForTour::noteCollapsedByUser(const QUuid &noteID)
{
    // Called for whichever note the user collapses; the tour receives the id and decides whether
    // it concerns its target.
    m_windows.onboardingTour().dockTargetBubbleIntoSpring(noteID);
}
