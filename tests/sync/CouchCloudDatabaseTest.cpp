/*
 * Exercises CouchCloudDatabase over HTTP, mostly against the sync server that SyncTestServices
 * shares among the tests. The database calls answer through callbacks, so wait runs the event loop
 * until the answer is there, and readFeed does the same for the change feed while collecting the
 * changes handed on. Each fixture test gets a user and a zone database of its own, so documents of
 * one test do not show up in another. Some tests go round the class and talk to the server
 * directly, to check what was stored or to plant documents and failures.
 */
#include "SyncServer.h"
#include "SyncTestServices.h"
#include "sync/CloudAccount.h"
#include "sync/CouchCloudDatabase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUuid>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Makes an asynchronous database call blocking: it starts the call with a callback that stores the
// answer, then processes events until the answer has come. Callers have to name T, as in
// wait<Zone>, because it cannot be deduced from a lambda passed for the std::function.
template<class T> CloudResult<T> wait(const std::function<void(std::function<void(CloudResult<T>)>)> &call)
{
    // The optional tells "no answer yet" from an answer that is itself an error; both would look
    // alike in a bare CloudResult.
    std::optional<CloudResult<T>> answer;
    call([&](CloudResult<T> result) { answer = std::move(result); });
    EXPECT_TRUE(processEventsUntil([&] { return answer.has_value(); }, 30000));
    // Without an answer the expectation above has already failed; the networkFailure gives the
    // caller a result it can test instead of an empty optional.
    return answer ? std::move(*answer)
                  : CloudResult<T>(std::unexpected(CloudError{CloudError::Code::networkFailure, {}, {}, {}}));
}

// What one read of the change feed handed on, and how it ended.
struct FeedRead
{
    QList<CloudDatabase::ZoneChange> changes;
    CloudResult<CloudDatabase::ZoneChanges> end;
};

// Reads the feed from `since` on and returns only when the read has ended. Changes received before
// an error stay in `changes`, so a test can look at both the error and what came before it.
FeedRead readFeed(CloudDatabase &database, const QString &since, const QString &folder,
                  const CloudDatabase::AssetFilter &wantsAsset)
{
    FeedRead read;
    read.end = wait<CloudDatabase::ZoneChanges>([&](auto done) {
        // The receiver may write into the local `read` by reference because wait does not return
        // before the feed has ended or the time is up.
        database.fetchZoneChanges(
            since, folder, wantsAsset,
            [&](const CloudDatabase::ZoneChange &change) { read.changes.append(change); },
            std::move(done));
    });
    return read;
}

// Gives each test a fresh user, that user's zone database and a CouchCloudDatabase signed in as
// the user. The server itself is shared, so state is kept apart by name only.
class CouchCloudDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Where no server could be started the tests are skipped, not failed; a skip in SetUp also
        // keeps the test body from running.
        if (!server().problem().isEmpty())
            GTEST_SKIP() << "no sync server: " << server().problem().toStdString();
        // The counter gives carol-1, carol-2 and so on, and as the zone database is named after
        // the user, each test starts with another database too.
        userName = u"carol-"_qs + QString::number(++s_users);
        server().addUser(userName, u"carol-password"_qs, CouchCloudDatabase::zoneDatabaseName(userName));
        account = CloudAccount{server().url(), userName, u"carol-password"_qs};
    }
    static SyncServer &server() { return SyncTestServices::server(); }

    std::optional<CloudAccount> account;
    // The database asks this function for the account instead of holding one, so a test can change
    // or reset `account` and see the effect in its next call.
    CouchCloudDatabase database{[this] { return account; }};
    QString userName;
    // Static because googletest builds a new fixture object for each test; a plain member would
    // start at 0 again and hand out carol-1 every time.
    static inline int s_users = 0;
};

