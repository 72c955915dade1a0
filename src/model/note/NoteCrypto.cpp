/*
 * Manages the keys of locked notes between the keychain and memory, and seals and opens bytes with
 * them. Some methods use the keychain directly on the calling thread; retrieveKey, readStoredKey
 * and deleteKeyLater queue their access on a single worker, and the reads post their answers back
 * through m_mainThread. The key cache and the remembered sealings share m_lock, and a sealing is
 * kept only while the key that made it is cached. Keychain access happens outside that lock, so a
 * slow keyring does not block readers of the cache.
 */
#include "model/note/NoteCrypto.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/security/Crypto.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "platform/security/Keychain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>

QString describe(NoteCryptoError error)
{
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; the lookup happens
    // once, at the end. Both must use the same context, or the translation is not found.
    const char *text = "";
    switch (error) {
    case NoteCryptoError::encryptionFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "Couldn't encrypt the note's contents.");
        break;
    case NoteCryptoError::decryptionFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto",
                                 "Couldn't decrypt the note. The encryption key may have been "
                                 "removed.");
        break;
    case NoteCryptoError::keychainStoreFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "Couldn't store the encryption key in the keyring.");
        break;
    case NoteCryptoError::keychainReadFailed:
        text =
            QT_TRANSLATE_NOOP("NoteCrypto", "Couldn't read the encryption key from the keyring.");
        break;
    case NoteCryptoError::keychainDeleteFailed:
        text =
            QT_TRANSLATE_NOOP("NoteCrypto", "Couldn't remove the encryption key from the keyring.");
        break;
    case NoteCryptoError::authenticationCancelled:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "Authentication was cancelled.");
        break;
    case NoteCryptoError::keyMissing:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "No encryption key found for this note.");
        break;
    case NoteCryptoError::invalidLockedNoteState:
        text = QT_TRANSLATE_NOOP("NoteCrypto",
                                 "A locked note is missing its encrypted contents. Sync was paused "
                                 "to protect your notes.");
        break;
    }
    return QCoreApplication::translate("NoteCrypto", text);
}

NoteCrypto::NoteCrypto(Keychain &keychain) : m_keychain(keychain)
{
    // A single worker makes the requests run one after another: a key read asked before a removal
    // still sees the item.
    m_keyringRequests.setMaxThreadCount(1);
}

NoteCrypto::~NoteCrypto()
{
    // Queued tasks use this object and its keychain, so they must finish first. Answers already
    // posted but not delivered are discarded when m_mainThread is destroyed.
    m_keyringRequests.waitForDone();
}

std::optional<QByteArray> NoteCrypto::cachedKey(const QUuid &noteID) const
{
    // The key is copied out under the lock, so the caller's copy stays valid even if forget runs
    // right afterwards.
    const QMutexLocker locker(&m_lock);
    const auto found = m_keys.constFind(noteID);
    if (found == m_keys.cend())
        return std::nullopt;
    return *found;
}

void NoteCrypto::cacheKey(const QUuid &noteID, const QByteArray &key)
{
    const QMutexLocker locker(&m_lock);
    // What the old key sealed is no answer for the new one.
    if (const auto cached = m_keys.constFind(noteID); cached != m_keys.cend() && *cached != key)
        m_sealings.remove(noteID);
    // Caching the same key again keeps the remembered sealing, so unlocking a note twice costs no
    // new encryption.
    m_keys.insert(noteID, key);
}

void NoteCrypto::forget(const QUuid &noteID)
{
    const QMutexLocker locker(&m_lock);
    m_keys.remove(noteID);
    // Removed together with the key under one lock, so no other thread can see a sealing whose key
    // is gone.
    m_sealings.remove(noteID);
}

// Blocks on the keychain when the key is not cached, and leaves the cache as it was: finding a key
// here does not unlock the note.
std::expected<QByteArray, NoteCryptoError> NoteCrypto::storedKey(const QUuid &noteID)
{
    if (auto cached = cachedKey(noteID))
        return *cached;
    const auto stored = m_keychain.read(keychainService, Identifier::text(noteID));
    if (!stored) {
        qCWarning(lcLocking) << "reading a note key failed:" << stored.error().message;
        return std::unexpected(NoteCryptoError::keychainReadFailed);
    }
    // An item of the wrong size is reported like an absent one, since it cannot serve as a key.
    if (!*stored || (*stored)->size() != Crypto::keyLength)
        return std::unexpected(NoteCryptoError::keyMissing);
    return **stored;
}

