#include "model/note/NoteCrypto.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/security/Crypto.h"
#include "platform/security/Keychain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>

QString describe(NoteCryptoError error)
{
    const char *text = "";
    switch (error) {
    case NoteCryptoError::encryptionFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "The note could not be encrypted.");
        break;
    case NoteCryptoError::decryptionFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "The note could not be decrypted.");
        break;
    case NoteCryptoError::keychainStoreFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "The note's key could not be saved to the keyring.");
        break;
    case NoteCryptoError::keychainReadFailed:
        text =
            QT_TRANSLATE_NOOP("NoteCrypto", "The note's key could not be read from the keyring.");
        break;
    case NoteCryptoError::keychainDeleteFailed:
        text = QT_TRANSLATE_NOOP("NoteCrypto",
                                 "The note's key could not be removed from the keyring.");
        break;
    case NoteCryptoError::authenticationCancelled:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "Authentication was cancelled.");
        break;
    case NoteCryptoError::keyMissing:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "The key for this note is not available.");
        break;
    case NoteCryptoError::invalidLockedNoteState:
        text = QT_TRANSLATE_NOOP("NoteCrypto", "The locked note is in an invalid state.");
        break;
    }
    return QCoreApplication::translate("NoteCrypto", text);
}

NoteCrypto::NoteCrypto(Keychain &keychain) : m_keychain(keychain) {}

std::optional<QByteArray> NoteCrypto::cachedKey(const QUuid &noteID) const
{
    const QMutexLocker locker(&m_lock);
    const auto found = m_keys.constFind(noteID);
    if (found == m_keys.cend())
        return std::nullopt;
    return *found;
}

void NoteCrypto::cacheKey(const QUuid &noteID, const QByteArray &key)
{
    const QMutexLocker locker(&m_lock);
    m_keys.insert(noteID, key);
}

void NoteCrypto::forget(const QUuid &noteID)
{
    const QMutexLocker locker(&m_lock);
    m_keys.remove(noteID);
    m_sealings.remove(noteID);
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::storedKey(const QUuid &noteID)
{
    if (auto cached = cachedKey(noteID))
        return *cached;
    const auto stored = m_keychain.read(keychainService, Identifier::text(noteID));
    if (!stored) {
        qCWarning(lcLocking) << "reading a note key failed:" << stored.error().message;
        return std::unexpected(NoteCryptoError::keychainReadFailed);
    }
    if (!*stored || (*stored)->size() != Crypto::keyLength)
        return std::unexpected(NoteCryptoError::keyMissing);
    return **stored;
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::keyForLocking(const QUuid &noteID)
{
    const auto stored = m_keychain.read(keychainService, Identifier::text(noteID));
    if (!stored) {
        qCWarning(lcLocking) << "reading a note key failed:" << stored.error().message;
        return std::unexpected(NoteCryptoError::keychainReadFailed);
    }
    if (*stored && (*stored)->size() == Crypto::keyLength) {
        cacheKey(noteID, **stored);
        return **stored;
    }
    const auto key = makeKey();
    if (!key)
        return std::unexpected(key.error());
    if (const auto kept = storeKey(noteID, *key); !kept)
        return std::unexpected(kept.error());
    return *key;
}

std::expected<void, NoteCryptoError> NoteCrypto::storeKey(const QUuid &noteID,
                                                          const QByteArray &key)
{
    const auto written = m_keychain.write(keychainService, Identifier::text(noteID), key);
    if (!written) {
        qCWarning(lcLocking) << "storing a note key failed:" << written.error().message;
        return std::unexpected(NoteCryptoError::keychainStoreFailed);
    }
    cacheKey(noteID, key);
    return {};
}

std::expected<void, NoteCryptoError> NoteCrypto::copyKey(const QUuid &source, const QUuid &target)
{
    const auto key = storedKey(source);
    if (!key)
        return std::unexpected(key.error());
    const auto written = m_keychain.write(keychainService, Identifier::text(target), *key);
    if (!written) {
        qCWarning(lcLocking) << "copying a note key failed:" << written.error().message;
        return std::unexpected(NoteCryptoError::keychainStoreFailed);
    }
    return {};
}

std::expected<void, NoteCryptoError> NoteCrypto::deleteKey(const QUuid &noteID)
{
    forget(noteID);
    const auto removed = m_keychain.remove(keychainService, Identifier::text(noteID));
    if (!removed) {
        qCWarning(lcLocking) << "removing a note key failed:" << removed.error().message;
        return std::unexpected(NoteCryptoError::keychainDeleteFailed);
    }
    return {};
}

std::expected<QByteArray, NoteCryptoError> NoteCrypto::makeKey()
{
    auto key = Crypto::randomBytes(Crypto::keyLength);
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

std::expected<QByteArray, NoteCryptoError> NoteCrypto::open(const QByteArray &sealed,
                                                            const QByteArray &key)
{
    auto plain = Crypto::openAesGcm(sealed, key);
    if (!plain)
        return std::unexpected(NoteCryptoError::decryptionFailed);
    return *plain;
}

std::optional<QByteArray> NoteCrypto::rememberedSealing(const QUuid &noteID,
                                                        const QByteArray &digest,
                                                        const QByteArray &key) const
{
    const QMutexLocker locker(&m_lock);
    const auto found = m_sealings.constFind(noteID);
    if (found == m_sealings.cend() || found->digest != digest || found->key != key)
        return std::nullopt;
    return found->sealed;
}

void NoteCrypto::rememberSealing(const QUuid &noteID, const QByteArray &digest,
                                 const QByteArray &key, const QByteArray &sealed)
{
    const QMutexLocker locker(&m_lock);
    m_sealings.insert(noteID, Sealing{digest, key, sealed});
}
