#pragma once

#include "windows/launch/LaunchVisibilitySnapshot.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class HiddenNotes;
class LaunchVisibilityPeers;
class NoteStore;
class NoteWindowRegistry;
class UserDefaults;
struct NoteWindowRoomContext;

// How the windows were left at quit (hidden, minimised, hidden stacks and bubbles), saved then
// and put back at the next launch. A snapshot consumed at launch stays pending until applied,
// so a quit before then saves it again rather than losing it; a window that will end up hidden
// or minimised stays clear while it is built. Main thread only.
class LaunchVisibility
{
public:
    LaunchVisibility(const NoteWindowRoomContext &context, HiddenNotes &hiddenNotes,
                     LaunchVisibilityPeers &peers);

    // The snapshot the last quit saved, taken out of the defaults: a crash during this launch
    // cannot replay it.
    void consumeLaunchVisibility();
    LaunchVisibilitySnapshot captureLaunchVisibility() const;
    void saveLaunchVisibility();
    // Whether the note comes back out of sight, by the pending snapshot.
    bool launchVisibilityVeils(const QUuid &noteID) const;
    void veilIfLaunchHidden(const QUuid &noteID);
    // Whether the note's window is still kept clear; forgetting a note that goes.
    bool isLaunchVeiled(const QUuid &noteID) const { return launchVeiledAlphas.contains(noteID); }
    void forgetLaunchVeil(const QUuid &noteID) { launchVeiledAlphas.remove(noteID); }
    void applyLaunchVisibility();
    void restoreLaunchVeiledAlphas();

    std::optional<LaunchVisibilitySnapshot> pendingLaunchVisibility;
    QHash<QUuid, double> launchVeiledAlphas;
    // Saved with the snapshot as its hidden stacks.
    QSet<QUuid> userHiddenStackIDs;
    // Notes whose bubble the user hid; saved with the snapshot while still hidden.
    QSet<QUuid> userHiddenBubbleNoteIDs;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    UserDefaults &m_defaults;
    HiddenNotes &m_hiddenNotes;
    LaunchVisibilityPeers &m_peers;
};
