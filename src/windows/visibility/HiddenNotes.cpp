/*
 * Takes all visible note windows off the screen and later brings back what the user hid. Hiding
 * writes the note IDs into the set the peers hand out by reference; showing reads that set along
 * with the parked list of HiddenNoteWork, reopens each note found and then clears the parked list.
 * The queries in between compare those records with the windows that exist now, since notes can be
 * closed or shown again in the meantime. Both actions end by handing editor memory on: hiding
 * posts a trim, showing asks for a budget pass.
 */
#include "windows/visibility/HiddenNotes.h"

#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/services/SpringServices.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/HiddenNotesPeers.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <algorithm>

HiddenNotes::HiddenNotes(const NoteWindowRoomContext &context, LiveEditorBudget &editors,
                         HiddenNotesPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_editors(editors), m_peers(peers)
{}

// A window faded to zero alpha counts as not showing even while it is visible to the toolkit, and
// so does a note with no window.
bool HiddenNotes::isNoteShowing(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0;
}

bool HiddenNotes::isAnyNoteShowing() const
{
    return std::ranges::any_of(m_windows.openWindowIDs(),
                               [this](const QUuid &noteID) { return isNoteShowing(noteID); });
}

// The two halves cannot overlap: the loop takes notes that have a window, the parked ones are
// those without.
QList<QUuid> HiddenNotes::hiddenNotesToShow() const
{
    QList<QUuid> hidden;
    const QSet<QUuid> &userHidden = m_peers.userHiddenNotes();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (userHidden.contains(noteID) && !isNoteShowing(noteID))
            hidden.append(noteID);
    }
    // Hidden long enough to lose their windows, they come back in new ones.
    hidden.append(parkedHiddenNotes());
    return hidden;
}

QList<QUuid> HiddenNotes::hiddenBubblesToShow() const
{
    QList<QUuid> hidden;
    // The services are not created just to ask: while none exist, no bubble counts as hidden and
    // the result is empty.
    const SpringServices *spring = m_windows.springServicesIfMade();
    for (const QUuid &noteID : m_windows.room<LaunchVisibility>().userHiddenBubbleNoteIDs) {
        if (spring && spring->isNoteBubbleHidden(noteID))
            hidden.append(noteID);
    }
    return hidden;
}

QList<QUuid> HiddenNotes::parkedHiddenNotes() const
{
    QList<QUuid> parked;
    const QSet<QUuid> &userHidden = m_peers.userHiddenNotes();
    for (const QUuid &noteID : m_windows.room<HiddenNoteWork>().parkedHiddenNoteIDs) {
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        // The parked list may be out of date, so each entry is checked again: still hidden by the
        // user, still without a window, and still open in the store.
        if (userHidden.contains(noteID) && !m_windows.window(noteID) && record && record->isOpen)
            parked.append(noteID);
    }
    return parked;
}

void HiddenNotes::hideAllNotes()
{
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        // A note ordered out for the Full Picture is hidden too: its closing must not bring
        // it back.
        const bool outForFullPicture =
            m_windows.room<FullPictureHost>().fullPictureOrderedOutNoteIDs.removeOne(noteID);
        // A window already out of sight for another reason is skipped and not recorded as hidden
        // by the user, so Show Hidden Notes does not bring it up on account of this call.
        if (!noteWindow || (!noteWindow->isVisible() && !outForFullPicture))
            continue;
        noteWindow->orderOut();
        m_peers.userHiddenNotes().insert(noteID);
    }
    m_store.setLaunchVisibilityNeedsQuitFlow(true);
    m_windows.room<NoteFlush>().flushAllEditors(false);
    // Nobody will see these editors for a while: they go at once rather than after a minute.
    m_scheduler.post(this,
                     [this] { m_windows.room<NoteVisibility>().trimBackgroundResources(true); });
    m_windows.announce(tr("All notes hidden"));
}

void HiddenNotes::showHiddenNotes()
{
    PeekServices *peeks = m_windows.room<PeekShortcut>().peek();
    // This has to come before the bubble list is cleared, because hiddenBubblesToShow reads that
    // list.
    if (peeks && !hiddenBubblesToShow().isEmpty())
        peeks->reshowNoteBubbles();
    m_windows.room<LaunchVisibility>().userHiddenBubbleNoteIDs.clear();
    if (peeks) {
        // The peek may take a stack off the hidden set while it shows it.
        const QSet<QUuid> hiddenStacks = m_peers.userHiddenStacks();
        for (const QUuid &stackID : hiddenStacks)
            peeks->revealHiddenStack(stackID);
    }
    // Worked out once, up front: the loop below removes IDs from the hidden set and the parked
    // list is cleared later, so asking again would give a different answer.
    const QList<QUuid> toShow = hiddenNotesToShow();
    for (const QUuid &noteID : toShow) {
        m_windows.openNoteWindow(noteID, false, false, false);
        m_peers.userHiddenNotes().remove(noteID);
    }
    // A hidden note closed since is not brought back.
    m_peers.userHiddenNotes().removeIf(
        [this](const QUuid &noteID) { return !m_windows.window(noteID); });
    m_windows.room<HiddenNoteWork>().parkedHiddenNoteIDs.clear();
    if (!toShow.isEmpty()) {
        // The most recently viewed comes forward; on a tie the earlier one.
        QUuid front = toShow.first();
        Date frontViewed = m_store.lastViewedAt(front);
        for (const QUuid &noteID : toShow) {
            const Date viewed = m_store.lastViewedAt(noteID);
            // Strictly later, so equal times keep the first: with notes viewed at 10:00, 10:05 and
            // 10:05, the second comes forward.
            if (frontViewed < viewed) {
                front = noteID;
                frontViewed = viewed;
            }
        }
        // Opening may have left the note without a window; then nothing is activated.
        if (NoteWindow *noteWindow = m_windows.window(front))
            m_windows.room<NoteActivation>().activateAndOrderFrontNoteWindow(noteWindow, true,
                                                                             false, *noteWindow);
    }
    // Many editors may have come back at once.
    m_editors.scheduleLiveEditorBudgetEnforcement(shownHiddenNotesBudgetDelaySeconds);
    m_windows.announce(tr("Hidden notes shown"));
}
