/*
 * Decides which of two versions of a note stands, given the date of the last sync. Content is
 * compared by giving a copy of the remote the local values of whatever is not synced and then
 * comparing whole records, so a new field that stays on this computer must be copied there too or
 * it will show up as an edit. classify asks the narrower rules in a fixed order and falls back on
 * dates last. The other functions check a record after a push and repair a fetched one.
 */
#include "store/cloud/FetchedNoteRules.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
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

// A locked note without what its matching sealed body already settles: the body in the clear,
// the opened mark, the sealed bytes and the lists of its locked attachments.
NoteRecord withoutSealedState(NoteRecord note, const NoteRecord &reference)
{
    note.isBodyUnsealed = false;
    for (const LockedBodyField &field : LockedBodyField::all())
        field.clear(note);
    // Both sides take these fields from the same reference, so they drop out of the comparison
    // that follows.
    note.encryptedPayload = reference.encryptedPayload;
    note.lockedAttachmentSidecarIDs = reference.lockedAttachmentSidecarIDs;
    note.lockedAttachmentSidecarReferences = reference.lockedAttachmentSidecarReferences;
    return note;
}

// Exactly one side moved away from the baseline: the other's version is the newer one.
bool oneSideMoved(const NoteRecord &local, const NoteRecord &remote, Date baseline)
{
    // True only when the two answers differ. With a baseline of 100 s, local at 100.0005 and
    // remote at 105 give true, as the local shift is within the tolerance; local at 103 gives
    // false, as both moved.
    return FetchedNoteRules::datesDiffer(local.modifiedAt, baseline) !=
           FetchedNoteRules::datesDiffer(remote.modifiedAt, baseline);
}

