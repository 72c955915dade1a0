#pragma once

#include "model/note/LockedAttachmentSidecarReference.h"
#include "model/note/NoteCryptoError.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <variant>

class DeviceOwnerAuthentication;
class Keychain;
class QObject;
struct NoteRecord;

// One locked note made ready for its first upload: exactly the sealed bytes that were opened
// (nothing is sealed again) and the attachment files their body refers to.
struct LockedNoteCloudPreparation
{
    QUuid noteID;
    QByteArray encryptedPayload;
    QList<LockedAttachmentSidecarReference> sidecarReferences;

    bool operator==(const LockedNoteCloudPreparation &) const = default;
};

// The note that could not be prepared, and why, in the words of the lock alerts.
struct LockedNoteCloudPreparationError
{
    QUuid noteID;
    QString message;
};

using LockedNoteCloudPreparationResult =
    std::expected<QList<LockedNoteCloudPreparation>,
                  std::variant<NoteCryptoError, LockedNoteCloudPreparationError>>;

// Before cloud sync starts: every locked note's key is read from the keyring and opens the
// note's sealed body, after one owner authentication for all of them. The answer holds one
// preparation per locked note, by identifier text. A locked note without sealed bytes fails
// with `invalidLockedNoteState` before anyone is asked; a refused authentication with
// `authenticationCancelled`; the first note that cannot be opened ends the pass with its
// error, the notes after it untouched. The keyring is read on a worker thread; `done` runs
// once on the main thread, and not at all once `context` is gone. No record changes and the
// key cache is left alone.
void prepareExistingKeysForCloudSync(Keychain &keychain, DeviceOwnerAuthentication &authentication,
                                     const QList<NoteRecord> &notes, QObject *context,
                                     std::function<void(LockedNoteCloudPreparationResult)> done);
