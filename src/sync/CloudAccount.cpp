/*
 * Splits the sync account between the user defaults and the keyring, and joins it again on
 * reading. Both directions pass the address through isAllowedServerURL, so one changed in the
 * defaults by other means is checked again before use. setAccount stores the password first and
 * the defaults last, so a keyring failure leaves the stored address and user name untouched.
 */
#include "sync/CloudAccount.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/security/Keychain.h"

#include <QtCore/QCoreApplication>

// Only references are kept: both objects must outlive the store.
CloudAccountStore::CloudAccountStore(UserDefaults &defaults, Keychain &keychain)
    : m_defaults(defaults), m_keychain(keychain)
{
}

bool CloudAccountStore::isAllowedServerURL(const QUrl &url)
{
    // The address is stored as text in the defaults, so a password written inside it would end up
    // outside the keyring.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    if (host == u"localhost" || host == u"::1")
        return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127")
        return false;
    for (const QString &part : parts) {
        bool isNumber = false;
        // toUInt gives 0 for text, which passes the range test, so the flag must be checked too:
        // "127.a.example.com" has four parts starting with 127 but fails at "a".
        if (part.toUInt(&isNumber) > 255 || !isNumber)
            return false;
    }
    return true;
}

std::optional<QString> CloudAccountStore::storedPassword()
{
    if (m_cachedPassword)
        return m_cachedPassword;
    auto read = m_keychain.read(QString::fromLatin1(keychainService),
                                QString::fromLatin1(keychainAccount));
    if (!read) {
        qCWarning(lcSync).noquote()
            << QStringLiteral("Could not read the sync password: %1").arg(read.error().message);
        return std::nullopt;
    }
    // Only a password that was found is cached; after an error or a missing entry the next call
    // asks the keyring again.
    if (*read)
        m_cachedPassword = QString::fromUtf8(**read);
    return m_cachedPassword;
}

std::optional<CloudAccount> CloudAccountStore::account()
{
    const QUrl url(m_defaults.value<QString>(serverURLKey, QString()));
    const QString userName = m_defaults.value<QString>(userNameKey, QString());
    if (!isAllowedServerURL(url) || userName.isEmpty())
        return std::nullopt;
    const std::optional<QString> password = storedPassword();
    if (!password || password->isEmpty())
        return std::nullopt;
    return CloudAccount{url, userName, *password};
}

std::expected<bool, QString> CloudAccountStore::setAccount(const QUrl &serverURL,
                                                           const QString &userName,
                                                           const QString &password)
{
    if (!isAllowedServerURL(serverURL))
        return std::unexpected(QCoreApplication::translate(
            "CloudAccount", "Use an https:// server address (http:// only for this computer)."));
    if (userName.trimmed().isEmpty() || password.isEmpty())
        return std::unexpected(
            QCoreApplication::translate("CloudAccount", "Enter a user name and a password."));

    const QString service = QString::fromLatin1(keychainService);
    const QString account = QString::fromLatin1(keychainAccount);
    // An unreadable or missing password compares as different from any text, so it is written
    // anew.
    const bool passwordChanged = storedPassword() != password;
    if (passwordChanged) {
        // Cleared before the keyring is touched: if removal or writing fails, the next read asks
        // the keyring what it really holds instead of trusting the old copy.
        m_cachedPassword.reset();
        auto removed = m_keychain.remove(service, account);
        // Writing is tried only after a successful removal; a removal error is passed on in the
        // same type, so one check below covers both steps.
        auto written = removed ? m_keychain.write(service, account, password.toUtf8())
                               : std::expected<void, KeychainError>(std::unexpected(removed.error()));
        if (!written) {
            qCWarning(lcSync).noquote()
                << QStringLiteral("Could not store the sync password: %1")
                       .arg(written.error().message);
            return std::unexpected(QCoreApplication::translate(
                "CloudAccount", "The password couldn’t be saved in the keyring."));
        }
        m_cachedPassword = password;
    }
    // Must be worked out before the setValue calls below, which replace the values it compares
    // with.
    const bool changed = passwordChanged ||
                         m_defaults.value<QString>(serverURLKey, QString()) != serverURL.toString() ||
                         m_defaults.value<QString>(userNameKey, QString()) != userName;
    m_defaults.setValue<QString>(serverURLKey, serverURL.toString());
    m_defaults.setValue<QString>(userNameKey, userName);
    m_defaults.sync();
    return changed;
}
