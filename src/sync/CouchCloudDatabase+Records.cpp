/*
 * Reads, saves and deletes records as CouchDB documents. A fetch asks for names in chunks, gathers
 * the records in one shared hash, then downloads their files one after another and hands over the
 * hash at the end. Saving and deleting both post to the bulk endpoint and sort the answer document
 * by document, because the request can succeed while single documents are refused. Deleting starts
 * with a fetch without fields, as it needs the current revisions. A request that fails as a whole
 * ends the operation with an error.
 */
#include "sync/CouchCloudDatabase.h"

#include "model/values/TranslationContext.h"
#include "platform/network/HttpExchange.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "sync/CloudAccount.h"
#include "sync/CloudRecordDocument.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <algorithm>

namespace {

constexpr TranslationContext recordsTr("CouchCloudDatabase");

CloudError recordsError(CloudError::Code code, const QString &message)
{
    return {code, message, {}, {}};
}

CloudError unreadableAnswer()
{
    return recordsError(CloudError::Code::badServerAnswer,
                        recordsTr("The sync server sent an answer Mirvo doesn’t understand."));
}

// Stands for an answer that parses but doesn't match the names that were sent.
CloudError incompleteAnswer()
{
    return recordsError(
        CloudError::Code::badServerAnswer,
        recordsTr("The sync server returned an incomplete record-presence response."));
}

// Keeps arrays and objects apart, since the bulk endpoint answers with an array and the listing
// with an object. An empty body is a parse error and gives no value.
std::optional<QJsonValue> jsonBody(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Within a bulk answer a refused document has an error word instead of an HTTP status of its own,
// so the word picks the code: "conflict" becomes serverRecordChanged, just as a 409 does for a
// whole request. Trimming removes the space left over when the reason is missing.
CloudError documentError(const QJsonObject &row)
{
    const QString error = row.value(u"error").toString();
    const QString reason = row.value(u"reason").toString();
    const QString message = recordsTr("The sync server refused a record: %1 %2").arg(error, reason).trimmed();
    if (error == u"conflict")
        return recordsError(CloudError::Code::serverRecordChanged, message);
    if (error == u"document_too_large")
        return recordsError(CloudError::Code::limitExceeded, message);
    if (error == u"forbidden" || error == u"unauthorized")
        return recordsError(CloudError::Code::permissionFailure, message);
    return recordsError(CloudError::Code::serverRejectedRequest, message);
}

// The document with its assets inline: files as Base64, assets without a file (kept from the
// fetched copy) as stubs, so the server keeps them.
std::expected<QJsonObject, CloudError> documentWithAssets(const CloudRecord &record)
{
    QJsonObject document = CloudRecordDocument::encode(record);
    QJsonObject attachments;
    for (auto field = record.fields.begin(); field != record.fields.end(); ++field) {
        const auto *asset = std::get_if<CloudAsset>(&*field);
        if (!asset)
            continue;
        // An asset without a local file is either kept through its stub or left out. CouchDB drops
        // an attachment that the new revision doesn't list, so leaving it out removes the file
        // from the document.
        if (asset->localFile.isEmpty()) {
            // The server keeps a file its own stub names.
            if (record.changeTag && asset->stub.contains(u"digest")) {
                // The entry must say "stub": true and carry no data, whatever form the fetched
                // copy had, so that it refers to the stored file instead of replacing it.
                QJsonObject stub = asset->stub;
                stub.insert(QStringLiteral("stub"), true);
                stub.remove(QStringLiteral("data"));
                attachments.insert(field.key(), stub);
            }
            continue;
        }
        // One unreadable file fails the whole document, so a record is never sent with an asset
        // silently missing for that reason.
        QFile file(asset->localFile);
        if (!file.open(QIODevice::ReadOnly))
            return std::unexpected(recordsError(
                CloudError::Code::internalError,
                recordsTr("Couldn’t read a file to upload: %1").arg(file.errorString())));
        // Base64 turns 3 bytes into 4 characters, so a file of 1,000,000 bytes takes 1,333,336
        // characters in the request.
        attachments.insert(field.key(),
                           QJsonObject{{QStringLiteral("content_type"),
                                        QStringLiteral("application/octet-stream")},
                                       {QStringLiteral("data"),
                                        QString::fromLatin1(file.readAll().toBase64())}});
    }
    if (!attachments.isEmpty())
        document.insert(QStringLiteral("_attachments"), attachments);
    return document;
}

// Writes a downloaded file as a new 0600 file at `path`, which must lie directly in `folder`.
std::expected<QString, QString> keepDownload(const QString &path, const QString &folder,
                                             const QByteArray &bytes)
{
    // Compares the paths as text, without resolving links: for the folder "/tmp/a", "/tmp/a/x"
    // passes while "/tmp/a/b/x" and "/tmp/x" don't.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return std::unexpected(recordsTr("the file would land outside the download folder"));
    auto file = PrivateTemporaryRoot::createExclusiveFile(path);
    if (!file)
        return std::unexpected(file.error().describe());
    // A short write or a failed flush, as on a full disk, removes the file again so that no
    // partial download stays behind.
    if ((*file)->write(bytes) != bytes.size() || !(*file)->flush()) {
        const QString reason = (*file)->errorString();
        QFile::remove(path);
        return std::unexpected(reason);
    }
    return path;
}

} // namespace

// Asks for the account on each call, so the name follows a change of account. With no account it
// is the bare prefix, and send answers notAuthenticated before a request is made.
QString CouchCloudDatabase::zoneDatabase() const
{
    const std::optional<CloudAccount> account = m_account();
    return zoneDatabaseName(account ? account->userName : QString());
}

// The result holds just the names the server has, so a missing name is no error. Files are
// downloaded only when fields are wanted and a folder is given.
void CouchCloudDatabase::fetchRecords(
    const QStringList &names, bool withFields, const QString &assetFolder,
    std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done)
{
    fetchChunk(names, withFields, assetFolder, std::make_shared<QHash<QString, CloudRecord>>(),
               std::move(done));
}

// Handles one chunk per call and calls itself with the remaining names. With a chunk size of 2,
// five names would take three requests of 2, 2 and 1.
void CouchCloudDatabase::fetchChunk(QStringList names, bool withFields, const QString &assetFolder,
                                    std::shared_ptr<QHash<QString, CloudRecord>> found,
                                    std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done)
{
    // Reached after the last chunk, and at once for an empty list, which then costs no request.
    if (names.isEmpty()) {
        QList<PendingAsset> pending;
        // The length from each stub goes along, as it limits how much the download may bring.
        if (withFields && !assetFolder.isEmpty())
            for (const CloudRecord &record : std::as_const(*found))
                for (auto field = record.fields.begin(); field != record.fields.end(); ++field)
                    if (const auto *asset = std::get_if<CloudAsset>(&*field))
                        pending.append({record.recordName, field.key(),
                                        asset->stub.value(u"length").toInteger()});
        downloadAssets(std::move(pending), assetFolder, found, std::move(done));
        return;
    }
    // For a last chunk shorter than the limit, mid returns what is left, and the list of remaining
    // names becomes empty.
    const QStringList chunk = names.mid(0, fetchChunkSize);
    names = names.mid(chunk.size());
    const QString path = zoneDatabase() + (withFields ? u"/_all_docs?include_docs=true"_qs
                                                     : u"/_all_docs"_qs);
    const QByteArray body = compact(QJsonObject{{QStringLiteral("keys"), QJsonArray::fromStringList(chunk)}});
    send("POST", path, body, requestTimeoutMs,
         [this, chunk, names = std::move(names), withFields, assetFolder, found,
          done = std::move(done)](const CloudResult<HttpResponse> &answer) mutable {
             if (!answer || answer->status != 200) {
                 done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
                 return;
             }
             const std::optional<QJsonValue> json = jsonBody(answer->body);
             if (!json || !json->isObject() || !json->toObject().value(u"rows").isArray()) {
                 done(std::unexpected(unreadableAnswer()));
                 return;
             }
             // Each name of the chunk must be answered exactly once. An unknown or repeated key is
             // refused inside the loop, a missing one by the size check after it. The names in a
             // chunk therefore have to be distinct.
             QSet<QString> expected(chunk.begin(), chunk.end());
             QSet<QString> answered;
             for (const QJsonValue &value : json->toObject().value(u"rows").toArray()) {
                 const QJsonObject row = value.toObject();
                 const QString key = row.value(u"key").toString();
                 if (!expected.contains(key) || answered.contains(key)) {
                     done(std::unexpected(incompleteAnswer()));
                     return;
                 }
                 answered.insert(key);
                 const QJsonValue error = row.value(u"error");
                 // A missing or deleted document counts as answered but is not put into the
                 // result.
                 if (error.toString() == u"not_found" ||
                     row.value(u"value").toObject().value(u"deleted").toBool())
                     continue;
                 // Any other error in a row ends the whole fetch, even if the other rows were
                 // good.
                 if (!error.isUndefined()) {
                     done(std::unexpected(documentError(row)));
                     return;
                 }
                 CloudRecord record;
                 if (withFields) {
                     // A document without a type is a large record's intermediate revision.
                     std::optional<CloudRecord> decoded =
                         CloudRecordDocument::decode(row.value(u"doc").toObject());
                     if (!decoded)
                         continue;
                     record = std::move(*decoded);
                 } else {
                     // Without fields a record is just its name and revision, which is what
                     // deleteRecords needs.
                     record.recordName = key;
                     record.changeTag = row.value(u"value").toObject().value(u"rev").toString();
                 }
                 found->insert(key, std::move(record));
             }
             // If three names were asked for and two rows came back, the third must not pass for a
             // record that doesn't exist, so the fetch fails.
             if (answered.size() != expected.size()) {
                 done(std::unexpected(incompleteAnswer()));
                 return;
             }
             fetchChunk(std::move(names), withFields, assetFolder, found, std::move(done));
         });
}

// Refuses empty names, both kinds of slash, a NUL character and two dots in a row: "a.b" passes,
// "a..b" doesn't.
bool CouchCloudDatabase::isSafeName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(u"..") && !name.contains(QChar(0));
}

