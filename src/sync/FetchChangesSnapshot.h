#pragma once

#include "model/note/NoteFolder.h"
#include "model/preferences/AppPreferences.h"
#include "sync/CloudChangeToken.h"
#include "sync/CloudDatabase.h"
#include "sync/pull/FetchedRecordSpool.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// What one pull gathered from the change feed, sorted by record type, before anything of it is
// applied. The last event of an identifier wins: filing a change takes it out of the deleted
// set and a deletion takes it out of the changed ones. A record that cannot become usable data
// (unreadable, too large, a note whose files did not come) is set aside with its revision, so
// that the rest of the pull applies without it. Changed notes, which can be many, wait in the
// spool until the merge reads them; the other records are read as they are filed.
struct FetchChangesSnapshot
{
    // Keeps the changed notes in `spool`.
    explicit FetchChangesSnapshot(std::shared_ptr<FetchedRecordSpool> spool);

    struct FetchedAttachment
    {
        QString fileExtension;
        QUuid noteID;
        std::optional<QString> stagedFile;
    };

    QHash<QUuid, FetchedRecordSpool::Place> changedNoteRecords;
    QSet<QUuid> deletedNoteIDs;
    std::optional<AppPreferences> changedPreferences;
    QHash<QUuid, NoteFolder> changedFolders;
    QSet<QUuid> deletedFolderIDs;
    QHash<QUuid, FetchedAttachment> changedAttachments;
    QSet<QUuid> deletedAttachmentIDs;
    std::optional<CloudChangeToken> pendingServerChangeToken;
    QList<CloudDatabase::SetAsideDocument> setAside;
    int receivedRecordCount = 0;
    // A changed note could not be kept: the pull is incomplete.
    bool keepingFailed = false;

    // Largest file of a note record the pull takes ("payload", "richTextAsset").
    static constexpr qint64 maximumNoteAssetBytes = 25'000'000;
    // Whether a file of `length` bytes under `key` of `record` is worth downloading.
    static bool wantsAsset(const CloudRecord &record, const QString &key, qint64 length);

    // The changed note's record as filed; nothing when the spool cannot give it back.
    std::optional<CloudRecord> noteRecord(const QUuid &id) const;

    void file(const CloudDatabase::ZoneChange &change);
    void fileChangedRecord(const CloudRecord &record);
    void fileDeletion(const QString &recordName, const QString &recordType);
    // What names a record to the user: its title, or the first line of its text.
    static QString titleOf(const CloudRecord &record);
    // Takes the record out of the changes and keeps it among those set aside.
    void setAsideRecord(const CloudRecord &record, CloudDatabase::SetAsideDocument::Reason reason);

private:
    std::shared_ptr<FetchedRecordSpool> m_spool;
};
