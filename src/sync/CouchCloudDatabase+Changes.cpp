/*
 * Reads the zone's CouchDB change feed page by page and hands each change on in feed order. After
 * the epoch is read, each page's rows are sorted into changes, wanted assets and documents set
 * aside; the assets are downloaded, the changes delivered, and only then is the next page asked
 * for. A page that is too large is asked for again with fewer rows, down to a single document,
 * which is then set aside. One shared ChangesPull, kept alive by the pending callbacks, carries
 * the state, and each path ends the fetch through its done.
 */
#include "sync/CouchCloudDatabase.h"

#include "model/values/TranslationContext.h"
#include "platform/network/HttpExchange.h"
#include "sync/CloudRecordDocument.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>
#include <algorithm>

namespace {

constexpr TranslationContext changesTr("CouchCloudDatabase");

// The server may give a sequence as text or as a number; it is kept as text because it is only
// compared and sent back.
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

CloudError unreadableFeed()
{
    return changesError(CloudError::Code::badServerAnswer,
                        changesTr("The sync server sent an answer Mirvo doesn’t understand."));
}

// A page of one document holds that document and a little of the feed's own.
constexpr qint64 maximumPageBytes = CloudDatabase::maximumDocumentBytes;

// With style=main_only a row lists just the winning revision, so the first is the one wanted. A
// missing part gives an empty text, as Qt returns an undefined value for each absent step.
QString revisionOf(const QJsonObject &row)
{
    return row.value(u"changes").toArray().first().toObject().value(u"rev").toString();
}

} // namespace

// What one fetch of the feed has gathered so far, and where it goes when done.
struct CouchCloudDatabase::ChangesPull
{
    // Taken once at the start, so all pages of a fetch come from the same database.
    QString database;
    QString assetFolder;
    AssetFilter wantsAsset;
    ChangeReceiver received;
    // lastSequence moves on only once a page has been delivered or a large document set aside.
    ZoneChanges found;
    std::function<void(CloudResult<ZoneChanges>)> done;
};

void CouchCloudDatabase::fetchZoneChanges(const QString &since, const QString &assetFolder,
                                          AssetFilter wantsAsset, ChangeReceiver received,
                                          std::function<void(CloudResult<ZoneChanges>)> done)
{
    auto pull = std::make_shared<ChangesPull>();
    pull->database = zoneDatabase();
    pull->assetFolder = assetFolder;
    pull->wantsAsset = std::move(wantsAsset);
    pull->received = std::move(received);
    // Sequence 0 asks the feed for everything from its beginning.
    pull->found.lastSequence = since.isEmpty() ? QStringLiteral("0") : since;
    pull->done = std::move(done);
    // The epoch with the first page: a zone made anew since the last pull numbers its changes
    // from the start again, so `since` would skip them.
    readZoneEpoch(pull->database, [this, pull](const CloudResult<Zone> &zone) {
        // An unknownItem from reading the epoch is reported as zoneNotFound, the code callers
        // expect for a zone gone; other errors pass unchanged.
        if (!zone)
            return pull->done(std::unexpected(
                zone.error().code == CloudError::Code::unknownItem
                    ? changesError(CloudError::Code::zoneNotFound,
                                   changesTr("Your notes’ database is missing on the sync server."))
                    : zone.error()));
        pull->found.epoch = zone->epoch;
        fetchChangesPage(pull, pull->found.lastSequence, changesPageSize);
    });
}

