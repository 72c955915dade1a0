/*
 * Sends the account's HTTP requests and turns the answers into results or errors, sets up the
 * zone's database and follows its change feed. Requests pass through one method that checks the
 * account, the address and the network module before building anything. Zone setup looks for the
 * database, creates it if needed and then agrees on an epoch marker with other computers.
 * Listening is a loop of long polls in which each answer starts the next request, failures add a
 * growing delay, and a shared generation counter makes callbacks of an ended loop return without
 * effect. The feed needs the database to exist already.
 */
#include "sync/CouchCloudDatabase.h"

#include "model/values/Logging.h"
#include "model/values/TranslationContext.h"
#include "platform/network/NetworkFunctions.h"
#include "sync/CloudAccount.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <algorithm>
#include <utility>

namespace {

constexpr TranslationContext tr("CouchCloudDatabase");

// Gives no value for valid JSON of another kind, such as an array, so callers can read fields
// without a further check.
std::optional<QJsonObject> jsonObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

CloudError badAnswer()
{
    return {CloudError::Code::badServerAnswer,
            tr("The sync server sent an answer Mirvo doesn’t understand."), {}, {}};
}

// A sequence as the server wrote it: a number or an opaque text.
QString sequenceText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    // A missing sequence, or one of another kind, becomes "0", which in CouchDB means from the
    // beginning: changes may be reported again but none is passed over.
    return QStringLiteral("0");
}

