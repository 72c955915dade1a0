#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <expected>
#include <optional>

class Keychain;
class UserDefaults;

// The sync account: the server, the user name and the password.
struct CloudAccount
{
    QUrl serverURL;
    QString userName;
    QString password;
};

// Where the account is kept: the server address and user name in the user defaults, the
// password only in the keyring (added, never overwritten: a new one replaces the old by
// removal first). The password is cached in memory after the first read and never logged.
class CloudAccountStore
{
public:
    static constexpr auto serverURLKey = "mirvo.syncServerURL";
    static constexpr auto userNameKey = "mirvo.syncUserName";
    static constexpr auto keychainService = "com.mirvo.syncAccount";
    static constexpr auto keychainAccount = "password";

    CloudAccountStore(UserDefaults &defaults, Keychain &keychain);

    // None until all three are stored.
    std::optional<CloudAccount> account();
    // Stores the account; answers whether anything of it changed. Refuses (with words for the
    // user) an address that is not HTTPS, other than plain HTTP to this computer, an empty user
    // name or password, and a keyring that does not take the password.
    std::expected<bool, QString> setAccount(const QUrl &serverURL, const QString &userName,
                                            const QString &password);

    // Plain HTTP is allowed only where nothing leaves this computer.
    static bool isAllowedServerURL(const QUrl &url);

private:
    std::optional<QString> storedPassword();

    UserDefaults &m_defaults;
    Keychain &m_keychain;
    std::optional<QString> m_cachedPassword;
};