// Asks for one page after `since`. A smaller limit lasts only until a page gets through: the
// following request goes back to changesPageSize.
void CouchCloudDatabase::fetchChangesPage(std::shared_ptr<ChangesPull> pull, const QString &since,
                                          int limit)
{
    const QString path = pull->database + u"/_changes?include_docs=true&style=main_only&limit=" +
                         QString::number(limit) + u"&since=" +
                         QString::fromLatin1(QUrl::toPercentEncoding(since));
    send(
        "GET", path, {}, requestTimeoutMs,
        [this, pull, since, limit](const CloudResult<HttpResponse> &answer) {
            // The same `since` is asked for again with an eighth of the rows: 100 becomes 12, then
            // 1. The max keeps a limit below 8 from becoming 0. At 1 the document itself is too
            // large, so it has to be stepped over.
            if (!answer && answer.error().code == CloudError::Code::limitExceeded)
                return limit > 1 ? fetchChangesPage(pull, since, std::max(1, limit / 8))
                                 : setAsideLargeDocument(pull, since);
            if (!answer)
                return pull->done(std::unexpected(answer.error()));
            if (answer->status == 404)
                return pull->done(std::unexpected(changesError(
                    CloudError::Code::zoneNotFound,
                    changesTr("Your notes’ database is missing on the sync server."))));
            // Any 400 is taken as the server refusing `since`, so the caller learns that its token
            // is of no use.
            if (answer->status == 400)
                return pull->done(std::unexpected(changesError(
                    CloudError::Code::changeTokenExpired,
                    changesTr("The sync server no longer knows the last change fetched."))));
            if (answer->status != 200)
                return pull->done(std::unexpected(cloudErrorForResponse(*answer)));
            // Invalid JSON gives a null document, which fails the object test too.
            const QJsonDocument json = QJsonDocument::fromJson(answer->body);
            if (!json.isObject() || !json.object().value(u"results").isArray())
                return pull->done(std::unexpected(unreadableFeed()));
            const QJsonArray rows = json.object().value(u"results").toArray();
            const QString last = sequence(json.object().value(u"last_seq"));
            // A full page that ends where it began would be asked for again without end.
            if (rows.size() >= limit && last == since)
                return pull->done(std::unexpected(unreadableFeed()));
            QList<ZoneChange> page;
            QList<PendingAsset> assets;
            for (const QJsonValue &value : rows) {
                const QJsonObject row = value.toObject();
                const QString id = row.value(u"id").toString();
                if (id.isEmpty() || id.startsWith(u'_'))
                    continue; // design documents are the server's own
                const QJsonObject document = row.value(u"doc").toObject();
                ZoneChange change;
                change.deleted = row.value(u"deleted").toBool();
                // Deletions are handled before decode, which would refuse a tombstone without a
                // "recordType" and so lose the deletion.
                if (change.deleted) {
                    change.record.recordName = id;
                    change.record.recordType = document.value(u"recordType").toString();
                    page.append(std::move(change));
                    continue;
                }
                std::optional<CloudRecord> record = CloudRecordDocument::decode(document);
                if (!record)
                    continue; // not one of ours, or a large record's intermediate revision
                // Checked after decode, so documents that are not records are passed over
                // silently, while a record with an unusable name is reported to the caller.
                if (!isSafeName(id)) {
                    pull->found.setAside.append(
                        {id, revisionOf(row), record->recordType,
                         record->string(QStringLiteral("title")).value_or(QString()),
                         SetAsideDocument::Reason::unreadable});
                    continue;
                }
                const QJsonObject stubs = document.value(u"_attachments").toObject();
                for (auto stub = stubs.begin(); stub != stubs.end(); ++stub) {
                    // A stub without a length counts as 0 bytes. An asset the filter refuses stays
                    // in the record with its stub and an empty localFile.
                    const qint64 length = stub->toObject().value(u"length").toInteger();
                    if (pull->wantsAsset(*record, stub.key(), length))
                        assets.append({record->recordName, stub.key(), length});
                }
                // Moved only after the loop, since the filter above still reads the record.
                change.record = std::move(*record);
                page.append(std::move(change));
            }
            // Counts the rows received, not the changes kept: with a limit of 100, a page of 100
            // rows with 30 skipped is still full and may have more behind it. A shorter page is
            // the end of the feed.
            const bool more = rows.size() >= limit;
            // The sequence advances inside the callback, so it does not pass a page whose assets
            // failed to download.
            receivePage(pull, std::move(page), std::move(assets), [this, pull, last, more] {
                pull->found.lastSequence = last;
                if (more)
                    return fetchChangesPage(pull, last, changesPageSize);
                pull->done(std::move(pull->found));
            });
        },
        QByteArrayLiteral("application/json"), maximumPageBytes);
}

