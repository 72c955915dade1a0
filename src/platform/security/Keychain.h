#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>
#include <optional>

// Why the keychain refused a request, with its own words for the log (never the secret).
struct KeychainError
{
    QString message;
};

// The desktop's store of secrets, as synchronous calls. Implementations are thread-safe.
class Keychain
{
public:
    virtual ~Keychain() = default;

    // The secret stored under (service, account), or nothing when there is none.
    virtual std::expected<std::optional<QByteArray>, KeychainError>
    read(const QString &service, const QString &account) = 0;
    // Adds the secret. An item already there is never replaced: holding the same bytes it
    // counts as added, holding others the write fails (a locked note's key must not change
    // under its sealed body). The item is read back before success is reported.
    std::expected<void, KeychainError> write(const QString &service, const QString &account,
                                             const QByteArray &secret);
    // Removes the secret; a missing one counts as removed.
    virtual std::expected<void, KeychainError> remove(const QString &service,
                                                      const QString &account) = 0;

protected:
    // Stores the secret under (service, account), replacing what is there.
    virtual std::expected<void, KeychainError> store(const QString &service, const QString &account,
                                                     const QByteArray &secret) = 0;
};
