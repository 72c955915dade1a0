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
                          std::function<void(const CloudError &)> failed,
                          std::function<void(CloudResult<void>)> done) override;
    void stopListening() override;
    void fetchRecords(const QStringList &names, bool withFields, const QString &assetFolder,
                      std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done) override;
    void saveRecords(const QList<CloudRecord> &records,
                     std::function<void(CloudResult<SaveOutcome>)> done) override;
    void deleteRecords(const QHash<QString, QString> &recordTypes,
                       std::function<void(CloudResult<QStringList>)> done) override;
    void fetchZoneChanges(const QString &since, const QString &assetFolder, AssetFilter wantsAsset,
                          ChangeReceiver received,
                          std::function<void(CloudResult<ZoneChanges>)> done) override;

    // "userdb-" and the lower-case hex of the name's UTF-8 bytes.
    static QString zoneDatabaseName(const QString &userName);

    static constexpr int requestTimeoutMs = 30000;
    // The client ends each long poll itself: not every server honours "timeout".
    static constexpr int longPollTimeoutMs = 60000;
    // A failed or unreadable answer of the feed waits before the next request, doubling from
    // the first delay up to the longest while the failures last.
    static constexpr int listenRetryMs = 5000;
    static constexpr int longestListenRetryMs = 60000;
    // Names per presence request.
    static constexpr int fetchChunkSize = 200;
    // Rows per page of the change feed; a shorter page is the last. A page too large to take
    // is asked for again with an eighth of the rows, down to one document, which is then set aside.
    static constexpr int changesPageSize = 500;

    // Whether a name from the server may name nothing but itself: not empty, no "/", "\"
    // or "..".
    static bool isSafeName(const QString &name);

private:
    using Answer = std::function<void(const CloudResult<HttpResponse> &)>;
    // Sends to `path` (already encoded) under the account's address; a failure before any
    // answer (no account, no network module, a refused address) answers an error.
    // An answer longer than `maximumBodyBytes` (when above 0) fails as too large.
    void send(const QByteArray &method, const QString &path, const QByteArray &body,
              int timeoutMs, Answer answer,
              const QByteArray &contentType = QByteArrayLiteral("application/json"),
              qint64 maximumBodyBytes = 0);
    void readZoneEpoch(const QString &database, std::function<void(CloudResult<Zone>)> done);
    void pollChanges(quint64 generation, const QString &database, const QString &since);
    // After a failed or unreadable answer: reports it, then polls again after the delay.
    void retryPoll(quint64 generation, const QString &database, const QString &since,
                   const CloudError &error);
    // An empty answer: when the database's sequence now lies behind `since`, the database was
    // made anew; the feed starts again from its end and reports a change.
    void checkSequenceStillAhead(quint64 generation, const QString &database, const QString &since);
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
    struct PendingAsset
    {
        QString recordName;
        QString key;
        qint64 length = 0; // as the server described it; 0 when it did not
    };
    // Downloads the assets of `pending` in turn into `folder`, each as a new 0600 file named
    // by a new UUID. A name or key that could reach outside the folder is not downloaded.
    void downloadAssets(QList<PendingAsset> pending, const QString &folder,
                        std::shared_ptr<QHash<QString, CloudRecord>> found,
                        std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done);
    // One chunk of a strict fetch, then the next, into `found`.
    void fetchChunk(QStringList names, bool withFields, const QString &assetFolder,
                    std::shared_ptr<QHash<QString, CloudRecord>> found,
                    std::function<void(CloudResult<QHash<QString, CloudRecord>>)> done);

    // One page of at most `limit` changes after `since`, then the next, into `pull`.
    struct ChangesPull;
    void fetchChangesPage(std::shared_ptr<ChangesPull> pull, const QString &since, int limit);
    // The one document after `since` was too large: its name and revision (and its title, to
    // name it to the user) without its body, then the pages after it.
    void setAsideLargeDocument(std::shared_ptr<ChangesPull> pull, const QString &since);
    // Downloads the wanted files of a page's records, hands its changes on in order, then
    // goes on at `next`.
    void receivePage(std::shared_ptr<ChangesPull> pull, QList<ZoneChange> page,
                     QList<PendingAsset> assets, std::function<void()> next);

    AccountSource m_account;
    std::unique_ptr<QObject> m_context; // owns the requests: deleting it aborts them
    QNetworkAccessManager *m_network = nullptr;
    std::function<void()> m_changed;
    std::function<void(const CloudError &)> m_feedFailed;
    quint64 m_listenGeneration = 0;
    int m_listenFailures = 0;
};

// How an HTTP answer reads as a cloud error (transport failures, 401, 404, 429, 5xx, …).
CloudError cloudErrorForResponse(const HttpResponse &response);