Rect clampedFrame(const Rect &frame)
{
    const auto clampedSize = [](double value) {
        // Sizes get only an upper bound, and a non-finite one passes through unchanged.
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

NoteRecord withLocalPlacement(NoteRecord fetched, const NoteRecord &local)
{
    fetched.frame = local.frame;
    fetched.isOpen = local.isOpen;
    fetched.isFloating = local.isFloating;
    fetched.isGluedToDesktop = local.isGluedToDesktop;
    fetched.showsOnAllSpaces = local.showsOnAllSpaces;
    fetched.isCollapsed = local.isCollapsed;
    fetched.lastViewedAt = local.lastViewedAt;
    fetched.mergeMindMapsByID(local);
    return fetched;
}

bool hasSameSyncedContent(const NoteRecord &local, const NoteRecord &remote,
                          const NoteCrypto &crypto)
{
    NoteRecord probe = withLocalPlacement(remote, local);
    probe.mergeImageRecognizedTextByID(local);
    probe.reminders = FetchedNoteReminders::withLocalLastFirings(probe.reminders, local.reminders);
    // The dates are levelled so that a difference in time alone does not count as different
    // content; callers that care about dates compare them separately.
    probe.modifiedAt = local.modifiedAt;
    probe.contentEditedAt = local.contentEditedAt;
    probe.bodyWasExplicitlyCleared = local.bodyWasExplicitlyCleared;
    probe.previewBodyText = local.previewBodyText;
    probe.previewAttributedRTF = local.previewAttributedRTF;
    probe.previewGeneratedAt = local.previewGeneratedAt;
    // When the locked contents match, both sides lose their sealed state and the remaining fields
    // decide; otherwise the full comparison below runs.
    if (local.isLocked && remote.isLocked && LockedNoteSealing::lockedContentMatches(crypto, local, probe)) {
        const NoteRecord reference = withoutSealedState(local, local);
        return withoutSealedState(probe, reference) == reference;
    }
    return probe == local;
}

bool isConcurrentEdit(const NoteRecord &local, const NoteRecord &remote, std::optional<Date> baseline,
                      const NoteCrypto &crypto)
{
    if (hasSameSyncedContent(local, remote, crypto))
        return false;
    // Without a baseline nothing shows which side moved, so differing versions count as
    // concurrent.
    return !baseline || !oneSideMoved(local, remote, *baseline);
}

bool isUnchangedSincePush(const NoteRecord &pushed, const std::optional<NoteRecord> &current,
                          const NoteCrypto &crypto)
{
    // The date must match exactly, without the tolerance. The attachment lists are compared here
    // because hasSameSyncedContent leaves them out for matching locked notes.
    return current && current->modifiedAt == pushed.modifiedAt &&
           hasSameSyncedContent(pushed, *current, crypto) &&
           current->lockedAttachmentSidecarIDs == pushed.lockedAttachmentSidecarIDs &&
           current->lockedAttachmentSidecarReferences == pushed.lockedAttachmentSidecarReferences;
}

bool isUnchangedSincePush(const NoteFolder &pushed, const std::optional<NoteFolder> &current)
{
    return current && *current == pushed;
}

bool remoteAddsSidecarReferences(const NoteRecord &local, const NoteRecord &remote)
{
    return bothSealed(local, remote) && !local.lockedAttachmentSidecarReferences &&
           remote.lockedAttachmentSidecarReferences.has_value();
}

bool localSidecarReferencesDiffer(const NoteRecord &local, const NoteRecord &remote)
{
    // When the local references are absent there is nothing to send; remoteAddsSidecarReferences
    // covers that case, so the two rules cannot both hold.
    if (!bothSealed(local, remote) || !local.lockedAttachmentSidecarReferences)
        return false;
    return local.lockedAttachmentSidecarIDs != remote.lockedAttachmentSidecarIDs ||
           local.lockedAttachmentSidecarReferences != remote.lockedAttachmentSidecarReferences;
}

bool keepsLocalAgainstRemote(const NoteRecord &local, const NoteRecord &remote)
{
    // Against an empty, unlocked remote a locked note stands even if the remote was cleared, while
    // an empty unlocked local note has nothing to protect.
    if (!remote.hasContent() && !remote.isLocked)
        return local.isLocked || (local.hasContent() && !remote.bodyWasExplicitlyCleared);
    if (local.isLocked && !remote.isLocked) {
        // A version marked unlocked that still carries sealed bytes does not count as unlocked.
        if (remote.encryptedPayload || !remote.hasContent())
            return true;
        // On equal dates the locked note stands.
        return !(remote.modifiedAt > local.modifiedAt);
    }
    return false;
}

FetchedNoteVerdict classify(const NoteRecord &local, const NoteRecord &remote,
                            std::optional<Date> baseline, const NoteCrypto &crypto)
{
    // Both attachment rules must run before the content comparison, which ignores those lists for
    // matching locked notes and would report the versions as equal.
    if (remoteAddsSidecarReferences(local, remote))
        return FetchedNoteVerdict::takeRemote;
    if (localSidecarReferencesDiffer(local, remote))
        return FetchedNoteVerdict::pushLocal;
    // With equal content but another date the remote is taken, which brings its date along.
    if (hasSameSyncedContent(local, remote, crypto))
        return local.modifiedAt == remote.modifiedAt ? FetchedNoteVerdict::keepLocal
                                                     : FetchedNoteVerdict::takeRemote;
    if (keepsLocalAgainstRemote(local, remote))
        return FetchedNoteVerdict::pushLocal;
    // Different content: isConcurrentEdit without comparing again.
    if (!baseline || !oneSideMoved(local, remote, *baseline))
        return FetchedNoteVerdict::conflict;
    // Exactly one side moved if this line is reached, so when it was not the remote it was the
    // local one.
    return datesDiffer(remote.modifiedAt, *baseline) ? FetchedNoteVerdict::takeRemote
                                                     : FetchedNoteVerdict::keepLocal;
}

NoteRecord repairedFetchedNote(NoteRecord record)
{
    // A zero frame becomes 305 wide and 455 high at (100, 100).
    if (record.frame == Rect())
        record.frame = Rect(100, 100, 305, 455);
    record.frame = clampedFrame(record.frame);
    return NoteRepair::repaired(std::move(record));
}

} // namespace FetchedNoteRules
