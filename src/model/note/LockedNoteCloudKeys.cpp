/*
 * Opens every locked note after a single owner authentication and reports, for each, its sealed
 * body and the attachment files it refers to. The caller's thread gathers the sealed bodies, a
 * worker reads keys and decrypts, and the context's thread parses the plaintext and delivers the
 * result. It is all or nothing: the first failure replaces the whole list. The callback may run
 * before the function returns, and does not run once the context is gone after authentication was
 * requested.
 */
#include "model/note/LockedNoteCloudKeys.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Json.h"
#include "model/values/JsonTry.h"
#include "model/values/Logging.h"
#include "platform/security/Crypto.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "platform/security/Keychain.h"
#include "platform/security/OwnerReasons.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFuture>
#include <QtCore/QPointer>
#include <algorithm>

namespace {

// What the worker needs from a note, copied out so that it does not touch the caller's records.
struct SealedNote
{
    QUuid noteID;
    QString idText;
    QByteArray encryptedPayload;
};

struct OpenedNote
{
    QUuid noteID;
    QByteArray encryptedPayload;
    QByteArray plaintext;
};

using OpenedNotes = std::expected<QList<OpenedNote>, LockedNoteCloudPreparationError>;

LockedNoteCloudPreparationError failureOf(const QUuid &noteID, NoteCryptoError error)
{
    return LockedNoteCloudPreparationError{noteID, describe(error)};
}

std::expected<QByteArray, NoteCryptoError> storedKey(Keychain &keychain, const QString &idText)
{
    const auto stored = keychain.read(NoteCrypto::keychainService, idText);
    if (!stored) {
        qCWarning(lcLocking) << "reading a note key for cloud sync failed:"
                             << stored.error().message;
        return std::unexpected(NoteCryptoError::keychainReadFailed);
    }
    // The outer result tells whether the read worked, the inner optional whether there was an
    // entry. An entry of the wrong length is treated like a missing one.
    if (!*stored || (*stored)->size() != Crypto::keyLength)
        return std::unexpected(NoteCryptoError::keyMissing);
    return **stored;
}

// On the worker thread: each note's key, one after the other, opening its sealed body.
OpenedNotes openAll(Keychain &keychain, const QList<SealedNote> &notes)
{
    QList<OpenedNote> opened;
    // Stops at the first note that fails, and the notes opened before it are dropped.
    for (const SealedNote &note : notes) {
        const auto key = storedKey(keychain, note.idText);
        if (!key)
            return std::unexpected(failureOf(note.noteID, key.error()));
        const auto plaintext = NoteCrypto::open(note.encryptedPayload, *key);
        if (!plaintext)
            return std::unexpected(failureOf(note.noteID, NoteCryptoError::decryptionFailed));
        opened.append(OpenedNote{note.noteID, note.encryptedPayload, *plaintext});
    }
    return opened;
}

std::expected<LockedNoteCloudPreparation, LockedNoteCloudPreparationError>
preparationOf(const OpenedNote &note)
{
    // A parse error is carried into `payload`, so the one check below covers both broken JSON and
    // JSON that is not a note payload.
    const auto value = parseJsonDocument(note.plaintext);
    const auto payload = value ? Json<LockedNotePayload>::read(*value)
                               : JsonResult<LockedNotePayload>(std::unexpected(value.error()));
    if (!payload)
        return std::unexpected(failureOf(note.noteID, NoteCryptoError::decryptionFailed));
    // A temporary record takes the body because the list of attachment files is worked out by the
    // record; the body must be restored before asking for it.
    NoteRecord body;
    body.restoreBody(*payload);
    return LockedNoteCloudPreparation{note.noteID, note.encryptedPayload,
                                      body.attachmentSidecarReferences()};
}

LockedNoteCloudPreparationResult preparationsOf(const OpenedNotes &opened)
{
    if (!opened)
        return std::unexpected(opened.error());
    QList<LockedNoteCloudPreparation> preparations;
    for (const OpenedNote &note : *opened) {
        MIRVO_TRY(preparation, preparationOf(note));
        preparations.append(std::move(*preparation));
    }
    return preparations;
}

} // namespace

void prepareExistingKeysForCloudSync(Keychain &keychain, DeviceOwnerAuthentication &authentication,
                                     const QList<NoteRecord> &notes, QObject *context,
                                     std::function<void(LockedNoteCloudPreparationResult)> done)
{
    QList<SealedNote> sealed;
    for (const NoteRecord &note : notes) {
        // Notes that are not locked are skipped and do not appear in the result.
        if (!note.isLocked)
            continue;
        if (!note.encryptedPayload) {
            // One locked note without a sealed body ends the whole request, before the owner is
            // asked for anything.
            done(std::unexpected(NoteCryptoError::invalidLockedNoteState));
            return;
        }
        sealed.append(SealedNote{note.id, Identifier::text(note.id), *note.encryptedPayload});
    }
    // With no locked notes the answer is an empty list, given at once and without a prompt.
    if (sealed.isEmpty()) {
        done(QList<LockedNoteCloudPreparation>());
        return;
    }
    // Fixes the order of the results, and which failure is met first, whatever order the notes
    // came in.
    std::ranges::sort(sealed, {}, &SealedNote::idText);
    // The notes are captured by copy but the keychain by reference, so the keychain must outlive
    // both the prompt and the worker's run.
    authentication.authenticate(
        OwnerReasons::unlockLockedNotes.text(),
        [&keychain, sealed, guard = QPointer(context),
         done = std::move(done)](DeviceOwnerAuthentication::Outcome outcome) {
            // The context may have been destroyed while the prompt was open; a null context ends
            // here too, without a callback.
            if (!guard)
                return;
            if (outcome != DeviceOwnerAuthentication::Outcome::Authenticated) {
                done(std::unexpected(NoteCryptoError::authenticationCancelled));
                return;
            }
            // Qt 6.4 may still run a continuation whose context has gone: the guard decides.
            QtConcurrent::run([&keychain, sealed] {
                // Key reads and decryption happen here, off the context's thread, so a long list
                // does not block it.
                return openAll(keychain, sealed);
            }).then(guard.data(), [guard, done](const OpenedNotes &opened) {
                if (guard)
                    done(preparationsOf(opened));
            });
        });
}
