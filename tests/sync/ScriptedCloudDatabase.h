#pragma once

#include "sync/CloudDatabase.h"

#include <QtCore/QList>

// A sync server that answers at once with what the test set: for the engine's own rules
// (generations, retries, follow-ups), where the real server cannot be made to fail on cue.
// Counts the calls.
class ScriptedCloudDatabase final : public CloudDatabase
{
public:
    void accountStatus(std::function<void(CloudResult<AccountStatus>)> done) override
    {
        ++accountStatusCalls;
        done(status);
    }
    void userRecordName(std::function<void(CloudResult<QString>)> done) override
    {
        ++userRecordNameCalls;
        done(userRecordNames.size() > 1 ? userRecordNames.takeFirst() : userRecordNames.first());
    }
    void ensureZone(std::function<void(CloudResult<Zone>)> done) override
    {
        ++ensureZoneCalls;
        done(zone);
    }
    void listenForChanges(std::function<void()> onChange,
                          std::function<void(CloudResult<void>)> done) override
    {
        ++listenCalls;
        changed = std::move(onChange);
        done({});
    }
    void stopListening() override { changed = nullptr; }

    static CloudError failure(CloudError::Code code)
    {
        return {code, QStringLiteral("scripted failure"), {}, {}};
    }

    CloudResult<AccountStatus> status = AccountStatus::available;
    // Answered in turn; the last one from then on.
    QList<CloudResult<QString>> userRecordNames{QStringLiteral("server/alice")};
    CloudResult<Zone> zone = Zone{QStringLiteral("epoch-1")};
    std::function<void()> changed;
    int accountStatusCalls = 0;
    int userRecordNameCalls = 0;
    int ensureZoneCalls = 0;
    int listenCalls = 0;
};
