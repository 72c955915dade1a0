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

// Sealing and opening the body of a locked note with its key.
namespace LockedNoteSealing {

// The payload's JSON (sorted keys) sealed with the key. Reuses the bytes sealed last time for
// the same digest and key, or the current sealed bytes when they open to an equal payload, so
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

} // namespace LockedNoteSealing
