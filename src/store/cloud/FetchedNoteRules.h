#pragma once

#include "model/values/Date.h"

#include <optional>

class NoteCrypto;
struct NoteFolder;
struct NoteRecord;

// What becomes of a local note when the cloud brings another version of it. The sync engine
// also asks before it applies anything, to count conflicts, so the decision depends only on
// its inputs (and on the keys the crypto has cached for locked notes).
enum class FetchedNoteVerdict {
    keepLocal,  // the local version stands; nothing to send
    pushLocal,  // the local version stands and is sent again
    conflict,   // both sides changed: the local version survives as a copy
    takeRemote, // the fetched version replaces the local one
};

namespace FetchedNoteRules {

// Modification times closer than this are the same exchange.
inline constexpr double dateTolerance = 0.001;
bool datesDiffer(Date a, Date b);

// The fetched version with what stays on this computer taken from `local`: where the window
// sits, whether it floats, is glued or shows on every workspace, its fold and last view, and
// the layout of its mind maps.
NoteRecord withLocalPlacement(NoteRecord fetched, const NoteRecord &local);

// Equal once the remote takes the local's placement, window flags, dates, view state of its
// objects, reminder firings and preview caches; two locked versions whose sealed bodies match
// are further compared without their bodies, sealed bytes and locked attachment lists.
bool hasSameSyncedContent(const NoteRecord &local, const NoteRecord &remote,
                          const NoteCrypto &crypto);
// Both versions moved away from what was last synced (or nothing was), and they differ.
bool isConcurrentEdit(const NoteRecord &local, const NoteRecord &remote, std::optional<Date> baseline,
                      const NoteCrypto &crypto);
// After a push: the store still holds the version that went out, to the date and the locked
// attachment lists, apart from what stays on this computer.
bool isUnchangedSincePush(const NoteRecord &pushed, const std::optional<NoteRecord> &current,
                          const NoteCrypto &crypto);
bool isUnchangedSincePush(const NoteFolder &pushed, const std::optional<NoteFolder> &current);
// The same sealed body arrives with the attachment references the local copy lacks.
bool remoteAddsSidecarReferences(const NoteRecord &local, const NoteRecord &remote);
// The same sealed body, but the remote's attachment references are missing or stale.
bool localSidecarReferencesDiffer(const NoteRecord &local, const NoteRecord &remote);
// An empty remote body replaces a written one only when the other side cleared it; an
// unlocked version replaces a locked note only when it is truly unsealed, written and newer.
bool keepsLocalAgainstRemote(const NoteRecord &local, const NoteRecord &remote);

FetchedNoteVerdict classify(const NoteRecord &local, const NoteRecord &remote,
                            std::optional<Date> baseline, const NoteCrypto &crypto);

// The repair every record gets when it enters the store, with the frame brought within the
// coordinate limits; a zero frame takes the place of a new note.
NoteRecord repairedFetchedNote(NoteRecord record);

} // namespace FetchedNoteRules