// Steps over the one document after `since` that would not fit in a page. Asking again without
// include_docs leaves its body out, yet still gives its name, its revision and the sequence that
// follows it.
void CouchCloudDatabase::setAsideLargeDocument(std::shared_ptr<ChangesPull> pull,
                                               const QString &since)
{
    const QString path = pull->database + u"/_changes?style=main_only&limit=1&since=" +
                         QString::fromLatin1(QUrl::toPercentEncoding(since));
    send("GET", path, {}, requestTimeoutMs, [this, pull, since](const CloudResult<HttpResponse> &answer) {
        if (!answer || answer->status != 200)
            return pull->done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
        const QJsonObject feed = QJsonDocument::fromJson(answer->body).object();
        const QJsonObject row = feed.value(u"results").toArray().first().toObject();
        const QString last = sequence(feed.value(u"last_seq"));
        // Without a name there is nothing to report, and without a new sequence the next page
        // would meet the same document again.
        if (row.value(u"id").toString().isEmpty() || last == since)
            return pull->done(std::unexpected(unreadableFeed()));
        SetAsideDocument document{row.value(u"id").toString(), revisionOf(row), {}, {},
                                  SetAsideDocument::Reason::tooLarge};
        // Its type and title alone, to name it; without them it is still set aside.
        const QJsonObject query{
            {QStringLiteral("selector"), QJsonObject{{QStringLiteral("_id"), document.recordName}}},
            {QStringLiteral("fields"),
             QJsonArray{QStringLiteral("recordType"), QStringLiteral("fields.title")}}};
        // The query returns only the two listed parts, so the large body does not travel.
        send(
            "POST", pull->database + u"/_find", QJsonDocument(query).toJson(QJsonDocument::Compact),
            requestTimeoutMs,
            [this, pull, document, last](const CloudResult<HttpResponse> &found) mutable {
                // A failed query does not end the fetch: the document is then reported with an
                // empty type and title.
                if (found && found->status == 200) {
                    const QJsonObject described = QJsonDocument::fromJson(found->body)
                                                      .object()
                                                      .value(u"docs")
                                                      .toArray()
                                                      .first()
                                                      .toObject();
                    document.recordType = described.value(u"recordType").toString();
                    // The title arrives still wrapped in its kind, so a small document is rebuilt
                    // around it for decode to unwrap. An empty type is still a text, which decode
                    // accepts.
                    const std::optional<CloudRecord> title = CloudRecordDocument::decode(
                        QJsonObject{{QStringLiteral("_id"), document.recordName},
                                    {QStringLiteral("recordType"), document.recordType},
                                    {QStringLiteral("fields"), described.value(u"fields")}});
                    if (title)
                        document.title = title->string(QStringLiteral("title")).value_or(QString());
                }
                pull->found.setAside.append(std::move(document));
                // The feed goes on behind the document, at full page size again.
                pull->found.lastSequence = last;
                fetchChangesPage(pull, last, changesPageSize);
            },
            QByteArrayLiteral("application/json"), 65536);
    });
}

// Delivers one page: all its assets are downloaded first, then its changes go out in feed order,
// then `next` runs. Deletions have no assets and skip the lookup by name.
void CouchCloudDatabase::receivePage(std::shared_ptr<ChangesPull> pull, QList<ZoneChange> page,
                                     QList<PendingAsset> assets, std::function<void()> next)
{
    // A page lists each document once, at its latest change.
    auto byName = std::make_shared<QHash<QString, CloudRecord>>();
    for (const ZoneChange &change : std::as_const(page))
        if (!change.deleted)
            byName->insert(change.record.recordName, change.record);
    downloadAssets(std::move(assets), pull->assetFolder, byName,
                   [pull, page = std::move(page), next = std::move(next)](
                       const CloudResult<QHash<QString, CloudRecord>> &downloaded) mutable {
                       // A failed download ends the whole fetch before any change of this page is
                       // delivered; `next` does not run, so no further page is asked for.
                       if (!downloaded)
                           return pull->done(std::unexpected(downloaded.error()));
                       for (ZoneChange &change : page) {
                           // Swaps in the record that came back from the download. The answer must
                           // hold every name put into byName, because value() gives an empty
                           // record for one it lacks.
                           if (!change.deleted)
                               change.record = downloaded->value(change.record.recordName);
                           pull->received(change);
                       }
                       next();
                   });
}