// Downloads one file per call and calls itself with the rest. The shared hash is handed to the
// caller after the last file, and the first failure ends the chain with an error instead.
void CouchCloudDatabase::downloadAssets(
    QList<PendingAsset> pending, const QString &folder,
    std::shared_ptr<QHash<QString, CloudRecord>> found,
    std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done)
{
    // The server's names only ever go into requests: each file gets a name of our own.
    pending.removeIf([](const PendingAsset &asset) {
        // Such an asset is skipped without failing the fetch, and its record stays in the result
        // without a downloaded file.
        return !isSafeName(asset.recordName) || !isSafeName(asset.key);
    });
    if (pending.isEmpty()) {
        done(*found);
        return;
    }
    const PendingAsset asset = pending.takeFirst();
    const QString path = zoneDatabase() + u'/' +
                         QString::fromLatin1(QUrl::toPercentEncoding(asset.recordName)) + u'/' +
                         QString::fromLatin1(QUrl::toPercentEncoding(asset.key));
    // The last argument passes the length named in the stub as the limit for the answer's body,
    // with a negative length taken as 0.
    send(
        "GET", path, {}, requestTimeoutMs,
        [this, asset, pending = std::move(pending), folder, found,
         done = std::move(done)](const CloudResult<HttpResponse> &answer) mutable {
            if (!answer || answer->status != 200) {
                done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
                return;
            }
            // The random name keeps two records with the same key from meeting in one folder. The
            // path is cleaned because keepDownload compares its folder part as text.
            const QString staged = QDir::cleanPath(
                QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)));
            // Once written, the file's path replaces the fetched asset in the record, so the
            // caller finds a local file there.
            const std::expected<QString, QString> kept = keepDownload(staged, folder, answer->body);
            if (!kept) {
                done(std::unexpected(recordsError(
                    CloudError::Code::internalError,
                    recordsTr("Couldn’t keep a downloaded file: %1").arg(kept.error()))));
                return;
            }
            (*found)[asset.recordName].set(asset.key, CloudAsset{*kept});
            downloadAssets(std::move(pending), folder, found, std::move(done));
        },
        QByteArrayLiteral("application/json"), std::max<qint64>(asset.length, 0));
}

