/*
 * Sorts the events of one pull into changed and deleted collections by record type, so that a
 * later step can apply them together. Each event enters through file(), which sends it on as a
 * deletion or a changed record. Changed notes go to the shared spool and only their place is held
 * here, while folders, attachments and preferences are decoded at once. Records that fail decoding
 * or lack their files leave the changed maps and join the set-aside list. Events must be filed in
 * feed order, because a later one overrides an earlier one for the same identifier.
 */
#include "sync/FetchChangesSnapshot.h"

#include "model/note/NoteTitles.h"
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

FetchChangesSnapshot::FetchChangesSnapshot(std::shared_ptr<FetchedRecordSpool> spool)
    : m_spool(std::move(spool))
{
}

// Looks up the place kept at filing time and reads the record back from the spool. An identifier
// with no changed note and a failed read both give nothing.
std::optional<CloudRecord> FetchChangesSnapshot::noteRecord(const QUuid &id) const
{
    const auto place = changedNoteRecords.constFind(id);
    if (place == changedNoteRecords.cend())
        return std::nullopt;
    return m_spool->read(*place);
}

bool FetchChangesSnapshot::wantsAsset(const CloudRecord &record, const QString &, qint64 length)
{
    // A negative length is refused before either limit is compared, since it would pass both; a
    // length of 0 is accepted.
    if (length < 0)
        return false;
    // The limit for attachments depends on the file extension; a record without that field is
    // measured with an empty one.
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
    // Counts each changed record, including those later set aside or of a type not handled below;
    // deletions are not counted. The progress line appears at records 1, 25, 50, 75 and so on.
    ++receivedRecordCount;
    if (receivedRecordCount == 1 || receivedRecordCount % 25 == 0)
        qCInfo(lcSync).noquote()
            << QStringLiteral("Sync pull progress records=%1").arg(receivedRecordCount);
    const QString &type = record.recordType;
    if (isType(type, SyncRecordTypes::note)) {
        const std::optional<QUuid> id = Identifier::parse(record.recordName);
        bool filesCame = true;
        // A key that is absent is fine, but one that is present must have a downloaded file. A
        // note with "payload" staged and "richTextAsset" without a local file is therefore set
        // aside whole, not kept half complete.
        for (const char *key : {"payload", "richTextAsset"}) {
            const QString name = QString::fromLatin1(key);
            if (!record.has(name))
                continue;
            const std::optional<CloudAsset> asset = record.asset(name);
            filesCame = filesCame && asset && !asset->localFile.isEmpty();
        }
        if (!id || !filesCame)
            return setAsideRecord(record, CloudDatabase::SetAsideDocument::Reason::unreadable);
        const std::optional<FetchedRecordSpool::Place> place = m_spool->keep(record);
        // Failing to keep a note is a local failure, not a fault of the record, so it marks the
        // pull incomplete instead of setting the record aside.
        if (!place) {
            keepingFailed = true;
            return;
        }
        changedNoteRecords.insert(*id, *place);
        deletedNoteIDs.remove(*id);
    } else if (isType(type, SyncRecordTypes::preferences)) {
        std::optional<AppPreferences> preferences = PreferencesCloudRecord::read(record);
        if (!preferences)
            return setAsideRecord(record, CloudDatabase::SetAsideDocument::Reason::unreadable);
        // There is one preferences value per pull, so a later readable record replaces an earlier
        // one.
        changedPreferences = std::move(preferences);
    } else if (isType(type, SyncRecordTypes::fileAttachment)) {
        const std::optional<CloudAttachmentReference> attachment =
            NoteCloudCodec::decodeAttachment(record);
        if (!attachment)
            return setAsideRecord(record, CloudDatabase::SetAsideDocument::Reason::unreadable);
        // decodeAttachment accepts a record whose file was not downloaded, so the missing file has
        // to be caught here.
        if (!attachment->localFile) {
            qCWarning(lcSync).noquote() << QStringLiteral("Could not stage fetched attachment %1")
                                               .arg(Identifier::text(attachment->attachmentID));
            return setAsideRecord(record, CloudDatabase::SetAsideDocument::Reason::unreadable);
        }
        changedAttachments.insert(attachment->attachmentID,
                                  {attachment->fileExtension, attachment->noteID,
                                   attachment->localFile});
        deletedAttachmentIDs.remove(attachment->attachmentID);
    } else if (isType(type, SyncRecordTypes::folder)) {
        const std::optional<NoteFolder> folder = NoteCloudCodec::decodeFolder(record);
        if (!folder)
            return setAsideRecord(record, CloudDatabase::SetAsideDocument::Reason::unreadable);
        changedFolders.insert(folder->id, *folder);
        deletedFolderIDs.remove(folder->id);
    }
}

void FetchChangesSnapshot::fileDeletion(const QString &recordName, const QString &recordType)
{
    // A deletion carries no fields, so its name and type are all there is to go by. Names that are
    // not identifiers are ignored, and so are types other than the three below.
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

void FetchChangesSnapshot::setAsideRecord(const CloudRecord &record,
                                          CloudDatabase::SetAsideDocument::Reason reason)
{
    // An earlier revision of the same record may already be filed in this pull; it is withdrawn so
    // that it is not applied in place of the one set aside. Removing a key that a map does not
    // hold does nothing, so the type need not be checked.
    if (const std::optional<QUuid> id = Identifier::parse(record.recordName)) {
        changedNoteRecords.remove(*id);
        changedFolders.remove(*id);
        changedAttachments.remove(*id);
    }
    setAside.append({record.recordName, record.changeTag.value_or(QString()), record.recordType,
                     titleOf(record), reason});
}

QString FetchChangesSnapshot::titleOf(const CloudRecord &record)
{
    // A title of nothing but white space counts as missing, while a usable one is returned
    // untrimmed. Without title or text the result may be empty.
    if (const std::optional<QString> title = record.string(QStringLiteral("title"));
        title && !title->trimmed().isEmpty())
        return *title;
    return NoteTitles::fromBodyText(record.string(QStringLiteral("text")).value_or(QString()))
        .value_or(QString());
}