// A wrong password, an unknown user and no account at all must give the same answer, noAccount, as
// a status and not as an error.
TEST_F(CouchCloudDatabaseTest, TheAccountIsAvailableOnlyToItsUserAndPassword)
{
    using Status = CloudDatabase::AccountStatus;
    auto status = [this] {
        return wait<Status>([this](auto done) { database.accountStatus(std::move(done)); });
    };
    // Goes first as the control: the refusals below mean something only if the unchanged account
    // is accepted.
    EXPECT_EQ(status(), Status::available);
    account->password = u"wrong"_qs;
    EXPECT_EQ(status(), Status::noAccount);
    account = CloudAccount{server().url(), u"nobody"_qs, u"pw"_qs};
    EXPECT_EQ(status(), Status::noAccount);
    // Now the account function returns an empty optional, so there is not even a server address to
    // ask.
    account.reset();
    EXPECT_EQ(status(), Status::noAccount);
}

// The identity joins the server's own uuid and the user name, as in "<uuid>/carol-2". The same
// user name on two servers therefore gives two identities.
TEST_F(CouchCloudDatabaseTest, TheIdentityIsTheServersAndTheUsers)
{
    const auto [status, body] = server().request("GET", "/");
    const QString serverID = QJsonDocument::fromJson(body).object().value(u"uuid").toString();
    // Stops here on an empty uuid, which could otherwise sit on both sides of the comparison and
    // let it pass.
    ASSERT_FALSE(serverID.isEmpty());
    EXPECT_EQ(wait<QString>([this](auto done) { database.userRecordName(std::move(done)); }),
              serverID + u'/' + userName);
}

TEST_F(CouchCloudDatabaseTest, TheZoneGetsItsEpochOnceAndKeepsIt)
{
    using Zone = CloudDatabase::Zone;
    const auto first = wait<Zone>([this](auto done) { database.ensureZone(std::move(done)); });
    ASSERT_TRUE(first) << first.error().message.toStdString();
    // Reads the marker past the class to prove that the epoch is stored on the server and not just
    // remembered by the object. Documents under _local stay out of CouchDB's change feed, so the
    // marker never turns up as a change.
    const auto [status, marker] = server().request(
        "GET", "/" + CouchCloudDatabase::zoneDatabaseName(userName).toUtf8() + "/_local/mirvo-zone");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(marker).object().value(u"zoneEpoch").toString(), first->epoch);
    const auto second = wait<Zone>([this](auto done) { database.ensureZone(std::move(done)); });
    ASSERT_TRUE(second);
    // A new epoch here would make the untouched zone look like a different one.
    EXPECT_EQ(second->epoch, first->epoch);
}

TEST_F(CouchCloudDatabaseTest, TheChangeFeedAnswersAndReportsChanges)
{
    int changes = 0;
    // The write below must wait for this answer: only once listening is confirmed is the change
    // sure to fall into the time listened to.
    const auto listening = wait<void>([&](auto done) {
        database.listenForChanges([&] { ++changes; }, [](const CloudError &) {}, std::move(done));
    });
    ASSERT_TRUE(listening) << listening.error().message.toStdString();
    server().request("PUT", "/" + CouchCloudDatabase::zoneDatabaseName(userName).toUtf8() + "/doc-1",
                     R"({"recordType":"NoteRecord"})");
    // Asks for at least one call, not for exactly one, since the test does not fix how many
    // notifications a write causes.
    EXPECT_TRUE(processEventsUntil([&] { return changes > 0; }, 30000));
    // The change callback holds a reference to the local `changes`, so listening has to end before
    // the test returns.
    database.stopListening();
}

TEST(CloudAccountStore, PlainHTTPOnlyToThisComputer)
{
    const struct
    {
        const char *url;
        bool allowed;
    } cases[] = {
        {"https://sync.example.org/", true}, {"http://127.0.0.1:5984/", true},
        {"http://localhost:5984", true},     {"http://[::1]:5984/", true},
        {"http://sync.example.org/", false}, {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},         {"https://user:pw@sync.example.org/", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CloudAccountStore::isAllowedServerURL(QUrl(QString::fromLatin1(c.url))), c.allowed)
            << c.url;
}

TEST(CouchCloudDatabase, TheZoneIsNamedByTheHexOfTheUserName)
{
    EXPECT_EQ(CouchCloudDatabase::zoneDatabaseName(u"alice"_qs), u"userdb-616c696365");
    // The hex is that of the UTF-8 bytes, not of the characters: Z, o and ë are three characters
    // but four bytes, 5a 6f c3 ab. Hex digits also keep the name within what CouchDB allows for a
    // database, which excludes capitals and letters such as ë.
    EXPECT_EQ(CouchCloudDatabase::zoneDatabaseName(u"Zoë"_qs), u"userdb-5a6fc3ab");
}

} // namespace

