#pragma once

#include "sync/CloudDatabase.h"

#include <QtCore/QStringList>

// The real server, with a step of the test's own before the next save reaches it: another
// computer's write landing between the push's fetch and its save, or a failure the server
// cannot be made to give on cue. Lists the record calls in turn ("fetch:N", "save:N").
class InterposedCloudDatabase final : public CloudDatabase
{
public:
    explicit InterposedCloudDatabase(CloudDatabase &server) : m_server(server) {}

    void accountStatus(std::function<void(CloudResult<AccountStatus>)> done) override
    {
        m_server.accountStatus(std::move(done));
    }
    void userRecordName(std::function<void(CloudResult<QString>)> done) override
    {
        m_server.userRecordName(std::move(done));
    }
    void ensureZone(std::function<void(CloudResult<Zone>)> done) override
    {
        m_server.ensureZone(std::move(done));
    }
    void listenForChanges(std::function<void()> changed,
                          std::function<void(const CloudError &)> failed,
                          std::function<void(CloudResult<void>)> done) override
    {
        m_server.listenForChanges(std::move(changed), std::move(failed), std::move(done));
    }
    void stopListening() override { m_server.stopListening(); }
    void fetchRecords(const QStringList &names, bool withFields, const QString &assetFolder,
                      std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done) override
    {
        calls.append(u"fetch:"_qs + QString::number(names.size()));
        m_server.fetchRecords(names, withFields, assetFolder, std::move(done));
    }
    void saveRecords(const QList<CloudRecord> &records,
                     std::function<void(CloudResult<SaveOutcome>)> done) override
    {
        calls.append(u"save:"_qs + QString::number(records.size()));
        if (failNextSave)
            return done(std::unexpected(*std::exchange(failNextSave, std::nullopt)));
        auto save = [this, records, done = std::move(done)]() mutable {
            m_server.saveRecords(records, std::move(done));
        };
        if (beforeNextSave)
            return std::exchange(beforeNextSave, nullptr)(std::move(save));
        save();
    }
    void deleteRecords(const QHash<QString, QString> &recordTypes,
                       std::function<void(CloudResult<QStringList>)> done) override
    {
        calls.append(u"delete:"_qs + QString::number(recordTypes.size()));
        m_server.deleteRecords(recordTypes, std::move(done));
    }
    void fetchZoneChanges(const QString &since, const QString &assetFolder, AssetFilter wantsAsset,
                          ChangeReceiver received,
                          std::function<void(CloudResult<ZoneChanges>)> done) override
    {
        m_server.fetchZoneChanges(since, assetFolder, std::move(wantsAsset), std::move(received),
                                  std::move(done));
    }

    // Runs once before the next save; the save reaches the server when it calls `proceed`.
    std::function<void(std::function<void()> proceed)> beforeNextSave;
    // The next save fails with this without reaching the server.
    std::optional<CloudError> failNextSave;
    QStringList calls;

private:
    CloudDatabase &m_server;
};
