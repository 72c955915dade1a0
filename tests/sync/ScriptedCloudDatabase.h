#pragma once

#include "sync/CloudDatabase.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QSet>
#include <QtCore/QStringList>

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
                          std::function<void(const CloudError &)> onFailure,
                          std::function<void(CloudResult<void>)> done) override
    {
        ++listenCalls;
        changed = std::move(onChange);
        feedFailed = std::move(onFailure);
        done({});
    }
    void stopListening() override
    {
        changed = nullptr;
        feedFailed = nullptr;
    }
    // Records: a store in memory; `saveFailures` answer save requests in turn first.
    // With fields and a folder the files are downloaded into it, as the real server's are.
    void fetchRecords(const QStringList &names, bool withFields, const QString &assetFolder,
                      std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done) override
    {
        ++fetchCalls;
        fetchedNames.append(names);
        if (!fetchFailures.isEmpty())
            return done(std::unexpected(fetchFailures.takeFirst()));
        QHash<QString, CloudRecord> found;
        for (const QString &name : names) {
            if (!records.contains(name))
                continue;
            CloudRecord record = records.value(name);
            for (auto field = record.fields.begin(); field != record.fields.end(); ++field)
                if (auto *asset = std::get_if<CloudAsset>(&*field); asset && withFields && !assetFolder.isEmpty()) {
                    const QString downloaded = assetFolder + u'/' + name + u'.' + field.key();
                    QFile::copy(asset->localFile, downloaded);
                    asset->localFile = downloaded;
                }
            found.insert(name, record);
        }
        done(found);
    }
    void saveRecords(const QList<CloudRecord> &batch,
                     std::function<void(CloudResult<SaveOutcome>)> done) override
    {
        calls.append(u"save:"_qs + QString::number(batch.size()));
        if (!saveFailures.isEmpty())
            return done(std::unexpected(saveFailures.takeFirst()));
        SaveOutcome outcome;
        for (const CloudRecord &record : batch) {
            if (changedOnServer.contains(record.recordName)) {
                outcome.failures.insert(record.recordName, failure(CloudError::Code::serverRecordChanged));
                continue;
            }
            CloudRecord saved = record;
            // The server keeps the files: the push removes its staged copies.
            for (auto field = saved.fields.begin(); field != saved.fields.end(); ++field)
                if (auto *asset = std::get_if<CloudAsset>(&*field); asset && !asset->localFile.isEmpty()) {
                    const QString kept = files.filePath(record.recordName + u'.' + field.key());
                    QFile::remove(kept);
                    QFile::copy(asset->localFile, kept);
                    asset->localFile = kept;
                }
            saved.changeTag = QString::number(++revision);
            records.insert(record.recordName, saved);
            outcome.savedChangeTags.insert(record.recordName, *saved.changeTag);
        }
        if (beforeSaveAnswer)
            beforeSaveAnswer();
        done(outcome);
    }
    void deleteRecords(const QHash<QString, QString> &recordTypes,
                       std::function<void(CloudResult<QStringList>)> done) override
    {
        calls.append(u"delete:"_qs + QString::number(recordTypes.size()));
        if (!deleteFailures.isEmpty())
            return done(std::unexpected(deleteFailures.takeFirst()));
        for (auto name = recordTypes.begin(); name != recordTypes.end(); ++name) {
            records.remove(name.key());
            tombstones.insert(name.key(), name.value());
        }
        done(recordTypes.keys());
    }

    // One answer of the change feed: its changes, then how it ends (the zone's epoch when empty).
    struct ZoneChangesScript
    {
        QList<ZoneChange> changes;
        QString lastSequence;
        QList<SetAsideDocument> setAside;
    };
    // Answers `zoneChanges` in turn, then no changes; records each `since` asked.
    void fetchZoneChanges(const QString &since, const QString &, AssetFilter,
                          ChangeReceiver received,
                          std::function<void(CloudResult<ZoneChanges>)> done) override
    {
        sinceAsked.append(since);
        const CloudResult<ZoneChangesScript> answer =
            zoneChanges.isEmpty() ? ZoneChangesScript{{}, since, {}} : zoneChanges.takeFirst();
        if (!answer)
            return done(std::unexpected(answer.error()));
        for (const ZoneChange &change : answer->changes)
            received(change);
        done(ZoneChanges{answer->lastSequence, zone ? zone->epoch : QString(), answer->setAside});
    }

    static CloudError failure(CloudError::Code code)
    {
        return {code, QStringLiteral("scripted failure"), {}, {}};
    }

    CloudResult<AccountStatus> status = AccountStatus::available;
    // Answered in turn; the last one from then on.
    QList<CloudResult<QString>> userRecordNames{QStringLiteral("server/alice")};
    CloudResult<Zone> zone = Zone{QStringLiteral("epoch-1")};
    std::function<void()> changed;
    std::function<void(const CloudError &)> feedFailed;
    int accountStatusCalls = 0;
    int userRecordNameCalls = 0;
    int ensureZoneCalls = 0;
    int listenCalls = 0;
    QHash<QString, CloudRecord> records;
    QList<CloudError> fetchFailures;
    QList<CloudError> saveFailures;
    QList<CloudError> deleteFailures; // answer delete requests in turn first
    std::function<void()> beforeSaveAnswer; // runs while a save is "in flight"
    QSet<QString> changedOnServer; // saves of these are refused as changed meanwhile
    QStringList calls;             // "save:N", "delete:N" in turn
    int fetchCalls = 0;
    QStringList fetchedNames;             // every name asked for, in turn
    QHash<QString, QString> tombstones; // name → the record type its deletion kept
    int revision = 0;
    QList<CloudResult<ZoneChangesScript>> zoneChanges;
    QStringList sinceAsked;
    QTemporaryDir files;
};
