/*
 * Records which notes, stacks and bubbles are out of sight and puts that state back at the next
 * launch. Windows named by the pending snapshot are made transparent with their own alpha kept
 * aside; applying the snapshot then orders them out and gives the alphas back. Veiling must come
 * before applying, because applying empties the snapshot that veiling consults.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "windows/services/StackServices.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

LaunchVisibilitySnapshot NoteWindowManager::captureLaunchVisibility() const
{
    if (pendingLaunchVisibility)
        return *pendingLaunchVisibility;
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenStackIDs = userHiddenStackIDs;
    const QList<QUuid> hiddenBubbles = hiddenNotes().hiddenBubblesToShow();
    snapshot.hiddenBubbleNoteIDs = QSet<QUuid>(hiddenBubbles.cbegin(), hiddenBubbles.cend());
    for (const QUuid &noteID : m_windowOrder) {
        const NoteWindow *noteWindow = window(noteID);
        if (!noteWindow || noteWindow->isVisible())
            continue;
        // Minimised is tested first, so a note in both sets is saved here as minimised. A window
        // that is invisible for another reason is not recorded.
        if (minimizedNoteIDs.contains(noteID))
            snapshot.minimizedNoteIDs.insert(noteID);
        else if (userHiddenNoteIDs.contains(noteID))
            snapshot.hiddenNoteIDs.insert(noteID);
    }
    // A hidden note parked without its window still opens hidden.
    for (const QUuid &noteID : hiddenNotes().parkedHiddenNotes())
        snapshot.hiddenNoteIDs.insert(noteID);
    return snapshot;
}

void NoteWindowManager::saveLaunchVisibility()
{
    const LaunchVisibilitySnapshot snapshot = captureLaunchVisibility();
    LaunchVisibilitySnapshot::save(snapshot, m_defaults);
    qCInfo(lcLifecycle).noquote() << "Launch visibility saved:" << snapshot.description();
}

void NoteWindowManager::veilIfLaunchHidden(const QUuid &noteID)
{
    if (!pendingLaunchVisibility || !pendingLaunchVisibility->veils(noteID))
        return;
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    // Only the first veil may record the alpha. A window at 0.8 is stored as 0.8 and set to 0;
    // recording again would store that 0 and leave the window transparent after the restore.
    if (!launchVeiledAlphas.contains(noteID))
        launchVeiledAlphas.insert(noteID, noteWindow->alphaValue());
    noteWindow->setAlphaValue(0);
}

void NoteWindowManager::applyLaunchVisibility()
{
    if (!pendingLaunchVisibility) {
        restoreLaunchVeiledAlphas();
        return;
    }
    // Emptied before the windows are touched, so a capture from here on reads the live state.
    const LaunchVisibilitySnapshot snapshot = *std::exchange(pendingLaunchVisibility, {});
    qCInfo(lcLifecycle).noquote() << "Launch visibility restored:" << snapshot.description();
    // Notes that no longer exist or have no window are skipped.
    for (const QUuid &noteID : snapshot.hiddenNoteIDs) {
        if (NoteWindow *noteWindow = window(noteID)) {
            noteWindow->orderOut();
            userHiddenNoteIDs.insert(noteID);
        }
    }
    userHiddenStackIDs.unite(snapshot.hiddenStackIDs);
    // The stacks file has put the bubbles back by now.
    for (const QUuid &noteID : snapshot.hiddenBubbleNoteIDs) {
        // Only a bubble whose change is reported as done is remembered as hidden by the user.
        if (stack().setNoteBubbleShown(noteID, false))
            userHiddenBubbleNoteIDs.insert(noteID);
    }
    for (const QUuid &noteID : snapshot.minimizedNoteIDs) {
        if (NoteWindow *noteWindow = window(noteID)) {
            noteWindow->orderOut();
            minimizedNoteIDs.insert(noteID);
        }
    }
    if (!snapshot.isEmpty())
        m_store.setLaunchVisibilityNeedsQuitFlow(true);
    // Comes after the windows are ordered out; any earlier, they would flash up at their own alpha
    // before disappearing.
    restoreLaunchVeiledAlphas();
    // Minimised notes and members of hidden stacks alone come back soon enough to keep theirs.
    if (!snapshot.hiddenNoteIDs.isEmpty() || !snapshot.hiddenStackIDs.isEmpty() ||
        !snapshot.hiddenBubbleNoteIDs.isEmpty())
        noteVisibility().trimBackgroundResources(true);
}

void NoteWindowManager::restoreLaunchVeiledAlphas()
{
    for (auto it = launchVeiledAlphas.cbegin(); it != launchVeiledAlphas.cend(); ++it) {
        if (NoteWindow *noteWindow = window(it.key()))
            noteWindow->setAlphaValue(it.value());
    }
    launchVeiledAlphas.clear();
}
