/*
 * Carries which notes, stacks and bubbles were out of sight from one run to the next.
 * saveLaunchVisibility stores a snapshot, and consumeLaunchVisibility loads it into
 * pendingLaunchVisibility, which has to happen before note windows open. While it is pending,
 * veilIfLaunchHidden makes each affected window fully clear as it opens. applyLaunchVisibility
 * then hides those windows properly and gives them back their opacity, so they are not seen in
 * between.
 */
#include "windows/launch/LaunchVisibility.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "windows/launch/LaunchVisibilityPeers.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/services/SpringServices.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"

LaunchVisibility::LaunchVisibility(const NoteWindowRoomContext &context, HiddenNotes &hiddenNotes,
                                   LaunchVisibilityPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_defaults(context.defaults),
      m_hiddenNotes(hiddenNotes), m_peers(peers)
{}

LaunchVisibilitySnapshot LaunchVisibility::captureLaunchVisibility() const
{
    // Until the launch has applied the snapshot, the windows don't yet show the state it
    // describes. Saving at that point passes the pending one on unchanged instead of recording a
    // half-restored launch.
    if (pendingLaunchVisibility)
        return *pendingLaunchVisibility;
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenStackIDs = userHiddenStackIDs;
    const QList<QUuid> hiddenBubbles = m_hiddenNotes.hiddenBubblesToShow();
    snapshot.hiddenBubbleNoteIDs = QSet<QUuid>(hiddenBubbles.cbegin(), hiddenBubbles.cend());
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        // Only unseen windows count. A note in both sets is recorded here as minimized, and one in
        // neither is left out.
        if (!noteWindow || isNoteWindowVisible(*noteWindow))
            continue;
        if (m_peers.minimizedNotes().contains(noteID))
            snapshot.minimizedNoteIDs.insert(noteID);
        else if (m_peers.userHiddenNotes().contains(noteID))
            snapshot.hiddenNoteIDs.insert(noteID);
    }
    // A hidden note parked without its window still opens hidden.
    for (const QUuid &noteID : m_hiddenNotes.parkedHiddenNotes())
        snapshot.hiddenNoteIDs.insert(noteID);
    return snapshot;
}

void LaunchVisibility::saveLaunchVisibility()
{
    const LaunchVisibilitySnapshot snapshot = captureLaunchVisibility();
    LaunchVisibilitySnapshot::save(snapshot, m_defaults);
    qCInfo(lcLifecycle).noquote() << "Launch visibility saved:" << snapshot.description();
}

void LaunchVisibility::consumeLaunchVisibility()
{
    pendingLaunchVisibility = LaunchVisibilitySnapshot::consume(m_defaults);
}

bool LaunchVisibility::launchVisibilityVeils(const QUuid &noteID) const
{
    // Without a pending snapshot no note is veiled. LaunchSequence also asks this before it gives
    // a note the keyboard.
    return pendingLaunchVisibility && pendingLaunchVisibility->veils(noteID);
}

void LaunchVisibility::veilIfLaunchHidden(const QUuid &noteID)
{
    if (!pendingLaunchVisibility || !pendingLaunchVisibility->veils(noteID))
        return;
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // Only the first opacity is kept. For a window at 0.8, a second call would read the 0 set
    // below, and the note would later come back invisible.
    if (!launchVeiledAlphas.contains(noteID))
        launchVeiledAlphas.insert(noteID, noteWindowAlpha(*noteWindow));
    setNoteWindowAlpha(*noteWindow, 0);
}

void LaunchVisibility::applyLaunchVisibility()
{
    // Opacities are put back even when there is nothing to apply.
    if (!pendingLaunchVisibility) {
        restoreLaunchVeiledAlphas();
        return;
    }
    // Emptied before the work starts, so a capture from here on reads the live state and a second
    // call applies nothing.
    const LaunchVisibilitySnapshot snapshot = *std::exchange(pendingLaunchVisibility, {});
    qCInfo(lcLifecycle).noquote() << "Launch visibility restored:" << snapshot.description();
    // Notes that no longer exist or have no window are skipped.
    for (const QUuid &noteID : snapshot.hiddenNoteIDs) {
        if (NoteWindow *noteWindow = m_windows.window(noteID)) {
            // Ordered out while still clear; its opacity returns only further down.
            orderOutNoteWindow(*noteWindow);
            m_peers.userHiddenNotes().insert(noteID);
        }
    }
    // Added to the stacks already hidden, not put in their place.
    userHiddenStackIDs.unite(snapshot.hiddenStackIDs);
    // The stacks file has put the bubbles back by now.
    for (const QUuid &noteID : snapshot.hiddenBubbleNoteIDs) {
        // Recorded as hidden by the user only if the call reports success.
        if (m_windows.springServices().setNoteBubbleShown(noteID, false))
            userHiddenBubbleNoteIDs.insert(noteID);
    }
    for (const QUuid &noteID : snapshot.minimizedNoteIDs) {
        if (NoteWindow *noteWindow = m_windows.window(noteID)) {
            orderOutNoteWindow(*noteWindow);
            // Recorded apart from hidden notes, so the next capture files it as minimized again.
            m_peers.minimizedNotes().insert(noteID);
        }
    }
    if (!snapshot.isEmpty())
        m_store.setLaunchVisibilityNeedsQuitFlow(true);
    // Has to follow the ordering out: raised earlier, the hidden notes would show for a moment.
    restoreLaunchVeiledAlphas();
    // Minimised notes and members of hidden stacks alone come back soon enough to keep theirs.
    if (!snapshot.hiddenNoteIDs.isEmpty() || !snapshot.hiddenStackIDs.isEmpty() ||
        !snapshot.hiddenBubbleNoteIDs.isEmpty())
        m_windows.room<NoteVisibility>().trimBackgroundResources(true);
}

void LaunchVisibility::restoreLaunchVeiledAlphas()
{
    // A window closed since it was veiled is skipped.
    for (auto it = launchVeiledAlphas.cbegin(); it != launchVeiledAlphas.cend(); ++it) {
        if (NoteWindow *noteWindow = m_windows.window(it.key()))
            setNoteWindowAlpha(*noteWindow, it.value());
    }
    // Forgotten once restored, so a later call cannot overwrite an opacity changed since.
    launchVeiledAlphas.clear();
}
