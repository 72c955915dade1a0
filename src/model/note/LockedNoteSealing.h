#pragma once

#include "model/note/NoteCryptoError.h"
#include "model/values/JsonError.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>
#include <expected>
#include <optional>
#include <variant>

class NoteCrypto;
struct LockedNotePayload;
struct NoteRecord;

// Sealing and opening the body of a locked note with its key.
namespace LockedNoteSealing {

// The payload's JSON (sorted keys) sealed with the key, which must be the note's cached key
// (`keyMissing` otherwise, even when it is the right one). Reuses the bytes sealed last time
// for the same digest, or the current sealed bytes when they open to an equal payload, so
// saving an unchanged open note does not encrypt again.
std::expected<QByteArray, NoteCryptoError>
sealPayloadIfChanged(NoteCrypto &crypto, const LockedNotePayload &payload,
                     const std::optional<QByteArray> &currentSealed, const QByteArray &key,
                     const QUuid &noteID);

// The bytes could not be opened with the key, or their JSON is no payload.
using OpenError = std::variant<NoteCryptoError, JsonError>;
std::expected<LockedNotePayload, OpenError> openPayload(const QByteArray &sealed,
                                                        const QByteArray &key);

QByteArray encodedPayload(const LockedNotePayload &payload);

// Whether two versions of one locked note carry the same body: equal sealed bytes while
// neither is open, else both opened (an open one by its live body) with the given key or the
// cached one. Without a key, different bytes never match.
bool lockedContentMatches(const NoteCrypto &crypto, const NoteRecord &a, const NoteRecord &b,
                          const std::optional<QByteArray> &key = std::nullopt);

} // namespace LockedNoteSealing
