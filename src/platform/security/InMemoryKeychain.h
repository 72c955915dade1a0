#pragma once

#include "platform/security/Keychain.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>

// A keychain held in memory: the tests' keychain, and the fallback where no secret service
// runs (secrets then live only as long as the process).
class InMemoryKeychain final : public Keychain
{
public:
    std::expected<std::optional<QByteArray>, KeychainError> read(const QString &service,
                                                                 const QString &account) override;
    std::expected<void, KeychainError> remove(const QString &service,
                                              const QString &account) override;

    // Makes every later request fail, as a locked or absent keyring does.
    void setUnavailable(bool unavailable);
    qsizetype count() const;

private:
    std::expected<void, KeychainError> store(const QString &service, const QString &account,
                                             const QByteArray &secret) override;

    static QString itemKey(const QString &service, const QString &account);

    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_items;
    bool m_unavailable = false;
};