namespace {

// Follows one record through its life: created without a revision, fetched, saved again, refused
// when out of date, and deleted. Each step builds on the server state left by the one before.
TEST_F(CouchCloudDatabaseTest, RecordsSaveAgainstTheirRevisionAndFetchStrictly)
{
    using Records = QHash<QString, CloudRecord>;
    QTemporaryDir files;
    QFile payload(files.filePath(u"payload"_qs));
    ASSERT_TRUE(payload.open(QIODevice::WriteOnly));
    payload.write("{\"note\":1}");
    // Closing flushes the buffered bytes, so the save finds the complete file on disk.
    payload.close();
    CloudRecord note;
    note.recordType = u"NoteRecord"_qs;
    note.recordName = u"6f1c2a9e-0000-4000-8000-000000000001"_qs;
    note.set(u"title"_qs, u"abc"_qs);
    note.set(u"payload"_qs, CloudAsset{payload.fileName()});
    auto save = [this](const CloudRecord &record) {
        return wait<CloudDatabase::SaveOutcome>(
            [&](auto done) { database.saveRecords({record}, std::move(done)); });
    };
    // The record has no changeTag yet, which makes this save a creation.
    const auto first = save(note);
    ASSERT_TRUE(first && first->failures.isEmpty());

    // With fields and files; a missing name is simply absent.
    const QString missing = u"6f1c2a9e-0000-4000-8000-000000000002"_qs;
    // Runs on purpose before the folder "in" exists. A file that cannot be stored must fail the
    // whole fetch, since a record without its file would pass for complete.
    const auto fetched = wait<Records>([&](auto done) {
        database.fetchRecords({note.recordName, missing}, true, files.filePath(u"in"_qs), std::move(done));
    });
    QDir().mkpath(files.filePath(u"in"_qs));
    const auto withFiles = wait<Records>([&](auto done) {
        database.fetchRecords({note.recordName, missing}, true, files.filePath(u"in"_qs), std::move(done));
    });
    ASSERT_TRUE(withFiles) << withFiles.error().message.toStdString();
    // Two names were asked for and one record came: the missing name is neither an error nor an
    // empty entry.
    EXPECT_EQ(withFiles->size(), 1);
    EXPECT_EQ(withFiles->value(note.recordName).string(u"title"_qs), u"abc");
    EXPECT_EQ(withFiles->value(note.recordName).assetBytes(u"payload"_qs), QByteArray("{\"note\":1}"));
    EXPECT_FALSE(fetched); // the download folder did not exist: no half answer

    // A save against an old revision is refused as changed meanwhile; the current one passes.
    note.changeTag = first->savedChangeTags.value(note.recordName);
    const auto second = save(note);
    ASSERT_TRUE(second && second->failures.isEmpty());
    // The note still carries the tag of the first save, which the second save has just replaced.
    // The identical call that passed a moment ago must now be refused.
    const auto stale = save(note);
    // A conflict is reported under the record's name in `failures` while the call as a whole
    // succeeds, so one stale record does not hide the outcome of others in the batch.
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->failures.value(note.recordName).code, CloudError::Code::serverRecordChanged);

    // Deleting: a missing record counts as deleted; afterwards the name is absent.
    const auto deleted = wait<QStringList>([&](auto done) {
        database.deleteRecords({{note.recordName, u"NoteRecord"_qs}, {missing, u"NoteRecord"_qs}},
                               std::move(done));
    });
    ASSERT_TRUE(deleted);
    // Compared as sets because the names went in through a hash, which has no fixed order.
    EXPECT_EQ(QSet<QString>(deleted->begin(), deleted->end()), (QSet<QString>{note.recordName, missing}));
    // Without fields no files are fetched either, so the empty folder name does no harm; this form
    // only asks which records exist.
    const auto presence = wait<Records>(
        [&](auto done) { database.fetchRecords({note.recordName}, false, QString(), std::move(done)); });
    ASSERT_TRUE(presence);
    EXPECT_TRUE(presence->isEmpty());
}

