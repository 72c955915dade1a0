#pragma once

#include "sync/CloudError.h"
#include "sync/CloudRecord.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

// Where the sync server's answers land: the account behind the stored credentials, its zone
// and its change feed. Every call answers once, on the main thread, unless the database is
// destroyed first. Records move through the same server (one document per record).
class CloudDatabase
{
public:
    enum class AccountStatus { available, noAccount };
    struct Zone
    {
        // Made anew when the zone is: a change token of another epoch is of a zone gone.
        QString epoch;
    };

    virtual ~CloudDatabase() = default;

    // Available when the server knows the stored user by the stored password.
    virtual void accountStatus(std::function<void(CloudResult<AccountStatus>)> done) = 0;
    // The account's lasting name: the server's identity and the user name.
    virtual void userRecordName(std::function<void(CloudResult<QString>)> done) = 0;
    // Makes the user's zone when missing and answers its epoch.
    virtual void ensureZone(std::function<void(CloudResult<Zone>)> done) = 0;
    // Starts listening for changes to the zone (after any listening before stops): answers once
    // the feed has answered, then calls `changed` each time it reports changes (also when the
    // zone's numbering started over, and once when it answers again after failing) and
    // `failed` with each answer that failed or could not be read, until stopListening.
    virtual void listenForChanges(std::function<void()> changed,
                                  std::function<void(const CloudError &)> failed,
                                  std::function<void(CloudResult<void>)> done) = 0;
    virtual void stopListening() = 0;

    // The records of `names` the server holds, all fields or only presence; with fields and an
    // `assetFolder`, the assets are downloaded into it. Strict: an answer that misses or repeats
    // a name fails as a whole.
    virtual void fetchRecords(const QStringList &names, bool withFields, const QString &assetFolder,
                              std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done) = 0;
    // Saves each record against its change tag; a per-record refusal does not fail the rest.
    struct SaveOutcome
    {
        QHash<QString, QString> savedChangeTags; // record name → the new change tag
        QHash<QString, CloudError> failures;
    };
    virtual void saveRecords(const QList<CloudRecord> &records,
                             std::function<void(CloudResult<SaveOutcome>)> done) = 0;
    // Deletes the named records (a missing one counts as deleted); answers the names deleted.
    // `recordTypes` stays on the tombstones so readers know what was deleted.
    virtual void deleteRecords(const QHash<QString, QString> &recordTypes,
                               std::function<void(CloudResult<QStringList>)> done) = 0;

    // Everything that changed in the zone after `since` (from the start when empty), in feed
    // order: each change reaches `received` as its page arrives, with its files downloaded,
    // and `done` answers once the feed has been read to its end, with the zone's epoch as read
    // at the start (a `since` of another epoch counts from a zone gone). What was received
    // counts only when `done` answers success. An asset is downloaded into `assetFolder` only
    // when `wantsAsset` accepts its size; one left out keeps an asset without a file. A document
    // too large or too broken to read is set aside, and the feed goes on past it. A zone gone
    // fails with zoneNotFound, a sequence the server refuses with changeTokenExpired.
    struct ZoneChange
    {
        CloudRecord record; // for a deletion: the name and the tombstone's type (may be empty)
        bool deleted = false;
    };
    struct SetAsideDocument
    {
        enum class Reason { tooLarge, unreadable };
        QString recordName;
        QString changeTag;
        QString recordType; // may be empty
        QString title;      // the record's "title", when it could be read
        Reason reason = Reason::unreadable;
    };
    struct ZoneChanges
    {
        QString lastSequence;
        QString epoch;
        QList<SetAsideDocument> setAside;
    };
    // Largest document the feed takes: what a CouchDB server stores by default.
    static constexpr qint64 maximumDocumentBytes = 8'000'000;
    using AssetFilter =
        std::function<bool(const CloudRecord &record, const QString &key, qint64 length)>;
    using ChangeReceiver = std::function<void(const ZoneChange &change)>;
    virtual void fetchZoneChanges(const QString &since, const QString &assetFolder,
                                  AssetFilter wantsAsset, ChangeReceiver received,
                                  std::function<void(CloudResult<ZoneChanges>)> done) = 0;
};
