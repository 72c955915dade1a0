/*
 * Saves records whose files are too big to travel as Base64 inside a document. Records are first
 * split by file size: the small ones go out together in one bulk request, then the large ones are
 * handled one at a time. For a large record, each big file is uploaded on its own, then the
 * document is read back for its attachment stubs, and last the document itself goes through the
 * inline path. The steps are chained callbacks: the record carries the newest revision from one
 * request to the next, and a shared outcome gathers the results until no record is left.
 */
#include "sync/CouchCloudDatabase.h"

#include "platform/network/HttpExchange.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace {

// A file above this goes as a raw upload of its own rather than as Base64 in a document.
constexpr qint64 inlineFileLimit = 1000000;

// The comparison is strict: a file of 1,000,000 bytes stays inline, one of 1,000,001 bytes is
// uploaded. QFileInfo gives a missing file the size 0, so its record takes the inline path, where
// opening the file fails and is reported.
QStringList largeFileKeys(const CloudRecord &record)
{
    QStringList keys;
    for (auto field = record.fields.begin(); field != record.fields.end(); ++field)
        if (const auto *asset = std::get_if<CloudAsset>(&*field);
            asset && !asset->localFile.isEmpty() && QFileInfo(asset->localFile).size() > inlineFileLimit)
            keys.append(field.key());
    return keys;
}

CloudError largeRecordError(CloudError::Code code, const QString &message)
{
    return {code, message, {}, {}};
}

} // namespace

void CouchCloudDatabase::saveRecords(const QList<CloudRecord> &records,
                                     std::function<void(CloudResult<SaveOutcome>)> done)
{
    QList<CloudRecord> inlined, large;
    // One big file is enough to put the whole record in the large list. Its smaller files still
    // travel as Base64 in the record's final document.
    for (const CloudRecord &record : records)
        (largeFileKeys(record).isEmpty() ? inlined : large).append(record);
    if (large.isEmpty())
        return saveInline(inlined, std::move(done));
    auto outcome = std::make_shared<SaveOutcome>();
    auto saveLarge = [this, large = std::move(large), outcome,
                      done = std::move(done)](const CloudResult<SaveOutcome> &saved) mutable {
        // When the bulk request as a whole fails, no large upload is started.
        if (!saved)
            return done(std::unexpected(saved.error()));
        *outcome = *saved;
        saveLargeRecords(std::move(large), outcome, std::move(done));
    };
    // Without small records there is nothing to send in bulk, so the large ones start from an
    // empty outcome.
    if (inlined.isEmpty())
        return saveLarge(SaveOutcome{});
    saveInline(inlined, std::move(saveLarge));
}

// Takes one record off the list and calls itself with the rest once that record is settled, so
// only one large record is under way at a time.
void CouchCloudDatabase::saveLargeRecords(QList<CloudRecord> pending, std::shared_ptr<SaveOutcome> outcome,
                                          std::function<void(CloudResult<SaveOutcome>)> done)
{
    if (pending.isEmpty())
        return done(*outcome);
    CloudRecord record = pending.takeFirst();
    // Copied first because the record is moved into the upload, and a failure must still be filed
    // under its name.
    const QString name = record.recordName;
    const QStringList keys = largeFileKeys(record);
    uploadLargeFiles(
        std::move(record), keys,
        [this, name, pending = std::move(pending), outcome,
         done = std::move(done)](const CloudResult<CloudRecord> &uploaded) mutable {
            if (!uploaded) {
                // A failed upload counts against this record alone, and the remaining ones still
                // get their turn.
                outcome->failures.insert(name, uploaded.error());
                return saveLargeRecords(std::move(pending), outcome, std::move(done));
            }
            // The document, naming the uploaded files as kept, against the last upload's revision.
            saveInline({*uploaded}, [this, pending = std::move(pending), outcome,
                                     done = std::move(done)](const CloudResult<SaveOutcome> &saved) mutable {
                // Here the request itself failed, not a single document, so the run ends instead
                // of going on to the next record.
                if (!saved)
                    return done(std::unexpected(saved.error()));
                outcome->savedChangeTags.insert(saved->savedChangeTags);
                outcome->failures.insert(saved->failures);
                saveLargeRecords(std::move(pending), outcome, std::move(done));
            });
        });
}