// Sends a record with a 1,500,000 byte file and one with 11 bytes in the same call. The caller
// must not notice that they travel differently: both give change tags, both come back whole, and a
// conflict carries the same code.
TEST_F(CouchCloudDatabaseTest, AFileAboveAMegabyteGoesAsARawUploadBesideTheInlineRecords)
{
    using Records = QHash<QString, CloudRecord>;
    QTemporaryDir files;
    // Writes the bytes to a file and returns its path. The file is closed when the function
    // returns, and using a name again replaces the old content.
    auto fileOf = [&](const QString &name, const QByteArray &bytes) {
        QFile file(files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    };
    QByteArray big(1500000, 'x');
    // Plants varying bytes in the run of x, such as 0 at position 0 and 244 at 997 (997 % 251), so
    // that lost, shifted or text-converted parts would change the comparison.
    for (qsizetype i = 0; i < big.size(); i += 997)
        big[i] = char(i % 251);
    CloudRecord large;
    large.recordType = u"FileAttachment"_qs;
    large.recordName = u"6f1c2a9e-0000-4000-8000-00000000000a"_qs;
    large.set(u"noteID"_qs, u"6f1c2a9e-0000-4000-8000-00000000000b"_qs);
    large.set(u"bytes"_qs, CloudAsset{fileOf(u"big"_qs, big)});
    // Copies the large record with its noteID, so the two differ only in name and file.
    CloudRecord small = large;
    small.recordName = u"6f1c2a9e-0000-4000-8000-00000000000c"_qs;
    small.set(u"bytes"_qs, CloudAsset{fileOf(u"small"_qs, "small bytes")});
    auto save = [this](const QList<CloudRecord> &records) {
        return wait<CloudDatabase::SaveOutcome>(
            [&](auto done) { database.saveRecords(records, std::move(done)); });
    };
    const auto first = save({large, small});
    ASSERT_TRUE(first && first->failures.isEmpty());
    // One tag for each record shows that the outcomes of both ways of sending were merged into one
    // answer.
    EXPECT_EQ(first->savedChangeTags.size(), 2);

    QDir().mkpath(files.filePath(u"in"_qs));
    auto fetch = [&] {
        return wait<Records>([&](auto done) {
            database.fetchRecords({large.recordName, small.recordName}, true, files.filePath(u"in"_qs),
                                  std::move(done));
        });
    };
    auto fetched = fetch();
    ASSERT_TRUE(fetched) << fetched.error().message.toStdString();
    EXPECT_EQ(fetched->value(large.recordName).recordType, u"FileAttachment");
    EXPECT_EQ(fetched->value(large.recordName).assetBytes(u"bytes"_qs), big);
    EXPECT_EQ(fetched->value(small.recordName).assetBytes(u"bytes"_qs), QByteArray("small bytes"));

    // Sent again against its revision it replaces the file; against an old one it is refused.
    big[0] = 'y';
    large.set(u"bytes"_qs, CloudAsset{fileOf(u"big"_qs, big)});
    large.changeTag = first->savedChangeTags.value(large.recordName);
    // Only the first byte and the revision differ from the first upload; the size is the same, so
    // the fetch below must compare content to notice the new file.
    const auto second = save({large});
    ASSERT_TRUE(second && second->failures.isEmpty());
    fetched = fetch();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->value(large.recordName).assetBytes(u"bytes"_qs), big);
    // `large` keeps the tag of the first save, now one revision behind.
    const auto stale = save({large});
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->failures.value(large.recordName).code, CloudError::Code::serverRecordChanged);
}

