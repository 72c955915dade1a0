#include "store/cloud/FetchedNoteRules.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/FieldRules.h"
#include "store/NoteRepair.h"
#include "store/cloud/FetchedNoteReminders.h"

#include <cmath>

namespace {

bool bothSealed(const NoteRecord &local, const NoteRecord &remote)
{
    return local.isLocked && remote.isLocked && local.encryptedPayload && remote.encryptedPayload &&
           *local.encryptedPayload == *remote.encryptedPayload;
}

// The opened state of a locked note: the body in the clear and the mark that it is open.
void takeOpenedState(NoteRecord &probe, const NoteRecord &source)
{
    const LockedNotePayload body = LockedNotePayload::fromNote(source);
    for (const LockedBodyField &field : LockedBodyField::all())
        field.restore(probe, body);
    probe.isBodyUnsealed = source.isBodyUnsealed;
}

Rect clampedFrame(const Rect &frame)
{
    const auto clampedSize = [](double value) {
        return std::isfinite(value) ? std::min(value, FieldRules::coordinateLimit) : value;
    };
    return {FieldRules::clampedCoordinate(frame.origin.x),
            FieldRules::clampedCoordinate(frame.origin.y), clampedSize(frame.size.width),
            clampedSize(frame.size.height)};
}

} // namespace

namespace FetchedNoteRules {

bool datesDiffer(Date a, Date b)
{
    return std::abs(a.secondsSince(b)) > dateTolerance;
}

bool hasSameSyncedContent(const NoteRecord &local, const NoteRecord &remote,
                          const NoteCrypto &crypto)
{
    NoteRecord probe = remote;
    probe.frame = local.frame;
    probe.isOpen = local.isOpen;
    probe.isFloating = local.isFloating;
    probe.isGluedToDesktop = local.isGluedToDesktop;
    probe.showsOnAllSpaces = local.showsOnAllSpaces;
    probe.isCollapsed = local.isCollapsed;
    probe.lastViewedAt = local.lastViewedAt;
    probe.mergeMindMapsByID(local);
    probe.mergeImageRecognizedTextByID(local);
    probe.reminders = FetchedNoteReminders::withLocalLastFirings(probe.reminders, local.reminders);
    probe.modifiedAt = local.modifiedAt;
    probe.contentEditedAt = local.contentEditedAt;
    probe.bodyWasExplicitlyCleared = local.bodyWasExplicitlyCleared;
    probe.previewBodyText = local.previewBodyText;
    probe.previewAttributedRTF = local.previewAttributedRTF;
    probe.previewGeneratedAt = local.previewGeneratedAt;
    if (local.isLocked && remote.isLocked && LockedNoteSealing::lockedContentMatches(crypto, local, remote))
        takeOpenedState(probe, local);
    return probe == local;
}

bool remoteAddsSidecarReferences(const NoteRecord &local, const NoteRecord &remote)
{
    return bothSealed(local, remote) && !local.lockedAttachmentSidecarReferences &&
           remote.lockedAttachmentSidecarReferences.has_value();
}

bool localSidecarReferencesDiffer(const NoteRecord &local, const NoteRecord &remote)
{
    if (!bothSealed(local, remote) || !local.lockedAttachmentSidecarReferences)
        return false;
    return local.lockedAttachmentSidecarIDs != remote.lockedAttachmentSidecarIDs ||
           local.lockedAttachmentSidecarReferences != remote.lockedAttachmentSidecarReferences;
}

bool keepsLocalAgainstRemote(const NoteRecord &local, const NoteRecord &remote)
{
    if (!remote.hasContent() && !remote.isLocked)
        return local.isLocked || (local.hasContent() && !remote.bodyWasExplicitlyCleared);
    if (local.isLocked && !remote.isLocked) {
        if (remote.encryptedPayload || !remote.hasContent())
            return true;
        return !(remote.modifiedAt > local.modifiedAt);
    }
    return false;
}

FetchedNoteVerdict classify(const NoteRecord &local, const NoteRecord &remote,
                            std::optional<Date> baseline, const NoteCrypto &crypto)
{
    if (remoteAddsSidecarReferences(local, remote))
        return FetchedNoteVerdict::takeRemote;
    if (localSidecarReferencesDiffer(local, remote))
        return FetchedNoteVerdict::pushLocal;
    if (hasSameSyncedContent(local, remote, crypto))
        return local.modifiedAt == remote.modifiedAt ? FetchedNoteVerdict::keepLocal
                                                     : FetchedNoteVerdict::takeRemote;
    if (keepsLocalAgainstRemote(local, remote))
        return FetchedNoteVerdict::pushLocal;
    if (!baseline)
        return FetchedNoteVerdict::conflict;
    const bool localMoved = datesDiffer(local.modifiedAt, *baseline);
    const bool remoteMoved = datesDiffer(remote.modifiedAt, *baseline);
    if (localMoved == remoteMoved)
        return FetchedNoteVerdict::conflict;
    return remoteMoved ? FetchedNoteVerdict::takeRemote : FetchedNoteVerdict::keepLocal;
}

NoteRecord repairedFetchedNote(NoteRecord record)
{
    if (record.frame == Rect())
        record.frame = Rect(100, 100, 305, 455);
    record.frame = clampedFrame(record.frame);
    return NoteRepair::repaired(std::move(record));
}

} // namespace FetchedNoteRules
