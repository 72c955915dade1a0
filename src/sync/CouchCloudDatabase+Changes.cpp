#include "sync/CouchCloudDatabase.h"

#include "platform/network/HttpExchange.h"
#include "sync/CloudRecordDocument.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>

namespace {

QString changesTr(const char *text)
{
    return QCoreApplication::translate("CouchCloudDatabase", text);
}

QString sequence(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    return QString::number(value.toInteger());
}

CloudError changesError(CloudError::Code code, const QString &message)
{
    return {code, message, {}, {}};
}

} // namespace

void CouchCloudDatabase::fetchZoneChanges(const QString &since, const QString &assetFolder,
                                          AssetFilter wantsAsset,
                                          std::function<void(CloudResult<ZoneChanges>)> done)
{
    auto found = std::make_shared<ZoneChanges>();
    found->lastSequence = since.isEmpty() ? QStringLiteral("0") : since;
    fetchChangesPage(found->lastSequence, assetFolder, std::move(wantsAsset), found,
                     std::make_shared<QList<std::pair<QString, QString>>>(), std::move(done));
}

void CouchCloudDatabase::fetchChangesPage(const QString &since, const QString &assetFolder,
                                          AssetFilter wantsAsset, std::shared_ptr<ZoneChanges> found,
                                          std::shared_ptr<QList<std::pair<QString, QString>>> assets,
                                          std::function<void(CloudResult<ZoneChanges>)> done)
{
    const QString path = zoneDatabase() +
                         u"/_changes?include_docs=true&style=main_only&limit=" +
                         QString::number(changesPageSize) + u"&since=" +
                         QString::fromLatin1(QUrl::toPercentEncoding(since));
    send("GET", path, {}, requestTimeoutMs,
         [this, assetFolder, wantsAsset = std::move(wantsAsset), found, assets,
          done = std::move(done)](const CloudResult<HttpResponse> &answer) mutable {
             if (!answer)
                 return done(std::unexpected(answer.error()));
             if (answer->status == 404)
                 return done(std::unexpected(changesError(
                     CloudError::Code::zoneNotFound,
                     changesTr("Your notes’ database is missing on the sync server."))));
             if (answer->status == 400)
                 return done(std::unexpected(changesError(
                     CloudError::Code::changeTokenExpired,
                     changesTr("The sync server no longer knows the last change fetched."))));
             if (answer->status != 200)
                 return done(std::unexpected(cloudErrorForResponse(*answer)));
             const QJsonDocument json = QJsonDocument::fromJson(answer->body);
             const QJsonArray rows = json.object().value(u"results").toArray();
             if (!json.isObject() || !json.object().value(u"results").isArray())
                 return done(std::unexpected(changesError(
                     CloudError::Code::badServerAnswer,
                     changesTr("The sync server sent an answer Mirvo doesn’t understand."))));
             for (const QJsonValue &value : rows) {
                 const QJsonObject row = value.toObject();
                 const QString id = row.value(u"id").toString();
                 if (id.isEmpty() || id.startsWith(u'_'))
                     continue; // design documents are the server's own
                 const QJsonObject document = row.value(u"doc").toObject();
                 ZoneChange change;
                 change.deleted = row.value(u"deleted").toBool();
                 if (change.deleted) {
                     change.record.recordName = id;
                     change.record.recordType = document.value(u"recordType").toString();
                     found->changes.append(std::move(change));
                     continue;
                 }
                 std::optional<CloudRecord> record = CloudRecordDocument::decode(document);
                 if (!record)
                     continue; // not one of ours, or a large record's intermediate revision
                 const QJsonObject stubs = document.value(u"_attachments").toObject();
                 for (auto stub = stubs.begin(); stub != stubs.end(); ++stub)
                     if (wantsAsset(*record, stub.key(),
                                    stub->toObject().value(u"length").toInteger()))
                         assets->append({record->recordName, stub.key()});
                 change.record = std::move(*record);
                 found->changes.append(std::move(change));
             }
             found->lastSequence = sequence(json.object().value(u"last_seq"));
             if (rows.size() >= changesPageSize)
                 return fetchChangesPage(found->lastSequence, assetFolder, std::move(wantsAsset),
                                         found, assets, std::move(done));
             // The feed lists each document once, at its latest change.
             auto byName = std::make_shared<QHash<QString, CloudRecord>>();
             for (const ZoneChange &change : std::as_const(found->changes))
                 if (!change.deleted)
                     byName->insert(change.record.recordName, change.record);
             downloadAssets(std::move(*assets), assetFolder, byName,
                            [found, done = std::move(done)](
                                const CloudResult<QHash<QString, CloudRecord>> &downloaded) mutable {
                                if (!downloaded)
                                    return done(std::unexpected(downloaded.error()));
                                for (ZoneChange &change : found->changes)
                                    if (!change.deleted)
                                        change.record = downloaded->value(change.record.recordName);
                                done(std::move(*found));
                            });
         });
}
