#pragma once

#include "sync/CloudDatabase.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QObject;
struct CloudAccount;
struct HttpResponse;

// CloudDatabase over the CouchDB protocol, through the network module: the account is the
// server's user (checked with GET /_session), the zone the per-user database
// "userdb-<hex of the UTF-8 name>" with its epoch in "_local/mirvo-zone", the change feed a
// long poll on "_changes". Every request carries Basic authentication and a transfer timeout;
// the address must be HTTPS, or HTTP to this computer. The account is read afresh for each
// request, so a changed account takes effect at once.
class CouchCloudDatabase final : public CloudDatabase
{
public:
    using AccountSource = std::function<std::optional<CloudAccount>()>;

    explicit CouchCloudDatabase(AccountSource account);
    ~CouchCloudDatabase() override;

    void accountStatus(std::function<void(CloudResult<AccountStatus>)> done) override;
    void userRecordName(std::function<void(CloudResult<QString>)> done) override;
    void ensureZone(std::function<void(CloudResult<Zone>)> done) override;
    void listenForChanges(std::function<void()> changed,
                          std::function<void(CloudResult<void>)> done) override;
    void stopListening() override;
    void fetchRecords(const QStringList &names, bool withFields, const QString &assetFolder,
                      std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done) override;
    void saveRecords(const QList<CloudRecord> &records,
                     std::function<void(CloudResult<SaveOutcome>)> done) override;
    void deleteRecords(const QHash<QString, QString> &recordTypes,
                       std::function<void(CloudResult<QStringList>)> done) override;
    void fetchZoneChanges(const QString &since, const QString &assetFolder, AssetFilter wantsAsset,
                          std::function<void(CloudResult<ZoneChanges>)> done) override;

    // "userdb-" and the lower-case hex of the name's UTF-8 bytes.
    static QString zoneDatabaseName(const QString &userName);

    static constexpr int requestTimeoutMs = 30000;
    // The client ends each long poll itself: not every server honours "timeout".
    static constexpr int longPollTimeoutMs = 60000;
    static constexpr int listenRetryMs = 5000;
    // Names per presence request.
    static constexpr int fetchChunkSize = 200;
    // Rows per page of the change feed; a shorter page is the last.
    static constexpr int changesPageSize = 500;

private:
    using Answer = std::function<void(const CloudResult<HttpResponse> &)>;
    // Sends to `path` (already encoded) under the account's address; a failure before any
    // answer (no account, no network module, a refused address) answers an error.
    void send(const QByteArray &method, const QString &path, const QByteArray &body,
              int timeoutMs, Answer answer,
              const QByteArray &contentType = QByteArrayLiteral("application/json"));
    void readZoneEpoch(const QString &database, std::function<void(CloudResult<Zone>)> done);
    void pollChanges(quint64 generation, const QString &database, const QString &since);
    QString zoneDatabase() const;
    // Records whose files fit in the request body go in one "_bulk_docs"; each record with a
    // larger file goes alone after them: its large files one by one as raw uploads, then the
    // document naming them as kept (CouchCloudDatabase+LargeRecords.cpp).
    void saveInline(const QList<CloudRecord> &records, std::function<void(CloudResult<SaveOutcome>)> done);
    void saveLargeRecords(QList<CloudRecord> pending, std::shared_ptr<SaveOutcome> outcome,
                          std::function<void(CloudResult<SaveOutcome>)> done);
    void uploadLargeFiles(CloudRecord record, QStringList keys,
                          std::function<void(CloudResult<CloudRecord>)> done);
    void nameUploadedFiles(CloudRecord record, std::function<void(CloudResult<CloudRecord>)> done);
    // Downloads the assets of `pending` ((record name, key) pairs) in turn into `folder`.
    void downloadAssets(QList<std::pair<QString, QString>> pending, const QString &folder,
                        std::shared_ptr<QHash<QString, CloudRecord>> found,
                        std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done);
    // One chunk of a strict fetch, then the next, into `found`.
    void fetchChunk(QStringList names, bool withFields, const QString &assetFolder,
                    std::shared_ptr<QHash<QString, CloudRecord>> found,
                    std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done);

    // One page of the change feed after `since`, then the next, into `found`.
    void fetchChangesPage(const QString &since, const QString &assetFolder, AssetFilter wantsAsset,
                          std::shared_ptr<ZoneChanges> found,
                          std::shared_ptr<QList<std::pair<QString, QString>>> assets,
                          std::function<void(CloudResult<ZoneChanges>)> done);

    AccountSource m_account;
    std::unique_ptr<QObject> m_context; // owns the requests: deleting it aborts them
    QNetworkAccessManager *m_network = nullptr;
    std::function<void()> m_changed;
    quint64 m_listenGeneration = 0;
};

// How an HTTP answer reads as a cloud error (transport failures, 401, 404, 429, 5xx, …).
CloudError cloudErrorForResponse(const HttpResponse &response);
