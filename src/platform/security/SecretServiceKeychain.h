#pragma once

#include "platform/security/Keychain.h"

#include <chrono>
#include <memory>

class QThread;
class QObject;
struct SecretServiceOutcome;

// The desktop keyring over the Secret Service (QtKeychain, in the keychain module loaded with the
// first request). Requests run on a worker thread of their own with its event loop, so a caller
// waits without spinning a nested event loop. Secrets are never written to a plain-text fallback.
class SecretServiceKeychain final : public Keychain
{
public:
    // A keyring that does not answer within `requestTimeout` must not hang the caller (the
    // save thread reads keys): the request fails.
    explicit SecretServiceKeychain(
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(30));
    ~SecretServiceKeychain() override;

    std::expected<std::optional<QByteArray>, KeychainError> read(const QString &service,
                                                                 const QString &account) override;
    std::expected<void, KeychainError> remove(const QString &service,
                                              const QString &account) override;

private:
    std::expected<void, KeychainError> store(const QString &service, const QString &account,
                                             const QByteArray &secret) override;

    SecretServiceOutcome
    run(const std::function<void(QObject *context, std::function<void(SecretServiceOutcome)>)>
            &start);

    std::unique_ptr<QThread> m_thread;
    std::chrono::milliseconds m_requestTimeout;
    QObject *m_context = nullptr; // lives on m_thread
};
