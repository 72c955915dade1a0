#pragma once

#include <QtCore/QString>

// What the program tells the owner it is about to do when it asks them to prove who they are.
// Each reason is one action of the polkit policy (resources/desktop/com.mirvo.app.policy) whose
// message is the same text: a reason outside this list is refused as unavailable.
struct OwnerReason
{
    const char *source;
    const char *action;

    // The text in the user's language.
    QString text() const;
};

namespace OwnerReasons {

inline constexpr OwnerReason lockNote{QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Lock note"),
                                      "com.mirvo.app.lock-note"};
inline constexpr OwnerReason unlockNote{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Unlock note"), "com.mirvo.app.unlock-note"};
inline constexpr OwnerReason openLockedNote{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Unlock to open this note"),
    "com.mirvo.app.open-locked-note"};
inline constexpr OwnerReason removeLock{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Unlock to remove the lock"),
    "com.mirvo.app.remove-note-lock"};
inline constexpr OwnerReason deleteLockedNotePermanently{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Permanently delete locked note"),
    "com.mirvo.app.delete-locked-note"};
// Moving locked notes to Recently Deleted, one or several at once.
inline constexpr OwnerReason deleteLockedNote{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Delete Note"),
    "com.mirvo.app.trash-locked-note"};
inline constexpr OwnerReason deleteLockedNotes{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Delete Notes"),
    "com.mirvo.app.trash-locked-notes"};
inline constexpr OwnerReason unlockLockedNotes{
    QT_TRANSLATE_NOOP("DeviceOwnerAuthentication", "Unlock your locked notes"),
    "com.mirvo.app.unlock-locked-notes"};

inline constexpr OwnerReason all[] = {
    lockNote,         unlockNote,        openLockedNote,   removeLock, deleteLockedNotePermanently,
    deleteLockedNote, deleteLockedNotes, unlockLockedNotes};

} // namespace OwnerReasons
