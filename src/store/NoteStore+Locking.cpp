/*
 * The bodies of locked notes are revealed in memory, stored again in sealed form, and sealed in
 * older copies of the notes file. Revealing and sealing each replace one record in a copy of the
 * list and bump its content revision before publishing. Older copies are rewritten only from a
 * record whose body is already sealed, so storeSealedBody has to come before sealNoteInOlderCopies
 * when a body is open.
 */
#include "store/NoteStore.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/files/DatedBackups.h"
#include "store/files/OlderNoteCopies.h"

#include <QtCore/QFileInfo>

namespace {

// The attachment files of the body about to be sealed, replacing what was recorded before.
void recordBodyAttachments(NoteRecord &record)
{
    record.lockedAttachmentSidecarIDs = record.attachmentSidecarIDs();
    record.lockedAttachmentSidecarReferences = record.attachmentSidecarReferences();
}

} // namespace

// Does nothing for an unknown note, one that is not locked, or one without an encrypted payload. A
// body that is already revealed and equal to the payload also ends early, without a new revision.
void NoteStore::applyUnlockedBody(const QUuid &id, const LockedNotePayload &payload)
{
    const qsizetype position = positionOf(id);
    if (position < 0)
        return;
    const NoteRecord &stored = m_notes.at(position);
    if (!stored.isLocked || !stored.encryptedPayload)
        return;
    NoteRecord copy = stored;
    copy.restoreBody(payload); // also records the body's attachment files
    if (copy == stored)
        return;
    // Revealing the body changes nothing on disk; only references recorded wrongly (or not
    // at all) are saved and pushed again.
    const bool mustSave =
        !(stored.lockedAttachmentSidecarIDs == copy.lockedAttachmentSidecarIDs &&
          stored.lockedAttachmentSidecarReferences == copy.lockedAttachmentSidecarReferences);
    // For example, if the record lists no attachment files and the restored body refers to one,
    // the corrected list is saved and pushed. If both agree, the change stays in memory.
    if (mustSave) {
        m_sync.dirtyNoteIDs.insert(id);
        registerAttachmentsOfNote(copy);
    }
    bumpContentRevision(id);
    QList<NoteRecord> notes = m_notes;
    notes[position] = std::move(copy);
    setNotes(std::move(notes));
    if (mustSave) {
        scheduleNotesSave();
        updateSuddenTermination();
    }
}

void NoteStore::storeSealedBody(const QUuid &id, const QByteArray &sealedPayload)
{
    const qsizetype position = positionOf(id);
    if (position < 0 || !m_notes.at(position).isLocked)
        return;
    NoteRecord copy = m_notes.at(position);
    copy.encryptedPayload = sealedPayload;
    // The references are read before the record is marked as sealed, while it still counts as
    // holding its open body.
    recordBodyAttachments(copy);
    copy.markBodySealed();
    bumpContentRevision(id);
    QList<NoteRecord> notes = m_notes;
    notes[position] = std::move(copy);
    setNotes(std::move(notes));
    // Any plain sidecar left from before the lock goes with the flush after the next save.
    m_sync.rtfdSidecarDirtyIDs.insert(id);
    scheduleNotesSave();
    updateSuddenTermination();
}

// Failures are logged per file and do not stop the loop, so one unreadable backup does not keep
// the others from being rewritten. Nothing is reported to the caller.
void NoteStore::sealNoteInOlderCopies(const QUuid &id)
{
    const std::optional<NoteRecord> note = noteByID(id);
    if (!note || !note->isLocked || note->isBodyUnsealed || !note->encryptedPayload ||
        !m_env.crypto)
        return;
    // The sealed record is encoded once and reused for every copy. If encoding fails, no file is
    // touched.
    const std::expected<QJsonObject, NoteCryptoError> sealed = note->toJson(*m_env.crypto);
    if (!sealed)
        return;
    QStringList copies = DatedBackups::newestFirst(m_paths.backups, {QStringLiteral("notes")});
    // The recovery file is handled first, followed by the dated backups from newest to oldest.
    copies.prepend(m_paths.notesRecovery);
    for (const QString &path : copies) {
        if (!QFileInfo::exists(path))
            continue;
        switch (OlderNoteCopies::replaceRecord(path, id, *sealed)) {
        case OlderNoteCopies::Outcome::Replaced:
            qCInfo(lcLocking).noquote() << "sealed the locked note" << Identifier::text(id) << "in"
                                        << QFileInfo(path).fileName();
            break;
        // A copy made before the note existed, for instance, needs no change and no message.
        case OlderNoteCopies::Outcome::NoteAbsent:
            break;
        case OlderNoteCopies::Outcome::Unreadable:
            qCWarning(lcLocking).noquote()
                << "an older notes copy could not be read and may still hold the note unlocked:"
                << QFileInfo(path).fileName();
            break;
        case OlderNoteCopies::Outcome::WriteFailed:
            qCWarning(lcLocking).noquote()
                << "an older notes copy could not be rewritten and still holds the note unlocked:"
                << QFileInfo(path).fileName();
            break;
        }
    }
}