// Sends all records in one request. The outcome starts with the records that failed locally and is
// completed from the server's answer, so each record sent ends up either saved with a new revision
// or failed with an error.
void CouchCloudDatabase::saveInline(const QList<CloudRecord> &records,
                                    std::function<void(CloudResult<SaveOutcome>)> done)
{
    SaveOutcome outcome;
    QJsonArray documents;
    QStringList sent;
    for (const CloudRecord &record : records) {
        std::expected<QJsonObject, CloudError> document = documentWithAssets(record);
        if (!document) {
            // A record whose file can't be read is filed as failed, and the others are still sent.
            outcome.failures.insert(record.recordName, document.error());
            continue;
        }
        documents.append(*document);
        sent.append(record.recordName);
    }
    // Nothing is left to send when the list was empty or every record failed locally. The callback
    // then runs before this method returns.
    if (documents.isEmpty()) {
        done(outcome);
        return;
    }
    send("POST", zoneDatabase() + u"/_bulk_docs"_qs,
         compact(QJsonObject{{QStringLiteral("docs"), documents}}), requestTimeoutMs,
         [sent, outcome = std::move(outcome),
          done = std::move(done)](const CloudResult<HttpResponse> &answer) mutable {
             if (!answer || (answer->status != 201 && answer->status != 200)) {
                 done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
                 return;
             }
             const std::optional<QJsonValue> json = jsonBody(answer->body);
             if (!json || !json->isArray()) {
                 done(std::unexpected(unreadableAnswer()));
                 return;
             }
             // Answers are matched by id, not by position, and an id that wasn't sent is ignored.
             for (const QJsonValue &value : json->toArray()) {
                 const QJsonObject row = value.toObject();
                 const QString id = row.value(u"id").toString();
                 if (!sent.contains(id))
                     continue;
                 // A bulk request can answer 201 and still refuse single documents, so each row is
                 // checked for an error of its own.
                 if (row.contains(u"error"))
                     outcome.failures.insert(id, documentError(row));
                 else
                     outcome.savedChangeTags.insert(id, row.value(u"rev").toString());
             }
             // A record the server left unanswered is not saved.
             for (const QString &name : sent)
                 if (!outcome.savedChangeTags.contains(name) && !outcome.failures.contains(name))
                     outcome.failures.insert(name, incompleteAnswer());
             done(std::move(outcome));
         });
}