// Asks the keychain even when a key is cached, because the body about to be locked needs a key
// that is really stored.
std::expected<QByteArray, NoteCryptoError> NoteCrypto::lockingKey(const QUuid &noteID)
{
    const auto stored = m_keychain.read(keychainService, Identifier::text(noteID));
    if (!stored) {
        qCWarning(lcLocking) << "reading a note key failed:" << stored.error().message;
        // A failed read must not lead on to making a key: the note may already have one that could
        // not be seen.
        return std::unexpected(NoteCryptoError::keychainReadFailed);
    }
    if (*stored) {
        // A stored item of another size is no key, and is not replaced either.
        if ((*stored)->size() != Crypto::keyLength)
            return std::unexpected(NoteCryptoError::keychainStoreFailed);
        cacheKey(noteID, **stored);
        return **stored;
    }
    const auto key = makeKey();
    if (!key)
        return std::unexpected(key.error());
    // The new key is handed out only after it is stored. Otherwise a body could be sealed with a
    // key that is lost when the program ends.
    if (const auto kept = storeKey(noteID, *key); !kept)
        return std::unexpected(kept.error());
    return *key;
}

void NoteCrypto::authenticate(DeviceOwnerAuthentication &authentication, const QString &reason,
                              QObject *context, std::function<void(bool)> done)
{
    authentication.authenticate(reason, [guard = QPointer(context), done = std::move(done)](
                                            DeviceOwnerAuthentication::Outcome outcome) {
        // The pointer is checked when the answer arrives, not when the question is asked. A null
        // context counts as gone, so done would never run.
        if (guard)
            done(outcome == DeviceOwnerAuthentication::Outcome::Authenticated);
    });
}

void NoteCrypto::retrieveKey(const QUuid &noteID, const QString &reason,
                             DeviceOwnerAuthentication &authentication, QObject *context,
                             std::function<void(KeyResult)> done)
{
    // Here done runs before retrieveKey returns, while on the other path it runs later from the
    // event loop. Callers must be ready for both. The authentication object is held by reference
    // and has to outlive the wait.
    if (auto cached = cachedKey(noteID)) {
        done(*cached);
        return;
    }
    // Asks for the owner only once the key is known to be here.
    readStoredKey(noteID, context,
                  [this, noteID, reason, &authentication, guard = QPointer(context),
                   done = std::move(done)](const KeyResult &stored) {
                      if (!stored) {
                          done(stored);
                          return;
                      }
                      // The answer may come after the caller went: it is dropped then.
                      authenticate(
                          authentication, reason, &m_mainThread,
                          [this, guard, noteID, key = *stored, done](bool authenticated) {
                              // The prompt itself is tied to m_mainThread, a member, so its answer
                              // is dropped once this object is destroyed and the captured this is
                              // not used afterwards. The caller's own context therefore needs this
                              // separate check.
                              if (!guard)
                                  return;
                              if (!authenticated) {
                                  done(std::unexpected(NoteCryptoError::authenticationCancelled));
                                  return;
                              }
                              // Cached before done runs, so the callback can already seal with
                              // this key; sealWithCachedKey would answer keyMissing otherwise.
                              cacheKey(noteID, key);
                              done(key);
                          });
                  });
}

void NoteCrypto::readStoredKey(const QUuid &noteID, QObject *context,
                               std::function<void(KeyResult)> done)
{
    // This part runs on the main thread, where the context can be checked and done called; the
    // worker below only reads and passes the result on.
    auto answer = [guard = QPointer(context), done = std::move(done)](
                      const std::expected<std::optional<QByteArray>, KeychainError> &stored) {
        if (!guard)
            return;
        if (!stored) {
            qCWarning(lcLocking) << "reading a note key failed:" << stored.error().message;
            done(std::unexpected(NoteCryptoError::keychainReadFailed));
            return;
        }
        if (!*stored || (*stored)->size() != Crypto::keyLength) {
            done(std::unexpected(NoteCryptoError::keyMissing));
            return;
        }
        done(**stored);
    };
    m_keyringRequests.start([this, noteID, answer = std::move(answer)] {
        auto stored = m_keychain.read(keychainService, Identifier::text(noteID));
        // A queued call runs in the thread m_mainThread belongs to, the one that created this
        // object, and needs that thread's event loop to be running.
        QMetaObject::invokeMethod(
            &m_mainThread, [answer, stored = std::move(stored)] { answer(stored); },
            Qt::QueuedConnection);
    });
}

std::expected<void, NoteCryptoError> NoteCrypto::storeKey(const QUuid &noteID,
                                                          const QByteArray &key)
{
    // The keychain comes first: if it refuses the item, the cache keeps what it had and nothing
    // can be sealed with a key that was not stored.
    if (const auto added = addKeyItem(noteID, key); !added)
        return added;
    cacheKey(noteID, key);
    return {};
}