TEST_F(CouchCloudDatabaseTest, TheZoneChangesComeInPagesWithTombstonesAndWantedFilesOnly)
{
    QTemporaryDir files;
    QFile payload(files.filePath(u"payload"_qs));
    ASSERT_TRUE(payload.open(QIODevice::WriteOnly));
    payload.write("0123456789");
    payload.close();
    // More than a page of records; the first two carry a file.
    QList<CloudRecord> records;
    // Two records beyond the page size force at least a second page, so the count below also
    // covers the step from one page to the next.
    for (int i = 0; i < CouchCloudDatabase::changesPageSize + 2; ++i) {
        CloudRecord record;
        record.recordType = u"NoteFolder"_qs;
        record.recordName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        record.set(u"name"_qs, QString::number(i));
        if (i < 2)
            record.set(u"bytes"_qs, CloudAsset{payload.fileName()});
        records.append(record);
    }
    const auto saved = wait<CloudDatabase::SaveOutcome>(
        [&](auto done) { database.saveRecords(records, std::move(done)); });
    ASSERT_TRUE(saved && saved->failures.isEmpty());
    // The feed lists a document once, in its latest state. The deleted record therefore comes as a
    // tombstone in place of its earlier version, and the total stays at records.size().
    const auto deleted = wait<QStringList>([&](auto done) {
        database.deleteRecords({{records[1].recordName, u"NoteFolder"_qs}}, std::move(done));
    });
    ASSERT_TRUE(deleted);

    QDir().mkpath(files.filePath(u"in"_qs));
    QList<qint64> lengths;
    auto fetch = [&](const QString &since) {
        // The filter notes each length it is offered and accepts files under 5 bytes. The payload
        // has 10, so it is offered and then declined.
        return readFeed(database, since, files.filePath(u"in"_qs),
                        [&](const CloudRecord &, const QString &, qint64 length) {
                            lengths.append(length);
                            return length < 5;
                        });
    };
    const FeedRead all = fetch(QString());
    ASSERT_TRUE(all.end) << all.end.error().message.toStdString();
    // An equal count means that no record was lost or repeated at the page boundary.
    EXPECT_EQ(all.changes.size(), records.size());
    EXPECT_EQ(lengths, QList<qint64>{10}); // the deleted record's file is not offered
    const auto first = std::find_if(all.changes.cbegin(), all.changes.cend(), [&](const auto &c) {
        return c.record.recordName == records[0].recordName;
    });
    ASSERT_NE(first, all.changes.cend());
    EXPECT_EQ(first->record.string(u"name"_qs), u"0");
    EXPECT_TRUE(first->record.asset(u"bytes"_qs)->localFile.isEmpty()); // too large: left on the server
    const auto tombstone = std::find_if(all.changes.cbegin(), all.changes.cend(),
                                        [&](const auto &c) { return c.deleted; });
    ASSERT_NE(tombstone, all.changes.cend());
    EXPECT_EQ(tombstone->record.recordName, records[1].recordName);
    // A deleted document has no fields left to judge by, so the tombstone itself must still tell
    // the type that was given to deleteRecords.
    EXPECT_EQ(tombstone->record.recordType, u"NoteFolder");

    // From the last sequence on nothing is new.
    const FeedRead none = fetch(all.end->lastSequence);
    ASSERT_TRUE(none.end);
    EXPECT_TRUE(none.changes.isEmpty());

    // A database gone is a vanished zone.
    server().request("DELETE", "/" + CouchCloudDatabase::zoneDatabaseName(userName).toUtf8(),
                     {});
    // The sequence was valid a moment ago; the missing database must come out as zoneNotFound and
    // not as a feed without news.
    const FeedRead vanished = fetch(all.end->lastSequence);
    ASSERT_FALSE(vanished.end);
    EXPECT_EQ(vanished.end.error().code, CloudError::Code::zoneNotFound);
}

} // namespace