// Takes a map from record name to record type and delivers the names that are gone afterwards,
// whether deleted now or absent before.
void CouchCloudDatabase::deleteRecords(const QHash<QString, QString> &recordTypes,
                                       std::function<void(CloudResult<QStringList>)> done)
{
    // CouchDB deletes a document only against its current revision, so the revisions are fetched
    // first. If a record changes between the two requests, its delete is refused as a conflict.
    fetchRecords(
        recordTypes.keys(), false, QString(),
        [this, recordTypes, done = std::move(done)](
            const CloudResult<QHash<QString, CloudRecord>> &present) mutable {
            if (!present) {
                done(std::unexpected(present.error()));
                return;
            }
            QStringList deleted;
            QJsonArray tombstones;
            for (auto type = recordTypes.begin(); type != recordTypes.end(); ++type) {
                const auto found = present->constFind(type.key());
                if (found == present->cend()) {
                    deleted.append(type.key()); // already gone
                    continue;
                }
                // A delete is a new revision marked as deleted. CouchDB keeps the other fields of
                // such a revision, so the type can still be read from it afterwards.
                tombstones.append(QJsonObject{{QStringLiteral("_id"), type.key()},
                                              {QStringLiteral("_rev"), found->changeTag.value_or(QString())},
                                              {QStringLiteral("_deleted"), true},
                                              {QStringLiteral("recordType"), type.value()}});
            }
            // All names were absent already, which counts as success without a second request.
            if (tombstones.isEmpty()) {
                done(deleted);
                return;
            }
            send("POST", zoneDatabase() + u"/_bulk_docs"_qs,
                 compact(QJsonObject{{QStringLiteral("docs"), tombstones}}), requestTimeoutMs,
                 [deleted, done = std::move(done)](const CloudResult<HttpResponse> &answer) mutable {
                     if (!answer || (answer->status != 201 && answer->status != 200)) {
                         done(std::unexpected(answer ? cloudErrorForResponse(*answer)
                                                     : answer.error()));
                         return;
                     }
                     const std::optional<QJsonValue> json = jsonBody(answer->body);
                     if (!json || !json->isArray()) {
                         done(std::unexpected(unreadableAnswer()));
                         return;
                     }
                     // A refused delete isn't reported as an error: it shows only by its name not
                     // being in the delivered list.
                     for (const QJsonValue &value : json->toArray())
                         if (!value.toObject().contains(u"error"))
                             deleted.append(value.toObject().value(u"id").toString());
                     done(deleted);
                 });
        });
}
