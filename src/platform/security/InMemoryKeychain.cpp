/*
 * Keeps secrets in a hash, with one mutex taken by each public operation and a switch that makes
 * reads, stores and removals fail.
 */
#include "platform/security/InMemoryKeychain.h"

#include <QtCore/QMutexLocker>

namespace {

KeychainError unavailableError()
{
    return KeychainError{QStringLiteral("keychain unavailable")};
}

} // namespace

// The newline keeps pairs apart: "a" with "bc" and "ab" with "c" would otherwise share the key
// "abc". Service names must therefore hold no newline.
QString InMemoryKeychain::itemKey(const QString &service, const QString &account)
{
    return service + u'\n' + account;
}

std::expected<std::optional<QByteArray>, KeychainError>
InMemoryKeychain::read(const QString &service, const QString &account)
{
    const QMutexLocker locker(&m_mutex);
    if (m_unavailable)
        return std::unexpected(unavailableError());
    const auto found = m_items.constFind(itemKey(service, account));
    // A missing item is a success with no value, not an error; Keychain::write stores only after
    // such an answer.
    if (found == m_items.cend())
        return std::optional<QByteArray>();
    return std::optional<QByteArray>(*found);
}

std::expected<void, KeychainError>
InMemoryKeychain::store(const QString &service, const QString &account, const QByteArray &secret)
{
    const QMutexLocker locker(&m_mutex);
    if (m_unavailable)
        return std::unexpected(unavailableError());
    m_items.insert(itemKey(service, account), secret);
    return {};
}

std::expected<void, KeychainError> InMemoryKeychain::remove(const QString &service,
                                                            const QString &account)
{
    const QMutexLocker locker(&m_mutex);
    if (m_unavailable)
        return std::unexpected(unavailableError());
    // Removing an item that is not there succeeds as well.
    m_items.remove(itemKey(service, account));
    return {};
}

void InMemoryKeychain::setUnavailable(bool unavailable)
{
    const QMutexLocker locker(&m_mutex);
    // The items stay in place and can be read again once this is switched back.
    m_unavailable = unavailable;
}

qsizetype InMemoryKeychain::count() const
{
    const QMutexLocker locker(&m_mutex);
    return m_items.size();
}