std::expected<void, NoteCryptoError> NoteCrypto::addKeyItem(const QUuid &noteID,
                                                            const QByteArray &key)
{
    if (const auto added = m_keychain.write(keychainService, Identifier::text(noteID), key);
        !added) {
        qCWarning(lcLocking) << "storing a note key failed:" << added.error().message;
        return std::unexpected(NoteCryptoError::keychainStoreFailed);
    }
    return {};
}

std::expected<void, NoteCryptoError> NoteCrypto::copyKey(const QUuid &source, const QUuid &target)
{
    const auto key = storedKey(source);
    if (!key)
        return std::unexpected(key.error());
    // Calls addKeyItem rather than storeKey, so the key of the copy is not cached and the copy
    // stays locked until its owner unlocks it.
    return addKeyItem(target, *key);
}

std::expected<void, NoteCryptoError> NoteCrypto::deleteKey(const QUuid &noteID)
{
    // Forgotten before the removal is tried, so even when the keychain fails the key is no longer
    // in memory.
    forget(noteID);
    const auto removed = m_keychain.remove(keychainService, Identifier::text(noteID));
    if (!removed) {
        qCWarning(lcLocking) << "removing a note key failed:" << removed.error().message;
        return std::unexpected(NoteCryptoError::keychainDeleteFailed);
    }
    return {};
}

void NoteCrypto::deleteKeyLater(const QUuid &noteID)
{
    forget(noteID);
    // The account text is made now, on the calling thread. The destructor waits for this task, so
    // a removal asked just before shutdown still runs.
    m_keyringRequests.start([this, account = Identifier::text(noteID)] {
        if (const auto removed = m_keychain.remove(keychainService, account); !removed)
            qCWarning(lcLocking) << "removing a note key failed:" << removed.error().message;
    });
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::makeKey()
{
    auto key = Crypto::randomBytes(Crypto::keyLength);
    // A failure of the random source is reported as encryptionFailed, which is also what the user
    // would see if sealing failed.
    if (!key)
        return std::unexpected(NoteCryptoError::encryptionFailed);
    return *key;
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::seal(const QByteArray &plain,
                                                            const QByteArray &key)
{
    auto sealed = Crypto::sealAesGcm(plain, key);
    if (!sealed)
        return std::unexpected(NoteCryptoError::encryptionFailed);
    return *sealed;
}

std::expected<NoteCrypto::SealedBox, NoteCryptoError>
NoteCrypto::sealedBox(const QByteArray &combined)
{
    // The bound lets an empty cipher text through. With a 12-byte nonce and a 16-byte tag, 28
    // bytes give an empty middle part, 33 bytes give 5 bytes of it, and 27 are refused.
    if (combined.size() < Crypto::nonceLength + Crypto::tagLength)
        return std::unexpected(NoteCryptoError::decryptionFailed);
    return SealedBox{combined.left(Crypto::nonceLength),
                     combined.mid(Crypto::nonceLength,
                                  combined.size() - Crypto::nonceLength - Crypto::tagLength),
                     combined.right(Crypto::tagLength)};
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::open(const QByteArray &sealed,
                                                            const QByteArray &key)
{
    // Too short to hold a nonce and a tag: checked without copying the payload apart.
    if (sealed.size() < Crypto::nonceLength + Crypto::tagLength)
        return std::unexpected(NoteCryptoError::decryptionFailed);
    // GCM checks the tag as it decrypts, so a wrong key and altered bytes both fail here and
    // cannot be told apart by the error.
    auto plain = Crypto::openAesGcm(sealed, key);
    if (!plain)
        return std::unexpected(NoteCryptoError::decryptionFailed);
    return *plain;
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::sealWithCachedKey(const QUuid &noteID,
                                                                      const QByteArray &key,
                                                                      const QByteArray &digest,
                                                                      const Sealer &seal)
{
    // The mutex is not recursive and stays locked while seal runs, so other threads asking for a
    // cached key wait until the encryption is done.
    const QMutexLocker locker(&m_lock);
    const auto cached = m_keys.constFind(noteID);
    if (cached == m_keys.cend() || *cached != key)
        return std::unexpected(NoteCryptoError::keyMissing);
    // The digest alone is enough to compare, because cacheKey drops the sealing when the key
    // changes: whatever is found here was stored under the current key.
    if (const auto found = m_sealings.constFind(noteID);
        found != m_sealings.cend() && found->digest == digest)
        return found->sealed;
    auto sealed = seal();
    if (!sealed)
        return sealed;
    // One sealing is kept per note. After bodies A, B and A again, only B is remembered at the
    // third call, so seal is asked once more.
    m_sealings.insert(noteID, Sealing{digest, *sealed});
    return sealed;
}