namespace {

// Plants documents directly on the server, past encode and saveRecords, to see how reading the
// feed copes with content this program would not write itself.
class CouchChangesTest : public CouchCloudDatabaseTest
{
protected:
    QByteArray databasePath() const { return "/" + CouchCloudDatabase::zoneDatabaseName(userName).toUtf8(); }
    // Documents written as the admin, as a foreign or broken writer would.
    void write(const QJsonArray &documents)
    {
        // The bulk request stores all documents in one call. The helper returns void because the
        // ASSERT macros need that; a failed one leaves only the helper, not the calling test.
        const auto [status, body] = server().request(
            "POST", databasePath() + "/_bulk_docs",
            QJsonDocument(QJsonObject{{QStringLiteral("docs"), documents}}).toJson());
        ASSERT_EQ(status, 201) << body.toStdString();
    }
    // Builds by hand the layout that decode reads, each field as a pair of "t" and "v". There is
    // no _rev, so the server takes it as a new document.
    static QJsonObject note(const QString &id, const QString &title, const QString &text)
    {
        return QJsonObject{
            {QStringLiteral("_id"), id},
            {QStringLiteral("recordType"), QStringLiteral("NoteRecord")},
            {QStringLiteral("fields"),
             QJsonObject{{QStringLiteral("title"),
                          QJsonObject{{QStringLiteral("t"), QStringLiteral("string")}, {QStringLiteral("v"), title}}},
                         {QStringLiteral("text"),
                          QJsonObject{{QStringLiteral("t"), QStringLiteral("string")}, {QStringLiteral("v"), text}}}}}};
    }
    // Accepts every file whatever its length, so a file that stays away was held back by the
    // database and not by this filter.
    FeedRead fetch(const QString &since, const QString &folder)
    {
        return readFeed(database, since, folder,
                        [](const CloudRecord &, const QString &, qint64) { return true; });
    }
};

// Neither a document's id nor an attachment's key may decide where a download is stored. A bad id
// sets the whole document aside, while a bad key costs only that one file.
TEST_F(CouchChangesTest, TheServersNamesNeverPlaceADownloadedFile)
{
    QTemporaryDir root;
    // The download folder lies one level inside the temporary one, so that a name beginning with
    // "../" would leave its file in `root`, where the last check would find it.
    const QString folder = root.filePath(u"staging"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString bytes = QString::fromLatin1(QByteArray("[Desktop Entry]\n").toBase64());
    auto attachment = [&] {
        return QJsonObject{{QStringLiteral("content_type"), QStringLiteral("application/octet-stream")},
                           {QStringLiteral("data"), bytes}};
    };
    const QString kept = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QJsonObject climbing = note(u"../escaped"_qs, u"Climbing"_qs, {});
    climbing.insert(u"_attachments"_qs, QJsonObject{{u"payload"_qs, attachment()}});
    // This document has a proper id and one usable attachment beside the odd one, so its record
    // must still arrive.
    QJsonObject keyed = note(kept, u"Keyed"_qs, {});
    keyed.insert(u"_attachments"_qs, QJsonObject{{u"../../autostart.desktop"_qs, attachment()},
                                                {u"payload"_qs, attachment()}});
    write({climbing, keyed});

    const FeedRead changes = fetch(QString(), folder);
    ASSERT_TRUE(changes.end) << changes.end.error().message.toStdString();
    ASSERT_EQ(changes.end->setAside.size(), 1);
    EXPECT_EQ(changes.end->setAside[0].recordName, u"../escaped");
    EXPECT_EQ(changes.end->setAside[0].title, u"Climbing");
    ASSERT_EQ(changes.changes.size(), 1);
    const CloudRecord &record = changes.changes[0].record;
    // The attachment is still listed in the record, but without a local file.
    EXPECT_TRUE(record.asset(u"../../autostart.desktop"_qs)->localFile.isEmpty());
    const QFileInfo payload(record.asset(u"payload"_qs)->localFile);
    EXPECT_EQ(payload.absolutePath(), QFileInfo(folder).absoluteFilePath());
    // The file is named by a UUID and not by its key "payload".
    EXPECT_FALSE(QUuid::fromString(payload.fileName()).isNull());
    // Masks out the owner's read and write bits and expects nothing else to be left: no access for
    // group and others, and no execute bit for the owner.
    EXPECT_EQ(payload.permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                   QFileDevice::WriteOther | QFileDevice::ExeOwner),
              QFileDevice::Permissions());
    // Nothing else anywhere: one file in the folder, none beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"staging"_qs});
}

TEST_F(CouchChangesTest, ADocumentTooLargeIsSetAsideAndTheFeedGoesOnPastIt)
{
    const QString large = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    write({note(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), u"Before"_qs, {})});
    QTemporaryDir folder;
    // Takes the sequence after "Before", so that the next read covers only the two documents
    // written after it.
    const FeedRead first = fetch(QString(), folder.path());
    ASSERT_TRUE(first.end);
    // The text alone has 20,000,000 characters, which puts the document over the limit.
    write({note(large, u"Huge"_qs, QString(20000000, u'x'))});
    write({note(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), u"After"_qs, {})});
    const FeedRead changes = fetch(first.end->lastSequence, folder.path());
    ASSERT_TRUE(changes.end) << changes.end.error().message.toStdString();
    QStringList titles;
    for (const auto &change : changes.changes)
        titles.append(change.record.string(u"title"_qs).value_or(QString()));
    titles.sort();
    EXPECT_EQ(titles, (QStringList{u"After"_qs}));
    ASSERT_EQ(changes.end->setAside.size(), 1);
    EXPECT_EQ(changes.end->setAside[0].recordName, large);
    // Id, title, reason and revision are reported although the document itself is not handed on.
    EXPECT_EQ(changes.end->setAside[0].title, u"Huge");
    EXPECT_EQ(changes.end->setAside[0].reason, CloudDatabase::SetAsideDocument::Reason::tooLarge);
    // CouchDB revisions begin with a generation number, which is 1 for a document written once.
    EXPECT_TRUE(changes.end->setAside[0].changeTag.startsWith(u"1-"));
    // The last sequence must lie past the large document too; otherwise every later read would
    // meet it again.
    const FeedRead after = fetch(changes.end->lastSequence, folder.path());
    ASSERT_TRUE(after.end);
    EXPECT_TRUE(after.changes.isEmpty() && after.end->setAside.isEmpty());
}

