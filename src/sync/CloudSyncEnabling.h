#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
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

using Value = std::variant<Enabled, EnabledWithPendingWork, LockedKeyPreparationFailed,
                           StartupFailed, BackupFailed, AuthenticationCancelled, Cancelled,
                           LockedNotesRequireOriginalAccount, AccountUnavailable,
                           AccountVerificationFailed, LocalStoreReadOnly, Unavailable>;

} // namespace CloudSyncEnableResult

// The part of the cloud sync engine that the preferences and the launch offer use: the account
// and turning sync on at the user's request.
class CloudSyncEnabling
{
public:
    virtual ~CloudSyncEnabling() = default;

    // Whether this process may use the sync server at all.
    virtual bool isAvailable() const = 0;
    // Turns sync on with its safety steps; `finished` runs once, on the main thread.
    virtual void enable(std::function<void(const CloudSyncEnableResult::Value &)> finished) = 0;
    // Stores the sync account (the password in the keyring only); a change of any of the three
    // restarts running sync for the new account. The error is in words for the user.
    virtual std::expected<void, QString> setAccount(const QUrl &serverURL, const QString &userName,
                                                    const QString &password) = 0;
};
