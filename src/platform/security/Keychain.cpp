/*
 * Writes a secret without ever replacing a different one it has read: it reads first, stores only
 * when nothing is there, then reads back to confirm.
 */
#include "platform/security/Keychain.h"

std::expected<void, KeychainError> Keychain::write(const QString &service, const QString &account,
                                                   const QByteArray &secret)
{
    const auto existing = read(service, account);
    if (!existing)
        return std::unexpected(existing.error());
    if (*existing) {
        // Writing the same secret again succeeds without another store, so callers may repeat a
        // write.
        if (**existing == secret)
            return {};
        return std::unexpected(KeychainError{QStringLiteral("another secret is stored there")});
    }
    if (const auto stored = store(service, account, secret); !stored)
        return stored;
    // The keyring may answer success and keep nothing (a locked collection, another writer).
    const auto kept = read(service, account);
    if (!kept)
        return std::unexpected(kept.error());
    if (!*kept || **kept != secret)
        return std::unexpected(KeychainError{QStringLiteral("the secret did not read back")});
    return {};
}
