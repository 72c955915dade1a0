/*
 * Carries out the stacks' plainer requests by turning a note id into its window, chrome state or
 * lock and passing the request on. Window requests look the window up afresh and fall back to an
 * empty, false or zero answer, or to no action, when a method finds none. Chrome requests go to
 * the shared chrome states by id, with no window lookup here. Screen answers are built from the
 * registry's current layout, and the desktop's window order is read through a probe that the shell
 * record can replace.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "model/placement/NotePlacement.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "platform/security/OwnerReasons.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowDrags.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowSurfacing.h"
#include "windows/window/reach/NoteWindowTitleBand.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QWidget>

// Binds references, copies the shell record and builds the layout store. No note window is looked
// up, so none has to be open yet.
NoteWindowsForStacks::NoteWindowsForStacks(const NoteWindowRoomContext &context,
                                           NoteWindowsForStacksPeers &peers,
                                           NoteChromeStates &chromeStates, NoteLocks &noteLocks,
                                           PeekShortcut &peekShortcut, TitleCommits &titleCommits)
    : m_windows(context.windows), m_peers(peers), m_store(context.store),
      m_scheduler(context.scheduler), m_defaults(context.defaults), m_shell(context.shell),
      m_chromeStates(chromeStates), m_noteLocks(noteLocks), m_peekShortcut(peekShortcut),
      m_titleCommits(titleCommits), m_savedArrangeLayouts(context.defaults)
{}

void NoteWindowsForStacks::bumpStackMembershipRevision(const QUuid &noteID)
{
    // The result is used directly, so chromeState() has to yield a state for whatever id is
    // passed; the other chrome setters here rely on the same.
    m_chromeStates.chromeState(noteID)->bumpStackMembershipRevision();
}

void NoteWindowsForStacks::setNoteSlidingPeek(const QUuid &noteID, bool sliding)
{
    m_chromeStates.chromeState(noteID)->setSlidingPeek(sliding);
}

void NoteWindowsForStacks::setNoteChipSuppressed(const QUuid &noteID, bool suppressed)
{
    m_chromeStates.chromeState(noteID)->setChipSuppressed(suppressed);
}

void NoteWindowsForStacks::hideNoteContentCover(const QUuid &noteID)
{
    // The cover is reached through its own state rather than the chrome state that holds the peek
    // and chip flags.
    m_chromeStates.contentCoverState(noteID)->setVisible(false);
}

void NoteWindowsForStacks::showNoteContentCover(const QUuid &noteID)
{
    m_chromeStates.contentCoverState(noteID)->setVisible(true);
}

bool NoteWindowsForStacks::isTitleForcedVisible(const QUuid &noteID) const
{
    return m_chromeStates.isTitleForcedVisible(noteID);
}

const QSet<QUuid> &NoteWindowsForStacks::forceTitleVisibleNoteIDs() const
{
    return m_chromeStates.forceTitleVisibleNoteIDs();
}

void NoteWindowsForStacks::setForceTitleVisible(bool visible, const QUuid &noteID)
{
    m_chromeStates.setForceTitleVisible(visible, noteID);
}

void NoteWindowsForStacks::setForceTitleVisibleNoteIDs(const QSet<QUuid> &noteIDs)
{
    m_chromeStates.setForceTitleVisibleNoteIDs(noteIDs);
}

void NoteWindowsForStacks::updateStackTitleHover(bool hovering, const QUuid &noteID)
{
    m_chromeStates.updateStackTitleHover(hovering, noteID);
}

void NoteWindowsForStacks::setStackTitleChromePinned(bool pinned, const QUuid &noteID)
{
    m_chromeStates.setStackTitleChromePinned(pinned, noteID);
}

std::optional<double> NoteWindowsForStacks::titleBandHeight(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow ? noteWindowTitleBandHeight(*noteWindow) : std::nullopt;
}

bool NoteWindowsForStacks::isNoteWindowVisible(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // The leading :: picks the free function that takes a window. Without it the name would
    // resolve to this member, which takes a note id.
    return noteWindow && ::isNoteWindowVisible(*noteWindow);
}

bool NoteWindowsForStacks::isNoteWindowOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // A window shown on every desktop counts as well, unlike in isNoteWindowOnlyOnActiveDesktop().
    return noteWindow && isNoteWindowOnActiveOrEverySpace(*noteWindow);
}

bool NoteWindowsForStacks::hasNoteWindow(const QUuid &noteID) const
{
    return m_windows.window(noteID) != nullptr;
}

bool NoteWindowsForStacks::isNoteWindowResizing(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow &&
           (isNoteWindowHotspotResizing(*noteWindow) || isNoteWindowLiveResizePaused(*noteWindow));
}

std::optional<int> NoteWindowsForStacks::noteWindowLevel(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // The rank is wrapped because a bare number and std::nullopt have no common type for the
    // conditional.
    return noteWindow ? std::optional(noteWindowLevelRank(*noteWindow)) : std::nullopt;
}

bool NoteWindowsForStacks::isNoteWindowSurfacingReminder(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && isNoteWindowReminderSurfacing(*noteWindow);
}

void NoteWindowsForStacks::placeNoteWindow(const QUuid &noteID, const Rect &frame)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        setNoteWindowFrame(*noteWindow, frame);
}

quint64 NoteWindowsForStacks::noteWindowNumber(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // A widget has no windowHandle() until Qt has created its native window. Until then there is
    // no system number to give, so the answer is 0, as for a missing window.
    return noteWindow && asWidget(noteWindow)->windowHandle() ? noteWindowSystemID(*noteWindow) : 0;
}

QWidget *NoteWindowsForStacks::noteWindowWidget(const QUuid &noteID) const
{
    return asWidget(m_windows.window(noteID));
}

WindowStacking &NoteWindowsForStacks::windowStacking() const
{
    // A stacking set in the shell record takes precedence; the system's is used only when none is
    // set.
    return m_shell.windowOrder.windowStacking ? *m_shell.windowOrder.windowStacking
                                              : WindowStacking::system();
}

QList<quint64> NoteWindowsForStacks::onScreenWindowNumbers() const
{
    const WindowStackProbe &probe = m_shell.windowOrder.windowStackProbe
                                        ? *m_shell.windowOrder.windowStackProbe
                                        : WindowStackProbe::system();
    QList<quint64> numbers;
    // A failed read leaves the list empty, so an empty result does not prove that no window is on
    // screen.
    if (const std::optional<WindowStack> stack = probe.read()) {
        for (const StackedWindow &stacked : stack->windows()) {
            // Windows of other kinds are left out, and those kept stay in the order the stack
            // lists them.
            if (stacked.kind == StackedWindow::Kind::Own ||
                stacked.kind == StackedWindow::Kind::Ignored)
                numbers.append(stacked.id);
        }
    }
    return numbers;
}

void NoteWindowsForStacks::orderNoteWindowFront(const QUuid &noteID)
{
    // The free function does the ordering, here and in orderNoteWindowBack(), so the :: is needed
    // to get past the member of the same name.
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        ::orderNoteWindowFront(*noteWindow);
}

void NoteWindowsForStacks::orderNoteWindowBack(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        ::orderNoteWindowBack(*noteWindow);
}

void NoteWindowsForStacks::makeNoteWindowOpaque(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        setNoteWindowAlpha(*noteWindow, 1.0);
}

Point NoteWindowsForStacks::pointerLocation() const
{
    return m_windows.screens().pointer;
}

GlobalPressMonitor &NoteWindowsForStacks::pointerMoves() const
{
    // The monitor is dereferenced at once, so the registry must already have one when this is
    // called.
    return *m_windows.pressesElsewhere();
}

QHash<quint32, Rect> NoteWindowsForStacks::displayFramesByNumber() const
{
    return ::displayFramesByNumber(m_windows.screens());
}

bool NoteWindowsForStacks::frameIsOnScreens(const Rect &frame, double minVisibleWidth,
                                            double minVisibleHeight) const
{
    // The frames tested against are the screens' visible frames, not their full ones.
    return NotePlacement::frameIsOnScreens(screenVisibleFrames(), frame, minVisibleWidth,
                                           minVisibleHeight);
}

QList<Rect> NoteWindowsForStacks::screenVisibleFrames() const
{
    // One layout supplies both the screens and the main index, so the index fits the list it is
    // applied to.
    const ScreenLayout layout = m_windows.screens();
    QList<Rect> frames;
    for (const ScreenInfo &screen : layout.screens)
        frames.append(screen.visibleFrame);
    // The main screen goes first and the others keep their order: frames A, B, C with main index 2
    // become C, A, B. Index 0 needs no move, and a missing or too large index leaves the order as
    // it is.
    if (layout.mainIndex && *layout.mainIndex > 0 && *layout.mainIndex < frames.size())
        frames.move(*layout.mainIndex, 0);
    return frames;
}

bool NoteWindowsForStacks::canOpenLibrary() const
{
    // Tests whether the shell was given a way to open the library, without calling it.
    return bool(m_shell.application.openLibrary);
}

void NoteWindowsForStacks::relockStackedNote(const QUuid &noteID)
{
    m_noteLocks.relockNote(noteID);
}

void NoteWindowsForStacks::unlockStackedNote(const QUuid &noteID)
{
    // Unlocking takes a reason text, which relocking does not. Nothing is handed back, so a return
    // from here does not by itself mean that the note is unlocked.
    m_noteLocks.unlockNote(noteID, OwnerReasons::unlockNote.text());
}
