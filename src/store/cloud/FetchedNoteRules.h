#pragma once

#include "model/values/Date.h"

#include <optional>

class NoteCrypto;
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

// Equal once the remote takes the local's placement, window flags, dates, view state of its
// objects, reminder firings and preview caches (and, for matching sealed bodies, the opened
// state).
bool hasSameSyncedContent(const NoteRecord &local, const NoteRecord &remote,
                          const NoteCrypto &crypto);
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
