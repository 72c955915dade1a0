#pragma once

#include "model/note/NoteCryptoError.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QThreadPool>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class DeviceOwnerAuthentication;
class Keychain;

// The keys of locked notes. Each note has its own 256-bit key, kept in the keychain under
// the service "com.mirvo.lockedNote" and the note's identifier text. The keyring does not
// travel with cloud sync, so a note opens only on the computer that locked it. Key items are
// only ever added, never overwritten: a key that sealed a body must not be replaced. Keys the
// user unlocked are cached in memory, with the last sealed form of each body; both caches sit
// behind one lock, so the save thread may read them while the main thread changes them.
class NoteCrypto
{
public:
    static inline const QString keychainService = QStringLiteral("com.mirvo.lockedNote");

    explicit NoteCrypto(Keychain &keychain);
    // Waits for keyring requests still running.
    ~NoteCrypto();
    NoteCrypto(const NoteCrypto &) = delete;
    NoteCrypto &operator=(const NoteCrypto &) = delete;

    std::optional<QByteArray> cachedKey(const QUuid &noteID) const;
    void cacheKey(const QUuid &noteID, const QByteArray &key);
    // Drops the note's cached key and sealed body.
    void forget(const QUuid &noteID);

    // The note's key from the keychain, or a new key stored there; either lands in the cache.
    std::expected<QByteArray, NoteCryptoError> lockingKey(const QUuid &noteID);

    // Whether the device owner proved who they are; refused and unavailable both answer false.
    // `done` runs on the main thread, unless `context` is gone by then.
    static void authenticate(DeviceOwnerAuthentication &authentication, const QString &reason,
                             QObject *context, std::function<void(bool)> done);
    using KeyResult = std::expected<QByteArray, NoteCryptoError>;
    // The key to unlock the note with: the cached one without asking; otherwise the keyring is
    // read off the main thread (it may ask to be unlocked itself: refusing it is a read
    // failure), a missing key fails without asking the owner, and only after the owner
    // authenticated with `reason` is the key cached and given. `done` runs on the main thread,
    // unless `context` is gone by then.
    void retrieveKey(const QUuid &noteID, const QString &reason,
                     DeviceOwnerAuthentication &authentication, QObject *context,
                     std::function<void(KeyResult)> done);
    // The cached key, else the keychain's, without asking the user: only for work that keeps
    // the body sealed (copying a key to a copy of the note).
    std::expected<QByteArray, NoteCryptoError> storedKey(const QUuid &noteID);
    // The keychain's key, read off the main thread without asking the user and not cached:
    // `keyMissing` when the keyring answered without one, `keychainReadFailed` when it did not
    // answer (locked, or no daemon). `done` runs on the main thread, unless `context` is gone.
    void readStoredKey(const QUuid &noteID, QObject *context, std::function<void(KeyResult)> done);
    // Adds a key under the note's identifier and caches it. An item already there passes only
    // when it holds the same bytes.
    std::expected<void, NoteCryptoError> storeKey(const QUuid &noteID, const QByteArray &key);
    // Adds the source note's key under the target's identifier; a target that already has a
    // key item keeps it, and the copy fails.
    std::expected<void, NoteCryptoError> copyKey(const QUuid &source, const QUuid &target);
    // Forgets the note and removes its key from the keychain; a missing key counts as success.
    std::expected<void, NoteCryptoError> deleteKey(const QUuid &noteID);
    // Forgets the note now and removes its key from the keychain off the calling thread, after
    // the keyring requests asked before: for a note that is gone, so nothing waits for the
    // answer. A key that cannot be removed is logged and stays unused.
    void deleteKeyLater(const QUuid &noteID);

    static std::expected<QByteArray, NoteCryptoError> makeKey();
    // AES-256-GCM with a fresh nonce: nonce, cipher text and tag in one block.
    static std::expected<QByteArray, NoteCryptoError> seal(const QByteArray &plain,
                                                           const QByteArray &key);
    static std::expected<QByteArray, NoteCryptoError> open(const QByteArray &sealed,
                                                           const QByteArray &key);
    // The parts of the combined form; shorter than a nonce and a tag is no sealed box.
    struct SealedBox
    {
        QByteArray nonce;
        QByteArray cipherText;
        QByteArray tag;
    };
    static std::expected<SealedBox, NoteCryptoError> sealedBox(const QByteArray &combined);

    using Sealer = std::function<std::expected<QByteArray, NoteCryptoError>()>;
    // The sealed bytes for a body of this digest. The cache lock is held from the key check to
    // the end, so a relock's forget waits for a seal in flight and no sealing outlives its key:
    // a key other than the note's cached one is `keyMissing`; the bytes remembered for the
    // digest are answered without sealing; otherwise `seal` makes them and they are
    // remembered. A failed seal leaves both caches as they were. `seal` must not call back
    // into this object.
    std::expected<QByteArray, NoteCryptoError> sealWithCachedKey(const QUuid &noteID,
                                                                 const QByteArray &key,
                                                                 const QByteArray &digest,
                                                                 const Sealer &seal);

private:
    // Adds the item the keychain's add-only way; any refusal is `keychainStoreFailed`.
    std::expected<void, NoteCryptoError> addKeyItem(const QUuid &noteID, const QByteArray &key);

    struct Sealing
    {
        QByteArray digest;
        QByteArray sealed;
    };

    Keychain &m_keychain;
    mutable QMutex m_lock;
    QHash<QUuid, QByteArray> m_keys;
    QHash<QUuid, Sealing> m_sealings;
    // Where keyring reads hand their answer back to the main thread.
    QObject m_mainThread;
    // Keyring reads and removals, one at a time in the order asked. Declared last: destroyed
    // first, it waits for them.
    QThreadPool m_keyringRequests;
};
