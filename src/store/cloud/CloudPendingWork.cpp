/*
 * Turns the list of outstanding cloud work into JSON bytes and back, and supplies the order of its
 * ids and the wait between write attempts. encode and decode pass through the Json specialisations
 * below, which handle the outer object key by key and each archived account's deletions through a
 * field table. Errors travel up as results, so a caller gets either a complete value or an error.
 */
#include "store/cloud/CloudPendingWork.h"

#include "model/values/Identifier.h"
#include "model/values/JsonFields.h"
#include "model/values/JsonTry.h"

#include <algorithm>

// An account name alone, or an archived entry whose lists are all empty, already makes this false.
bool CloudPendingWork::isEmpty() const
{
    return notes.isEmpty() && attachments.isEmpty() && folders.isEmpty() &&
           attachmentUploads.isEmpty() && unclaimedAttachments.isEmpty() && !accountRecordName &&
           archivedDeletions.isEmpty();
}

QList<QUuid> CloudPendingWork::sorted(const QSet<QUuid> &ids)
{
    QList<QUuid> list(ids.cbegin(), ids.cend());
    // A QSet has no dependable iteration order, so without the sort the same ids could be written
    // differently each time.
    std::sort(list.begin(), list.end(), Identifier::lessByText);
    return list;
}

QByteArray CloudPendingWork::encode() const
{
    return serializeJson(Json<CloudPendingWork>::write(*this));
}

JsonResult<CloudPendingWork> CloudPendingWork::decode(const QByteArray &bytes)
{
    const JsonResult<QJsonValue> document = parseJsonDocument(bytes);
    if (!document)
        return std::unexpected(document.error());
    return Json<CloudPendingWork>::read(*document);
}

int CloudPendingWork::retryDelaySeconds(int attempt)
{
    // Attempt 0 gives 1 << 0 = 1 and attempt 5 gives 32, while 6 gives 64, cut to 60. The clamp
    // treats negative attempts as 0 and keeps the shift within range for large ones.
    return std::min(60, 1 << std::clamp(attempt, 0, 6));
}

namespace {

// One table drives both reading and writing, so the two cannot drift apart. Unlike the keys of the
// outer object, these three are required.
constexpr auto deletionIntentFields =
    std::tuple{JsonFields::required("notes", &CloudDeletionIntent::notes),
               JsonFields::required("attachments", &CloudDeletionIntent::attachments),
               JsonFields::required("folders", &CloudDeletionIntent::folders)};

} // namespace

JsonResult<CloudDeletionIntent> Json<CloudDeletionIntent>::read(const QJsonValue &value)
{
    return JsonFields::read<CloudDeletionIntent>(value, deletionIntentFields);
}

QJsonValue Json<CloudDeletionIntent>::write(const CloudDeletionIntent &value)
{
    return JsonFields::write(value, deletionIntentFields);
}

JsonResult<CloudPendingWork> Json<CloudPendingWork>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    CloudPendingWork work;
    // Every top-level key may be absent; a present one must hold the right type.
    for (auto [key, list] :
         {std::pair{"notes", &work.notes}, std::pair{"attachments", &work.attachments},
          std::pair{"folders", &work.folders},
          std::pair{"attachmentUploads", &work.attachmentUploads},
          std::pair{"unclaimedAttachments", &work.unclaimedAttachments}}) {
        // The empty default stands in for an absent key. An error leaves at once, and the partly
        // filled `work` is dropped with it.
        auto ids = reader->value<QList<QUuid>>(key, {});
        if (!ids)
            return std::unexpected(ids.error());
        *list = std::move(*ids);
    }
    MIRVO_TRY(account, reader->optional<QString>("accountRecordName"));
    work.accountRecordName = std::move(*account);
    auto archived = reader->value<QMap<QString, CloudDeletionIntent>>("archivedDeletions", {});
    if (!archived)
        return std::unexpected(archived.error());
    work.archivedDeletions = std::move(*archived);
    return work;
}

QJsonValue Json<CloudPendingWork>::write(const CloudPendingWork &work)
{
    JsonObjectWriter writer;
    // These keys are spelled separately in read, so a renamed or new field must be changed in both
    // places, and in isEmpty if it counts as work.
    writer.write("notes", work.notes);
    writer.write("attachments", work.attachments);
    writer.write("folders", work.folders);
    writer.write("attachmentUploads", work.attachmentUploads);
    writer.write("unclaimedAttachments", work.unclaimedAttachments);
    writer.writeOptional("accountRecordName", work.accountRecordName);
    writer.write("archivedDeletions", work.archivedDeletions);
    return writer.take();
}
