/*
 * Turns a payload into sealed bytes and back, and compares two sealed versions of a note. Sealing
 * serializes the payload, takes a digest of the JSON and leaves the key check and the memory of
 * earlier results to NoteCrypto, which calls back only when it has no bytes for that digest.
 * Opening runs the other way, through decryption, JSON parsing and payload reading, and stops at
 * the first step that fails.
 */
#include "model/note/LockedNoteSealing.h"

#include "model/note/LockedNotePayload.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "platform/security/Crypto.h"

namespace LockedNoteSealing {

QByteArray encodedPayload(const LockedNotePayload &payload)
{
    // QJsonObject keeps its keys sorted, so equal payloads give equal bytes.
    return serializeJson(Json<LockedNotePayload>::write(payload));
}

std::expected<QByteArray, NoteCryptoError>
sealPayloadIfChanged(NoteCrypto &crypto, const LockedNotePayload &payload,
                     const std::optional<QByteArray> &currentSealed, const QByteArray &key,
                     const QUuid &noteID)
{
    const QByteArray json = encodedPayload(payload);
    const QByteArray digest = Crypto::sha256(json);
    // The callback runs while NoteCrypto holds its cache lock. It may use openPayload and the
    // static seal, which never take that lock, but not cachedKey, which would deadlock.
    return crypto.sealWithCachedKey(
        noteID, key, digest, [&]() -> std::expected<QByteArray, NoteCryptoError> {
            if (currentSealed) {
                // A body that cannot be opened or read only means sealing anew.
                const auto previous = openPayload(*currentSealed, key);
                // Returning the current bytes also makes NoteCrypto remember them for this digest,
                // so the next save of the same body skips even this opening.
                if (previous && previous->isEqual(payload))
                    return *currentSealed;
            }
            return NoteCrypto::seal(json, key);
        });
}

std::expected<LockedNotePayload, OpenError> openPayload(const QByteArray &sealed,
                                                        const QByteArray &key)
{
    const auto json = NoteCrypto::open(sealed, key);
    if (!json)
        return std::unexpected(OpenError(json.error()));
    const auto value = parseJsonDocument(*json);
    if (!value)
        return std::unexpected(OpenError(value.error()));
    auto payload = Json<LockedNotePayload>::read(*value);
    if (!payload)
        return std::unexpected(OpenError(payload.error()));
    return std::move(*payload);
}

namespace {

// Both sides must open; an open one is then compared by its live body.
std::optional<LockedNotePayload> bodyOf(const NoteRecord &record, const QByteArray &key)
{
    // The caller must have checked that encryptedPayload is set. The bytes are opened even when
    // the live body is used below, so a key that does not fit them gives no body.
    auto opened = openPayload(*record.encryptedPayload, key);
    if (!opened)
        return std::nullopt;
    if (record.bodyHoldsPlaintext())
        return LockedNotePayload::fromNote(record);
    return std::move(*opened);
}

} // namespace

bool lockedContentMatches(const NoteCrypto &crypto, const NoteRecord &a, const NoteRecord &b,
                          const std::optional<QByteArray> &key)
{
    if (a.id != b.id || !a.isLocked || !b.isLocked || !a.encryptedPayload || !b.encryptedPayload)
        return false;
    // Equal bytes settle it without a key only while both bodies are sealed; an open body may have
    // been edited since its bytes were made.
    if (!a.bodyHoldsPlaintext() && !b.bodyHoldsPlaintext() &&
        *a.encryptedPayload == *b.encryptedPayload)
        return true;
    // One key serves both sides because their identifiers are equal by now.
    const std::optional<QByteArray> usedKey = key ? key : crypto.cachedKey(a.id);
    if (!usedKey)
        return false;
    const std::optional<LockedNotePayload> first = bodyOf(a, *usedKey);
    const std::optional<LockedNotePayload> second = bodyOf(b, *usedKey);
    return first && second && *first == *second;
}

} // namespace LockedNoteSealing
