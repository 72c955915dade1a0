#pragma once

#include "model/values/Date.h"
#include "sync/CloudSyncEnableResult.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <expected>
#include <functional>
#include <optional>

class QObject;
struct SyncStatus;

// The part of the cloud sync engine that the preferences and the launch offer use: the account,
// turning sync on at the user's request and off again, and the state the sync card shows.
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
    // Tears running sync down at once; harmless when it is not running.
    virtual void stop() = 0;

    virtual const SyncStatus &status() const = 0;
    // The first complete sync after turning sync on has not finished yet.
    virtual bool isInitialConvergencePending() const = 0;
    virtual std::optional<Date> lastSyncedAt() const = 0;
    // An enable is running; another one answers Cancelled.
    virtual bool isPreparingEnable() const = 0;
    // `changed` runs after any of the four above changed, while `context` lives.
    virtual void observeChanges(QObject *context, std::function<void()> changed) = 0;
};
