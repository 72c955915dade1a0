#include "sync/FetchChangesSnapshot.h"

#include "model/objects/media/AttachmentLimits.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "sync/NoteCloudCodec.h"
#include "sync/PreferencesCloudRecord.h"
#include "sync/SyncRecordTypes.h"

namespace {

bool isType(const QString &type, const char *name)
{
    return type == QLatin1StringView(name);
}

} // namespace

bool FetchChangesSnapshot::wantsAsset(const CloudRecord &record, const QString & /*key*/,
                                      qint64 length)
{
    if (length < 0)
        return false;
    if (isType(record.recordType, SyncRecordTypes::fileAttachment))
        return length <= maximumAttachmentBytes(
                             record.string(QStringLiteral("fileExtension")).value_or(QString()));
    // Capped so that one huge document cannot fill the disk.
    return length <= maximumNoteAssetBytes;
}

void FetchChangesSnapshot::file(const CloudDatabase::ZoneChange &change)
{
    if (change.deleted)
        fileDeletion(change.record.recordName, change.record.recordType);
    else
        fileChangedRecord(change.record);
}

void FetchChangesSnapshot::fileChangedRecord(const CloudRecord &record)
{
    ++receivedRecordCount;
    if (receivedRecordCount == 1 || receivedRecordCount % 25 == 0)
        qCInfo(lcSync).noquote()
            << QStringLiteral("Sync pull progress records=%1").arg(receivedRecordCount);
    const QString &type = record.recordType;
    if (isType(type, SyncRecordTypes::note)) {
        const std::optional<QUuid> id = Identifier::parse(record.recordName);
        bool filesCame = true;
        for (const char *key : {"payload", "richTextAsset"}) {
            const QString name = QString::fromLatin1(key);
            if (!record.has(name))
                continue;
            const std::optional<CloudAsset> asset = record.asset(name);
            filesCame = filesCame && asset && !asset->localFile.isEmpty();
        }
        if (!id || !filesCame) {
            recordMaterializationFailed = true;
            return;
        }
        changedNoteRecords.insert(*id, record);
        deletedNoteIDs.remove(*id);
    } else if (isType(type, SyncRecordTypes::preferences)) {
        std::optional<AppPreferences> preferences = PreferencesCloudRecord::read(record);
        if (!preferences) {
            recordMaterializationFailed = true;
            return;
        }
        changedPreferences = std::move(preferences);
    } else if (isType(type, SyncRecordTypes::fileAttachment)) {
        const std::optional<CloudAttachmentReference> attachment =
            NoteCloudCodec::decodeAttachment(record);
        if (!attachment) {
            recordMaterializationFailed = true;
            return;
        }
        if (!attachment->localFile) {
            recordMaterializationFailed = true;
            qCWarning(lcSync).noquote() << QStringLiteral("Could not stage fetched attachment %1")
                                               .arg(Identifier::text(attachment->attachmentID));
        }
        changedAttachments.insert(attachment->attachmentID,
                                  {attachment->fileExtension, attachment->noteID,
                                   attachment->localFile});
        deletedAttachmentIDs.remove(attachment->attachmentID);
    } else if (isType(type, SyncRecordTypes::folder)) {
        const std::optional<NoteFolder> folder = NoteCloudCodec::decodeFolder(record);
        if (!folder) {
            recordMaterializationFailed = true;
            return;
        }
        changedFolders.insert(folder->id, *folder);
        deletedFolderIDs.remove(folder->id);
    }
}

void FetchChangesSnapshot::fileDeletion(const QString &recordName, const QString &recordType)
{
    const std::optional<QUuid> id = Identifier::parse(recordName);
    if (!id)
        return;
    if (isType(recordType, SyncRecordTypes::note)) {
        changedNoteRecords.remove(*id);
        deletedNoteIDs.insert(*id);
    } else if (isType(recordType, SyncRecordTypes::fileAttachment)) {
        changedAttachments.remove(*id);
        deletedAttachmentIDs.insert(*id);
    } else if (isType(recordType, SyncRecordTypes::folder)) {
        changedFolders.remove(*id);
        deletedFolderIDs.insert(*id);
    }
}
