#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <variant>

// How turning cloud sync on ended.
namespace CloudSyncEnableResult {

struct Enabled
{};
struct EnabledWithPendingWork
{
    QString message;
};
// A locked note's encryption key could not be made ready for sync.
struct LockedKeyPreparationFailed
{
    QString message;
    std::optional<QUuid> noteID;
    std::optional<QString> noteTitle;
};
struct StartupFailed
{
    QString message;
};
struct BackupFailed
{};
struct AuthenticationCancelled
{};
struct Cancelled
{};
struct LockedNotesRequireOriginalAccount
{};
struct AccountUnavailable
{};
struct AccountVerificationFailed
{};
struct LocalStoreReadOnly
{};
struct Unavailable
{};

// A type of its own rather than an alias, so that an interface passing it on can declare it
// without this header.
struct Value : std::variant<Enabled, EnabledWithPendingWork, LockedKeyPreparationFailed,
                            StartupFailed, BackupFailed, AuthenticationCancelled, Cancelled,
                            LockedNotesRequireOriginalAccount, AccountUnavailable,
                            AccountVerificationFailed, LocalStoreReadOnly, Unavailable>
{
    using variant::variant;
};

} // namespace CloudSyncEnableResult
