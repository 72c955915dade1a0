#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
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

// The part of the cloud sync engine that turns sync on at the user's request.
class CloudSyncEnabling
{
public:
    virtual ~CloudSyncEnabling() = default;

    // Whether this process may use the cloud at all.
    virtual bool isAvailable() const = 0;
    // Turns sync on with its safety steps; `finished` runs once, on the main thread.
    virtual void enable(std::function<void(const CloudSyncEnableResult::Value &)> finished) = 0;
};

// Until sync exists: never available, and asking answers so.
class UnavailableCloudSync final : public CloudSyncEnabling
{
public:
    bool isAvailable() const override { return false; }
    void enable(std::function<void(const CloudSyncEnableResult::Value &)> finished) override
    {
        finished(CloudSyncEnableResult::Unavailable{});
    }
};