// The count that leads a sequence ("12" and "12-g1AAA…" are 12); none for another form.
std::optional<qint64> sequenceNumber(const QString &sequence)
{
    bool isNumber = false;
    // Without a dash indexOf returns -1, and left(-1) is the whole text, so "12" needs no case of
    // its own. "abc-1" leaves "abc", which is no number.
    const qint64 number = QStringView(sequence).left(sequence.indexOf(u'-')).toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

CloudError cloudErrorForResponse(const HttpResponse &response)
{
    using Code = CloudError::Code;
    // Transport failures come first, because the HTTP status means something only when the server
    // really answered.
    switch (response.failure) {
    case HttpResponse::Failure::timedOut:
        return {Code::networkFailure, tr("The sync server didn’t answer in time."), {}, {}};
    case HttpResponse::Failure::network:
        return {Code::networkFailure,
                tr("Couldn’t reach the sync server: %1").arg(response.errorText), {}, {}};
    // A failed certificate check doesn't count as a network failure, so retryPoll writes it to the
    // log.
    case HttpResponse::Failure::tls:
        return {Code::serverRejectedRequest,
                tr("The sync server’s secure connection couldn’t be verified: %1")
                    .arg(response.errorText),
                {},
                {}};
    case HttpResponse::Failure::tooLarge:
        return {Code::limitExceeded, tr("The sync server’s answer was larger than Mirvo takes."),
                {}, {}};
    case HttpResponse::Failure::none:
        break;
    }
    const int status = response.status;
    const QString statusText = tr("The sync server answered %1 %2.")
                                   .arg(status)
                                   .arg(response.errorText)
                                   .trimmed();
    Code code = Code::serverRejectedRequest;
    // The order matters at the end: 500 is picked out before the general test, so 500 gives
    // internalError and 503 gives serviceUnavailable. A status not named here, such as 400, keeps
    // serverRejectedRequest.
    if (status == 401)
        code = Code::notAuthenticated;
    else if (status == 403)
        code = Code::permissionFailure;
    else if (status == 404)
        code = Code::unknownItem;
    else if (status == 409)
        code = Code::serverRecordChanged;
    else if (status == 413)
        code = Code::limitExceeded;
    else if (status == 429)
        code = Code::requestRateLimited;
    else if (status == 500)
        code = Code::internalError;
    else if (status >= 500)
        code = Code::serviceUnavailable;
    // The server's wait time is passed on with every status, not just with 429.
    return {code, statusText, response.retryAfterSeconds, {}};
}

// The context object is the receiver for the network calls and the retry timer, whose callbacks
// capture this object. Qt drops a single-shot timer when its context is destroyed, so a waiting
// retry doesn't run after the destructor.
CouchCloudDatabase::CouchCloudDatabase(AccountSource account)
    : m_account(std::move(account)), m_context(std::make_unique<QObject>())
{
}

CouchCloudDatabase::~CouchCloudDatabase() = default;

// Hex digits of the UTF-8 bytes turn any user name into characters CouchDB allows in a database
// name: "bob" becomes "userdb-626f62". Names that differ just in case stay different.
QString CouchCloudDatabase::zoneDatabaseName(const QString &userName)
{
    return QStringLiteral("userdb-") + QString::fromLatin1(userName.toUtf8().toHex());
}

// The path is relative to the server's address, must already be percent-encoded and may carry a
// query. If a check fails, the answer callback runs before this method returns, so callers must be
// ready for that.
void CouchCloudDatabase::send(const QByteArray &method, const QString &path,
                              const QByteArray &body, int timeoutMs, Answer answer,
                              const QByteArray &contentType, qint64 maximumBodyBytes)
{
    // Read anew for each request, so a changed address or password counts from the next request
    // on.
    const std::optional<CloudAccount> account = m_account();
    if (!account) {
        answer(std::unexpected(CloudError{CloudError::Code::notAuthenticated,
                                          tr("No sync account is set up."), {}, {}}));
        return;
    }
    // Tested before the credentials are put into a header, so the password isn't sent to an
    // address that is refused.
    if (!CloudAccountStore::isAllowedServerURL(account->serverURL)) {
        answer(std::unexpected(CloudError{CloudError::Code::insecureServer,
                                          tr("The sync server’s address must use https://."),
                                          {}, {}}));
        return;
    }
    const NetworkFunctions *network = NetworkModule::functions();
    if (!network) {
        answer(std::unexpected(CloudError{CloudError::Code::networkUnavailable,
                                          tr("Mirvo’s network module is missing."), {}, {}}));
        return;
    }
    // The manager is made by the first request that gets this far and then reused.
    if (!m_network)
        m_network = network->newManager(m_context.get());

    HttpRequest request;
    request.method = method;
    QUrl url = account->serverURL;
    QString base = url.path(QUrl::FullyEncoded);
    // Without the slash, a server path "/couch" and the database "userdb-61" would join to
    // "/couchuserdb-61" instead of "/couch/userdb-61".
    if (!base.endsWith(u'/'))
        base += u'/';
    // The query is split off because setPath would take the question mark as part of the path. One
    // inside a name arrives as %3F, so the first plain one starts the query. Strict mode takes the
    // text as already encoded, which leaves a %2F in a name as it is.
    const qsizetype query = path.indexOf(u'?');
    url.setPath(base + path.left(query), QUrl::StrictMode);
    if (query >= 0)
        url.setQuery(path.mid(query + 1), QUrl::StrictMode);
    request.url = url;
    request.transferTimeoutMs = timeoutMs;
    request.maximumBodyBytes = maximumBodyBytes;
    const QByteArray credentials =
        (account->userName + u':' + account->password).toUtf8().toBase64();
    request.headers = {{"Authorization", "Basic " + credentials},
                       {"Accept", "application/json"}};
    // A body passed as {} is a null array, so requests without a body name no content type.
    if (!body.isNull())
        request.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    request.body = body;
    network->sendHttp(*m_network, request, m_context.get(),
                      [answer = std::move(answer)](const HttpResponse &response) {
                          // Only a failed transport becomes an error here. Any HTTP status is
                          // passed on as an answer, and callers must check it: ensureZone relies
                          // on seeing 404, and readZoneEpoch on seeing 409.
                          if (!response.answered())
                              answer(std::unexpected(cloudErrorForResponse(response)));
                          else
                              answer(response);
                      });
}

// A missing account and a refused login are both a regular status, not an error. Errors are kept
// for requests that couldn't settle the question.
void CouchCloudDatabase::accountStatus(std::function<void(CloudResult<AccountStatus>)> done)
{
    const std::optional<CloudAccount> account = m_account();
    if (!account) {
        done(AccountStatus::noAccount);
        return;
    }
    send("GET", QStringLiteral("_session"), {}, requestTimeoutMs,
         [done = std::move(done), userName = account->userName](const auto &answer) {
             if (!answer) {
                 done(std::unexpected(answer.error()));
                 return;
             }
             if (answer->status == 401) {
                 done(AccountStatus::noAccount);
                 return;
             }
             if (answer->status != 200) {
                 done(std::unexpected(cloudErrorForResponse(*answer)));
                 return;
             }
             const std::optional<QJsonObject> session = jsonObject(answer->body);
             if (!session) {
                 done(std::unexpected(badAnswer()));
                 return;
             }
             // CouchDB answers 200 with a null name for an anonymous session, so the status alone
             // doesn't prove the login. The name must also be the account's own.
             const QJsonValue name = session->value(u"userCtx").toObject().value(u"name");
             done(name.isString() && name.toString() == userName ? AccountStatus::available
                                                                 : AccountStatus::noAccount);
         });
}

// Joins the server's id and the user name, as in "abc/bob", so the same user name on two servers
// gives two different results.
void CouchCloudDatabase::userRecordName(std::function<void(CloudResult<QString>)> done)
{
    const std::optional<CloudAccount> account = m_account();
    const QString userName = account ? account->userName : QString();
    // The empty path asks for the server's root, whose welcome answer holds the id.
    send("GET", QString(), {}, requestTimeoutMs,
         [done = std::move(done), userName](const auto &answer) {
             if (!answer) {
                 done(std::unexpected(answer.error()));
                 return;
             }
             if (answer->status != 200) {
                 done(std::unexpected(cloudErrorForResponse(*answer)));
                 return;
             }
             const std::optional<QJsonObject> welcome = jsonObject(answer->body);
             const QString serverID =
                 welcome ? welcome->value(u"uuid").toString() : QString();
             if (serverID.isEmpty()) {
                 done(std::unexpected(badAnswer()));
                 return;
             }
             done(serverID + u'/' + userName);
         });
}

// Tries to read the database first and creates it only after a 404. Either way the epoch is read
// last, so a zone is delivered only once its marker is known.
void CouchCloudDatabase::ensureZone(std::function<void(CloudResult<Zone>)> done)
{
    const std::optional<CloudAccount> account = m_account();
    const QString database = zoneDatabaseName(account ? account->userName : QString());
    send("GET", database, {}, requestTimeoutMs,
         [this, database, done = std::move(done)](const auto &found) mutable {
             if (found && found->status == 200) {
                 readZoneEpoch(database, std::move(done));
                 return;
             }
             if (!found || found->status != 404) {
                 done(std::unexpected(found ? cloudErrorForResponse(*found) : found.error()));
                 return;
             }
             send("PUT", database, {}, requestTimeoutMs,
                  [this, database, done = std::move(done)](const auto &made) mutable {
                      // 412: made meanwhile by another computer of the account.
                      if (made && (made->status == 201 || made->status == 202 ||
                                   made->status == 412))
                          readZoneEpoch(database, std::move(done));
                      else
                          done(std::unexpected(made ? cloudErrorForResponse(*made)
                                                    : made.error()));
                  });
         });
}

// The epoch is a random text kept in a local document inside the database. It disappears with the
// database, so one that was deleted and made again gets a new epoch and can be told from the old
// one.
void CouchCloudDatabase::readZoneEpoch(const QString &database,
                                       std::function<void(CloudResult<Zone>)> done)
{
    const QString path = database + u"/_local/mirvo-zone";
    send("GET", path, {}, requestTimeoutMs,
         [this, path, database, done = std::move(done)](const auto &found) mutable {
             if (found && found->status == 200) {
                 const std::optional<QJsonObject> marker = jsonObject(found->body);
                 // A marker without an epoch is reported as a bad answer and isn't overwritten, as
                 // other computers may rely on the document.
                 const QString epoch = marker ? marker->value(u"zoneEpoch").toString() : QString();
                 if (epoch.isEmpty())
                     done(std::unexpected(badAnswer()));
                 else
                     done(Zone{epoch});
                 return;
             }
             if (!found || found->status != 404) {
                 done(std::unexpected(found ? cloudErrorForResponse(*found) : found.error()));
                 return;
             }
             const QString epoch = QUuid::createUuid().toString(QUuid::WithoutBraces);
             const QByteArray marker =
                 QJsonDocument(QJsonObject{{QStringLiteral("zoneEpoch"), epoch}})
                     .toJson(QJsonDocument::Compact);
             // The marker is sent without a revision, so the server takes it only if none exists
             // yet. When two computers try at once, one gets a 409 and reads the winner's epoch,
             // and both end up with the same value.
             send("PUT", path, marker, requestTimeoutMs,
                  [this, database, epoch, done = std::move(done)](const auto &written) mutable {
                      if (written && (written->status == 201 || written->status == 200))
                          done(Zone{epoch});
                      else if (written && written->status == 409)
                          readZoneEpoch(database, std::move(done)); // another computer won
                      else
                          done(std::unexpected(written ? cloudErrorForResponse(*written)
                                                       : written.error()));
                  });
         });
}

// Starts a new loop and ends the one before. First the feed's current end is read, then done
// reports that listening works, and after that changes are reported as they come.
void CouchCloudDatabase::listenForChanges(std::function<void()> changed,
                                          std::function<void(const CloudError &)> failed,
                                          std::function<void(CloudResult<void>)> done)
{
    // Raising the counter makes each callback of an earlier loop see a generation other than its
    // own and return.
    const quint64 generation = ++m_listenGeneration;
    m_changed = std::move(changed);
    m_feedFailed = std::move(failed);
    m_listenFailures = 0;
    const QString database = zoneDatabase();
    // Newest first with a limit of one gives the current end of the feed without transferring
    // older changes.
    send("GET", database + u"/_changes?descending=true&limit=1", {}, requestTimeoutMs,
         [this, generation, database, done = std::move(done)](const auto &answer) {
             // A start that was overtaken by another start or a stop doesn't call its done.
             if (generation != m_listenGeneration)
                 return;
             if (!answer || answer->status != 200) {
                 done(std::unexpected(answer ? cloudErrorForResponse(*answer) : answer.error()));
                 return;
             }
             const std::optional<QJsonObject> feed = jsonObject(answer->body);
             if (!feed) {
                 done(std::unexpected(badAnswer()));
                 return;
             }
             done({});
             // The callback just run may have stopped listening or started it anew, so the
             // generation is compared again before polling.
             if (generation == m_listenGeneration)
                 pollChanges(generation, database, sequenceText(feed->value(u"last_seq")));
         });
}

void CouchCloudDatabase::pollChanges(quint64 generation, const QString &database,
                                     const QString &since)
{
    // The server is asked to end an idle poll five seconds before the request's own timeout. With
    // a timeout of 60000 it would be told 55000, so a quiet feed ends with an empty answer instead
    // of counting as a network failure.
    const QString path = database + u"/_changes?feed=longpoll&timeout=" +
                         QString::number(longPollTimeoutMs - 5000) + u"&since=" +
                         QString::fromLatin1(QUrl::toPercentEncoding(since));
    send("GET", path, {}, longPollTimeoutMs,
         [this, generation, database, since](const auto &answer) {
             if (generation != m_listenGeneration)
                 return;
             // The retry keeps the old sequence, so changes made during the gap are still found by
             // the next successful poll.
             if (!answer || answer->status != 200)
                 return retryPoll(generation, database, since,
                                  answer ? cloudErrorForResponse(*answer) : answer.error());
             const std::optional<QJsonObject> feed = jsonObject(answer->body);
             if (!feed || !feed->value(u"results").isArray())
                 return retryPoll(generation, database, since, badAnswer());
             // Answers came back: what was missed meanwhile is fetched.
             const bool recovered = std::exchange(m_listenFailures, 0) > 0;
             const QString next = sequenceText(feed->value(u"last_seq"));
             // An empty answer after a good one is just an idle poll ending, and that moment is
             // used to check the sequence. After a failure, even an empty answer goes on to report
             // a change.
             if (feed->value(u"results").toArray().isEmpty() && !recovered)
                 return checkSequenceStillAhead(generation, database, next);
             if (m_changed)
                 m_changed();
             // The next poll starts from the new sequence, unless the callback stopped or
             // restarted the loop.
             if (generation == m_listenGeneration)
                 pollChanges(generation, database, next);
         });
}

void CouchCloudDatabase::retryPoll(quint64 generation, const QString &database,
                                   const QString &since, const CloudError &error)
{
    // The delay doubles with each failure in a row: 1, 2, 4, 8 and then 16 times the base, never
    // above the longest delay. Capping the shift at 4 also keeps it from overflowing when failures
    // go on for long.
    const int delay = std::min(longestListenRetryMs, listenRetryMs << std::min(m_listenFailures, 4));
    ++m_listenFailures;
    // Plain network failures are passed to the callback but not logged, so being offline for hours
    // doesn't fill the log.
    if (error.code != CloudError::Code::networkFailure)
        qCWarning(lcSync).noquote()
            << QStringLiteral("Sync change feed failed: %1").arg(error.message);
    if (m_feedFailed)
        m_feedFailed(error);
    // The generation is compared when the timer fires, because listening may have been stopped
    // during the wait.
    QTimer::singleShot(delay, m_context.get(), [this, generation, database, since] {
        if (generation == m_listenGeneration)
            pollChanges(generation, database, since);
    });
}

// Runs after an idle poll. A database that was deleted and made again counts from the start, so a
// poll waiting beyond its old sequence could miss changes.
void CouchCloudDatabase::checkSequenceStillAhead(quint64 generation, const QString &database,
                                                 const QString &since)
{
    send("GET", database, {}, requestTimeoutMs,
         [this, generation, database, since](const auto &answer) {
             if (generation != m_listenGeneration)
                 return;
             const std::optional<QJsonObject> info =
                 answer && answer->status == 200 ? jsonObject(answer->body) : std::nullopt;
             // If the request fails, the old sequence stands in for the current one. The two are
             // then equal, and polling goes on as if nothing had happened.
             const QString current = info ? sequenceText(info->value(u"update_seq")) : since;
             const std::optional<qint64> now = sequenceNumber(current);
             const std::optional<qint64> before = sequenceNumber(since);
             // With 120 before, a count of 120 or 125 now means the same database, and polling
             // goes on from 120. A count of 5 means it was made anew. Sequences without a leading
             // number can't be compared and are treated as unchanged.
             if (!now || !before || *now >= *before)
                 return pollChanges(generation, database, since);
             qCInfo(lcSync) << "Sync change feed went backwards: the database was made anew";
             if (m_changed)
                 m_changed();
             // Polling continues from the new database's own sequence. The change reported just
             // before lets the caller fetch what lies ahead of that point.
             if (generation == m_listenGeneration)
                 pollChanges(generation, database, current);
         });
}

// Requests already sent and a waiting retry aren't cancelled. Their callbacks find a newer
// generation and return, and releasing the two functions frees whatever they captured.
void CouchCloudDatabase::stopListening()
{
    ++m_listenGeneration;
    m_changed = nullptr;
    m_feedFailed = nullptr;
}
