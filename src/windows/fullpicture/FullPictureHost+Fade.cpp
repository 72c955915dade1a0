/*
 * Hides the open notes while the overview is up and gives them back afterwards, together or
 * singly. fadeOutNotesForFullPicture records in fullPictureHiddenAlphas the alpha to return to
 * and, where no compositor runs, also takes the windows off screen and keeps their order in
 * fullPictureOrderedOutNoteIDs. Both ways back consume those records, so a note already restored
 * singly is passed over by the later restore of the rest. ObservedNoteState holds the same set of
 * hidden notes for other readers and is updated along with the records.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/VisibleWindows.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/fullpicture/NoteWindowAlphaFade.h"
#include "windows/fullpicture/WindowsOffScreen.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelFlags.h"

#include <algorithm>

namespace {

// How long the overview waits for hidden notes to leave the screen before it pictures it.
constexpr std::chrono::milliseconds hiddenNotesLeaveLimit{250};

} // namespace

// Hiding and restoring share one fade object, made on first use. That is what lets a new hide ask
// it where a window still moving from the previous restore is heading.
NoteWindowAlphaFade &FullPictureHost::fullPictureNoteFade()
{
    if (!m_fullPictureNoteFade)
        m_fullPictureNoteFade = new NoteWindowAlphaFade(m_scheduler, this);
    return *m_fullPictureNoteFade;
}

// Does nothing when the preference is off or no open note is visible; in both cases the stack
// chrome stays as it is too.
void FullPictureHost::fadeOutNotesForFullPicture()
{
    if (!m_store.preferences().hideOpenNotesInFullPicture)
        return;
    fullPictureHiddenAlphas.clear();
    fullPictureOrderedOutNoteIDs.clear();
    NoteWindowAlphaFade &fade = fullPictureNoteFade();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        if (!noteWindow || !noteWindow->isVisible())
            continue;
        // A window still fading back from the last overview keeps the alpha it heads for, not
        // the faint one it has on the way.
        const std::optional<double> fadingBackTo = fade.target(*noteWindow);
        // A note caught at 0.3 on its way back to 0.9 is recorded as 0.9. A target of 0 says
        // nothing about where to return, so the window's present alpha is taken instead.
        fullPictureHiddenAlphas.insert(
            noteID, fadingBackTo && *fadingBackTo > 0 ? *fadingBackTo : noteWindow->alphaValue());
    }
    if (fullPictureHiddenAlphas.isEmpty())
        return;
    m_windows.room<ObservedNoteState>().setNotesHiddenForFullPicture(
        QSet<QUuid>(fullPictureHiddenAlphas.keyBegin(), fullPictureHiddenAlphas.keyEnd()));

    QList<NoteWindowAlphaFade::Target> targets;
    for (auto it = fullPictureHiddenAlphas.cbegin(); it != fullPictureHiddenAlphas.cend(); ++it) {
        if (NoteWindow *noteWindow = m_windows.window(it.key())) {
            // A window faded to alpha 0 is still mapped when a compositor runs, so it has to stop
            // taking clicks meant for what lies under it.
            noteWindow->setIgnoresMouseEvents(true);
            targets.append({noteWindow, 0});
        }
    }
    fade.start(targets, fullPictureNoteFadeSeconds);
    // Without a compositor a clear window would still show: the windows go too, front first,
    // to come back in the reverse order.
    if (!m_shell.display.compositorRuns()) {
        const QList<QWidget *> frontToBack = VisibleWindows::frontToBack();
        // A window missing from the stacking list gets the list's size as its depth, which sorts
        // it behind the known ones; the stable sort keeps several such windows in their given
        // order.
        const auto depth = [&frontToBack](const NoteWindowAlphaFade::Target &target) {
            const qsizetype index = frontToBack.indexOf(target.window);
            return index < 0 ? frontToBack.size() : index;
        };
        std::ranges::stable_sort(targets, {}, depth);
        QList<quint64> orderedOut;
        for (const NoteWindowAlphaFade::Target &target : std::as_const(targets)) {
            // Prepending turns the front-to-back walk around: notes A, B, C from the front are
            // stored as C, B, A. Bringing them forward in that order leaves A in front again.
            fullPictureOrderedOutNoteIDs.prepend(*target.window->noteID);
            // The native id is taken before the window is ordered out, because the wait below
            // looks for these ids on the desktop.
            orderedOut.append(quint64(target.window->winId()));
            target.window->orderOut();
        }
        // The overview takes its picture of the desktop next: once the notes are off it.
        WindowsOffScreen::await(m_shell.windowOrder.windowStackProbe
                                    ? *m_shell.windowOrder.windowStackProbe
                                    : WindowStackProbe::system(),
                                orderedOut, hiddenNotesLeaveLimit);
    }
    m_windows.stack().hideAllStackChrome();
}

// Works from the records alone and doesn't ask the preference, so notes hidden earlier come back
// even if the preference has been switched off since. With nothing recorded it does nothing.
void FullPictureHost::restoreNotesAfterFullPicture()
{
    if (fullPictureHiddenAlphas.isEmpty())
        return;
    // The records are emptied before any window is touched, so a second call finds nothing to
    // restore.
    const QHash<QUuid, double> hidden = std::exchange(fullPictureHiddenAlphas, {});
    m_windows.room<ObservedNoteState>().setNotesHiddenForFullPicture({});
    // Mapped again, a note is where the window manager would send the keyboard the overview
    // had; it refuses the keyboard until it has faded back, so the keyboard can go home.
    QList<QPointer<NoteWindow>> reshown;
    // Runs from the rearmost note to the front one, so the notes stack up as they stood. Notes
    // closed meanwhile, or already visible again, are skipped.
    for (const QUuid &noteID : std::exchange(fullPictureOrderedOutNoteIDs, {})) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && hidden.contains(noteID) && !noteWindow->isVisible()) {
            // The flag has to be set before the window is shown, since it is the mapping itself
            // that may draw the keyboard.
            WindowLevelFlags::setNativeFlag(*noteWindow, Qt::WindowDoesNotAcceptFocus, true);
            noteWindow->orderFrontRegardless();
            reshown.append(noteWindow);
        }
    }
    if (!reshown.isEmpty()) {
        // The delay equals the length of the fade started below, so the notes accept the keyboard
        // again about when they reach full alpha. The list holds QPointers because a note may be
        // closed in that time.
        m_scheduler.schedule(Clock::seconds(fullPictureNoteFadeSeconds), this, [reshown] {
            for (const QPointer<NoteWindow> &noteWindow : reshown) {
                if (noteWindow)
                    WindowLevelFlags::setNativeFlag(*noteWindow, Qt::WindowDoesNotAcceptFocus,
                                                    false);
            }
        });
    }
    QList<NoteWindowAlphaFade::Target> targets;
    for (auto it = hidden.cbegin(); it != hidden.cend(); ++it) {
        if (NoteWindow *noteWindow = m_windows.window(it.key())) {
            noteWindow->setIgnoresMouseEvents(false);
            targets.append({noteWindow, it.value()});
        }
    }
    fullPictureNoteFade().start(targets, fullPictureNoteFadeSeconds);
}

// Brings one chosen note back at once, without a fade, while the others stay hidden. A note with
// no record is left alone, so callers may use this on any note they open.
void FullPictureHost::restoreNoteFromFullPictureFade(const QUuid &noteID)
{
    const auto found = fullPictureHiddenAlphas.constFind(noteID);
    if (found == fullPictureHiddenAlphas.cend())
        return;
    // The alpha is copied out first, since erasing the entry invalidates the iterator.
    const double alpha = *found;
    fullPictureHiddenAlphas.erase(found);
    const bool orderedOut = fullPictureOrderedOutNoteIDs.removeOne(noteID);
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // The shared set is replaced as a whole, so the current one is read, reduced by this note and
    // written back; writing an empty set would announce the other notes as visible.
    QSet<QUuid> stillHidden = m_windows.room<ObservedNoteState>().notesHiddenForFullPicture();
    stillHidden.remove(noteID);
    m_windows.room<ObservedNoteState>().setNotesHiddenForFullPicture(stillHidden);
    // The window leaves the running fade before its alpha is set; otherwise the fade's next step
    // could pull it back towards 0.
    fullPictureNoteFade().release(*noteWindow);
    noteWindow->setIgnoresMouseEvents(false);
    noteWindow->setAlphaValue(alpha);
    if (orderedOut && !noteWindow->isVisible())
        noteWindow->orderFrontRegardless();
}