// Uploads the first listed file and calls itself with the remaining keys. The keys must name asset
// fields of this record, since the result of the lookup is used unchecked.
void CouchCloudDatabase::uploadLargeFiles(CloudRecord record, QStringList keys,
                                          std::function<void(CloudResult<CloudRecord>)> done)
{
    if (keys.isEmpty())
        return nameUploadedFiles(std::move(record), std::move(done));
    const QString key = keys.takeFirst();
    QFile file(record.asset(key)->localFile);
    if (!file.open(QIODevice::ReadOnly))
        return done(std::unexpected(largeRecordError(
            CloudError::Code::internalError,
            QCoreApplication::translate("CouchCloudDatabase", "Couldn’t read a file to upload: %1")
                .arg(file.errorString()))));
    // Name and key are encoded separately, so a slash inside either becomes %2F and doesn't split
    // the path into more parts.
    QString path = zoneDatabase() + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(record.recordName)) +
                   u'/' + QString::fromLatin1(QUrl::toPercentEncoding(key));
    // Without a revision the upload makes the document; readers skip it until it has a type.
    if (record.changeTag)
        path += u"?rev="_qs + QString::fromLatin1(QUrl::toPercentEncoding(*record.changeTag));
    send(
        "PUT", path, file.readAll(), requestTimeoutMs,
        [record = std::move(record), key, keys = std::move(keys),
         done = std::move(done), this](const CloudResult<HttpResponse> &answer) mutable {
            if (answer && answer->status == 409)
                return done(std::unexpected(largeRecordError(
                    CloudError::Code::serverRecordChanged,
                    QCoreApplication::translate("CouchCloudDatabase",
                                                "The sync server refused a record: conflict"))));
            if (!answer || (answer->status != 201 && answer->status != 200))
                return done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
            const QString revision =
                QJsonDocument::fromJson(answer->body).object().value(u"rev").toString();
            // The next request must name the revision this upload made, so the chain can't go on
            // without one.
            if (revision.isEmpty())
                return done(std::unexpected(largeRecordError(
                    CloudError::Code::badServerAnswer,
                    QCoreApplication::translate("CouchCloudDatabase",
                                                "The sync server sent an answer Mirvo doesn’t understand."))));
            // Each upload makes a new revision: if the record came with "3-a" and the answer says
            // "4-b", the next file is sent against "4-b". Sending "3-a" again would be a conflict.
            record.changeTag = revision;
            record.set(key, CloudAsset{}); // on the server now: the document keeps it
            uploadLargeFiles(std::move(record), std::move(keys), std::move(done));
        },
        QByteArrayLiteral("application/octet-stream"));
}

// Reads the document at the revision of the last upload and copies the server's attachment entries
// into the record, which documentWithAssets later sends back.
void CouchCloudDatabase::nameUploadedFiles(CloudRecord record,
                                           std::function<void(CloudResult<CloudRecord>)> done)
{
    // The document keeps a file the server holds by sending back its stub, which only the
    // server's copy of the document tells.
    const QString path = zoneDatabase() + u'/' +
                         QString::fromLatin1(QUrl::toPercentEncoding(record.recordName)) + u"?rev="_qs +
                         QString::fromLatin1(QUrl::toPercentEncoding(record.changeTag.value_or(QString())));
    send("GET", path, {}, requestTimeoutMs,
         [record = std::move(record), done = std::move(done)](const CloudResult<HttpResponse> &answer) mutable {
             if (!answer || answer->status != 200)
                 return done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
             const QJsonObject attachments =
                 QJsonDocument::fromJson(answer->body).object().value(u"_attachments").toObject();
             // This covers files kept from an earlier fetch as well as those just uploaded. A key
             // the server doesn't list gets an empty stub, which has no digest and is therefore
             // left out of the saved document.
             for (auto field = record.fields.begin(); field != record.fields.end(); ++field)
                 if (auto *asset = std::get_if<CloudAsset>(&*field); asset && asset->localFile.isEmpty())
                     asset->stub = attachments.value(field.key()).toObject();
             done(std::move(record));
         });
}
