/*
 * Decides what choosing a card does: put a peeked note back in its stack, reveal a stacked note,
 * close a note in plain view, or open it. One choice is handled at a time, marked by
 * fullPictureSelectionInFlightNoteID, which every path has to clear when it ends or later cards
 * are ignored. Some paths finish after the overview has hidden or on a later turn of the
 * scheduler, so they check again what they rely on. Whether a note counts as in view is judged
 * from its alpha, its desktop and the windows above its centre.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/note/FolderFilter.h"
#include "model/previews/NotePreview.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMembership.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/window/NoteWindow.h"

#include <memory>
#include <utility>

void FullPictureHost::selectFullPictureNote(const QUuid &noteID)
{
    // A tour note may have a card before it has a record, so it is made on first choice. An
    // unknown id that is no tour note goes on to fullPictureChoice, which logs it and refreshes
    // the cards.
    if (!m_store.noteExists(noteID) &&
        m_windows.room<NotesForTour>().onboardingDemoNoteColors.contains(noteID) &&
        !m_windows.room<NotesForTour>().makeOnboardingDemoNote(noteID))
        return;
    const std::optional<NoteRecord> record =
        fullPictureChoice(noteID, QLatin1StringView("selection ignored"));
    if (!record)
        return;
    // A choice made while another is carried out is dropped, not queued.
    if (fullPictureIsBusy() || fullPictureSelectionInFlightNoteID)
        return;
    // From here on every way out must clear this mark, directly or through the function that
    // finishes the choice.
    fullPictureSelectionInFlightNoteID = noteID;
    if (fanKeyboardLoan)
        fanKeyboardLoan->selectedNoteIDs.insert(noteID);
    m_windows.recordLastViewed(noteID);
    const bool locked = record->isLocked;
    NoteWindow *noteWindow = m_windows.window(noteID);

    // A note peeked out of its stack and in view goes back in: the card toggles it away.
    if (m_windows.stackMembership().peekedOutState(noteID).value_or(false) && noteWindow &&
        isInPlainView(*noteWindow) && m_windows.peekedOutMembers().returnPeekedNoteIfOut(noteID)) {
        // The note was put away, not opened, so it no longer counts as chosen during the loan.
        if (fanKeyboardLoan)
            fanKeyboardLoan->selectedNoteIDs.remove(noteID);
        fullPictureSelectionInFlightNoteID.reset();
        m_fullPictureController->makePanelKeyIfIdle();
        return;
    }

    const QPointer<FullPictureHost> self(this);
    // Stack members are handled before the plain view test, so a stacked note in view is not
    // closed by its card.
    if (m_windows.stackMembership().isStackMember(noteID)) {
        if (!locked) {
            revealStackedNoteFromFullPicture(noteID, false, true);
            return;
        }
        // A locked note is unlocked in front of everything: the overview goes first.
        m_windows.stopAttachmentAudioPlayback();
        hideFullPictureThen([self, noteID] {
            if (self)
                self->revealStackedNoteFromFullPicture(noteID, true, false);
        });
        return;
    }

    // Choosing the card of a note in plain view closes it. A note faded out for the overview fails
    // this test and is opened instead.
    if (noteWindow && isInPlainView(*noteWindow)) {
        if (fanKeyboardLoan)
            fanKeyboardLoan->selectedNoteIDs.remove(noteID);
        m_windows.closeNote(noteID, true, true);
        clearFullPictureSelectionInFlight(noteID);
        return;
    }

    // The mark stays set until the posted call ends, where openNoteFromFullPicture clears it by a
    // scope guard.
    m_scheduler.post(this, [self, noteID] {
        if (self)
            self->openNoteFromFullPicture(noteID);
    });
}

// Checks that a choice can still be carried out. A missing note also refreshes the cards, while a
// missing overview is just logged, with the given words saying which step was dropped.
std::optional<NoteRecord> FullPictureHost::fullPictureChoice(const QUuid &noteID,
                                                             QLatin1StringView dropped)
{
    std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record) {
        qCCritical(lcWindows).noquote()
            << QStringLiteral("Full Picture selected stale note %1").arg(Identifier::text(noteID));
        refreshFullPictureAfterStaleSelection();
        return std::nullopt;
    }
    if (!m_fullPictureController) {
        qCCritical(lcWindows).noquote()
            << QStringLiteral("Full Picture %1 without controller for %2")
                   .arg(dropped, Identifier::text(noteID));
        return std::nullopt;
    }
    return record;
}

// Without an overview the answer is false, so callers that need one must check for it separately.
bool FullPictureHost::fullPictureIsBusy() const
{
    return m_fullPictureController &&
           (m_fullPictureController->isHiding() || m_fullPictureController->isDismissing() ||
            m_fullPictureController->layoutTransitionInProgress());
}

// Runs the completion exactly once from here if there was nothing to hide, and leaves it to
// hideFullPicture otherwise. The completion must not be empty, as calling an empty std::function
// throws.
void FullPictureHost::hideFullPictureThen(std::function<void()> completion)
{
    if (!hideFullPicture(fullPictureHideSeconds, completion))
        completion();
}

void FullPictureHost::revealStackedNoteFromFullPicture(const QUuid &noteID, bool locked,
                                                       bool keepKeyboard)
{
    // Membership is checked again because the overview may have taken time to hide, and the note
    // can have left its stack meanwhile.
    if (!m_windows.stackMembership().isStackMember(noteID)) {
        fullPictureSelectionInFlightNoteID.reset();
        return;
    }
    restoreNoteFromFullPictureFade(noteID);
    // A note already out of its stack is brought forward, and made key if it is locked; one still
    // inside is asked to peek out.
    if (m_windows.stackMembership().peekedOutState(noteID).value_or(false)) {
        if (NoteWindow *noteWindow = m_windows.window(noteID)) {
            orderFrontOnActiveSpace(*noteWindow);
            if (locked)
                noteWindow->makeKeyWindow();
        }
    } else {
        m_windows.peekedOutMembers().requestPeek(noteID, locked);
    }
    if (keepKeyboard && m_fullPictureController)
        m_fullPictureController->makePanelKeyIfIdle();
    fullPictureSelectionInFlightNoteID.reset();
}

// Reloads the cards and selects the first. With no cards left the overview is hidden, and no
// completion is passed since nothing follows.
void FullPictureHost::refreshFullPictureAfterStaleSelection()
{
    const QList<NotePreview> previews = fullPictureCardList();
    if (!previews.isEmpty()) {
        if (m_fullPictureController)
            m_fullPictureController->setNotes(previews, previews.first().id);
        return;
    }
    m_windows.stopAttachmentAudioPlayback();
    hideFullPicture(fullPictureHideSeconds, {});
}

// Walks down the windows at the note's centre from the front until it meets the note. Another
// program's window above it makes the answer false, and so does a desktop that cannot be read or a
// note that isn't in the list.
bool FullPictureHost::isWindowUncoveredAtCenter(const NoteWindow &window) const
{
    const WindowStackProbe &probe = m_shell.windowOrder.windowStackProbe
                                        ? *m_shell.windowOrder.windowStackProbe
                                        : WindowStackProbe::system();
    const std::optional<WindowStack> desktop = probe.read();
    // internalWinId gives 0 for a widget without a native window, where winId would create one
    // just for this question.
    const quint64 ownID = quint64(window.internalWinId());
    if (!desktop || ownID == 0)
        return false;
    const Rect frame = window.frame();
    const QList<StackedWindow> atCenter =
        desktop->windowsAt({frame.midX(), frame.midY()}, desktop->windows().size());
    int looked = 0;
    for (const StackedWindow &stacked : atCenter) {
        // If the limit were 3, two of our windows above the note would give true and three would
        // give false. The id is compared before the kind, so a note that itself lets the pointer
        // through is still found.
        if (stacked.id == ownID)
            return looked < uncoveredCenterProbeLimit;
        // Windows that let the pointer through are not what the pointer would meet.
        if (stacked.kind == StackedWindow::Kind::Ignored)
            continue;
        if (++looked > uncoveredCenterProbeLimit)
            return false;
        // Our own windows, the overview's panel among them, do not hide a note.
        if (stacked.kind != StackedWindow::Kind::Own)
            return false;
    }
    return false;
}

bool FullPictureHost::isInPlainView(const NoteWindow &window) const
{
    // The cheap tests come first, so the desktop's window stack is read just for a note that
    // passes them. The alpha has to be above the minimum, not equal to it.
    return window.isVisible() && window.alphaValue() > plainViewMinimumAlpha &&
           window.isOnActiveSpace() && isWindowUncoveredAtCenter(window);
}
