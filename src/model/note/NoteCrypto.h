#pragma once

#include "model/note/NoteCryptoError.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

class Keychain;

// The keys of locked notes. Each note has its own 256-bit key, kept in the keychain under
// the service "com.mirvo.lockedNote" and the note's identifier text. Keys the user unlocked
// are cached in memory, with the last sealed form of each body; both caches sit behind one
// lock, so the save thread may read them while the main thread changes them.
class NoteCrypto
{
public:
    static inline const QString keychainService = QStringLiteral("com.mirvo.lockedNote");

    explicit NoteCrypto(Keychain &keychain);
    NoteCrypto(const NoteCrypto &) = delete;
    NoteCrypto &operator=(const NoteCrypto &) = delete;

    std::optional<QByteArray> cachedKey(const QUuid &noteID) const;
    void cacheKey(const QUuid &noteID, const QByteArray &key);
    // Drops the note's cached key and sealed body.
    void forget(const QUuid &noteID);

    // The note's key from the keychain, or a new key stored there; either lands in the cache.
    std::expected<QByteArray, NoteCryptoError> keyForLocking(const QUuid &noteID);
    // The cached key, else the keychain's, without asking the user: only for work that keeps
    // the body sealed (copying a key to a copy of the note).
    std::expected<QByteArray, NoteCryptoError> storedKey(const QUuid &noteID);
    // Stores a key under the note's identifier and caches it.
    std::expected<void, NoteCryptoError> storeKey(const QUuid &noteID, const QByteArray &key);
    // Stores the source note's key under the target's identifier.
    std::expected<void, NoteCryptoError> copyKey(const QUuid &source, const QUuid &target);
    // Forgets the note and removes its key from the keychain; a missing key counts as success.
    std::expected<void, NoteCryptoError> deleteKey(const QUuid &noteID);

    static std::expected<QByteArray, NoteCryptoError> makeKey();
    // AES-256-GCM with a fresh nonce: nonce, cipher text and tag in one block.
    static std::expected<QByteArray, NoteCryptoError> seal(const QByteArray &plain,
                                                           const QByteArray &key);
    static std::expected<QByteArray, NoteCryptoError> open(const QByteArray &sealed,
                                                           const QByteArray &key);

    // The sealed bytes remembered for this note, when they sealed the same digest with the
    // same key.
    std::optional<QByteArray> rememberedSealing(const QUuid &noteID, const QByteArray &digest,
                                                const QByteArray &key) const;
    void rememberSealing(const QUuid &noteID, const QByteArray &digest, const QByteArray &key,
                         const QByteArray &sealed);

private:
    struct Sealing
    {
        QByteArray digest;
        QByteArray key;
        QByteArray sealed;
    };

    Keychain &m_keychain;
    mutable QMutex m_lock;
    QHash<QUuid, QByteArray> m_keys;
    QHash<QUuid, Sealing> m_sealings;
};
