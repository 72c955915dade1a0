#pragma once

#include <QtCore/QString>

// Why sealing, opening or keeping a locked note's key failed.
enum class NoteCryptoError {
    encryptionFailed,
    decryptionFailed,
    keychainStoreFailed,
    keychainReadFailed,
    keychainDeleteFailed,
    authenticationCancelled,
    keyMissing,
    invalidLockedNoteState,
};

// The localized description shown in the lock alerts.
QString describe(NoteCryptoError error);