TEST_F(CouchChangesTest, ADatabaseMadeAnewAnswersAnotherEpoch)
{
    QTemporaryDir folder;
    const auto before = fetch(QString(), folder.path()).end;
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->epoch.isEmpty());
    // Reading on in the same database keeps the epoch, so a changed one can be taken as the sign
    // of a new database.
    EXPECT_EQ(fetch(before->lastSequence, folder.path()).end->epoch, before->epoch);
    server().request("DELETE", databasePath());
    server().request("PUT", databasePath());
    // A database's access settings are deleted with it, so the user is set up again for the new
    // one.
    server().addUser(userName, u"carol-password"_qs, CouchCloudDatabase::zoneDatabaseName(userName));
    // The old sequence means nothing in the new database, yet the read succeeds. The caller learns
    // only from the differing epoch that its position no longer applies.
    const auto after = fetch(before->lastSequence, folder.path()).end;
    ASSERT_TRUE(after) << after.error().message.toStdString();
    EXPECT_FALSE(after->epoch.isEmpty());
    EXPECT_NE(after->epoch, before->epoch);
}

// A proxy that answers every page of the feed with the same full page.
TEST(CouchCloudDatabase, AFullPageThatDoesNotMoveOnEndsThePullAsABadAnswer)
{
    // Port 0 lets the system choose a free port, which goes into the account's URL below.
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, 0));
    int pages = 0;
    QObject::connect(&proxy, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = proxy.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                const QByteArray request = socket->readAll();
                // Requests other than the feed get this small document, so that the epoch can be
                // read and the pull reaches its first page.
                QByteArray body = R"({"zoneEpoch":"e"})";
                if (request.contains("/_changes")) {
                    ++pages;
                    QJsonArray rows;
                    // Exactly changesPageSize rows make the page full, which tells the reader to
                    // ask for more, while the sequence stays at 0. Following it would fetch the
                    // same page without end.
                    for (int i = 0; i < CouchCloudDatabase::changesPageSize; ++i)
                        rows.append(QJsonObject{{u"id"_qs, u"_design/x"_qs}, {u"seq"_qs, 0}});
                    body = QJsonDocument(QJsonObject{{u"results"_qs, rows}, {u"last_seq"_qs, 0}}).toJson();
                }
                // The length tells the client where the body ends, since the connection is left
                // open.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
            });
    });
    std::optional<CloudAccount> account = CloudAccount{
        QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(proxy.serverPort())), u"dave"_qs, u"pw"_qs};
    CouchCloudDatabase database{[&] { return account; }};
    QTemporaryDir folder;
    const auto changes = readFeed(database, QString(), folder.path(),
                                  [](const CloudRecord &, const QString &, qint64) { return true; })
                             .end;
    ASSERT_FALSE(changes);
    EXPECT_EQ(changes.error().code, CloudError::Code::badServerAnswer);
    // The standstill must be noticed on the first page, not after some number of repeats.
    EXPECT_EQ(pages, 1);
}

} // namespace
