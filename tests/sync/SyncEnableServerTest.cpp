/*
 * Drives the enable flow end to end against a live sync server and a real keyring, and skips when
 * either is unavailable. Each test stores credentials through the engine, calls enable, and pumps
 * events and due scheduler work until the callback delivers a result. The engine reads the account
 * from realAccounts, and database asks that same store for it, so both see one account. Server and
 * keyring are shared through SyncTestServices, so set-up clears the stored password first and the
 * tests that add a user each pick their own name.
 */
#include "PrivateKeyring.h"
#include "SyncEngineFixture.h"
#include "SyncServer.h"
#include "SyncTestServices.h"
#include "sync/CouchCloudDatabase.h"

#include <QtCore/QJsonDocument>

namespace {

namespace R = CloudSyncEnableResult;

// The engine against the real server, the account kept in the real keyring.
class SyncEnableServerTest : public SyncEngineFixture
{
protected:
    // A skip returns from here before any store or engine exists, so the fixture's destructor has
    // to accept a null store.
    void SetUp() override
    {
        if (!server().problem().isEmpty())
            GTEST_SKIP() << "no sync server: " << server().problem().toStdString();
        if (!SyncTestServices::keyring().isRunning())
            GTEST_SKIP() << "no private keyring (gnome-keyring-daemon)";
        // The keyring is shared between tests while the defaults are new for each one, so a
        // password left by an earlier test has to go before the account store is used.
        ASSERT_TRUE(keyring.remove(QString::fromLatin1(CloudAccountStore::keychainService),
                                   QString::fromLatin1(CloudAccountStore::keychainAccount)));
        startStore();
        store->createNote(Rect(100, 100, 300, 300)); // a notes file to back up
        store->saveNotesNow();
        ASSERT_TRUE(store->flushPendingSaves());
        // Both pointers replace the fixture's scripted database and in-memory account store. The
        // engine's own keychain service stays the in-memory one.
        makeEngine(&database, &realAccounts);
    }
    static SyncServer &server() { return SyncTestServices::server(); }

    // On a timeout the expectation fails and the caller gets Cancelled, so the test goes on
    // without reading an empty optional.
    R::Value enableAndWait()
    {
        std::optional<R::Value> result;
        engine->enable([&](const R::Value &value) { result = value; });
        EXPECT_TRUE(settleUntil([&] { return result.has_value(); }));
        return result.value_or(R::Cancelled{});
    }

    Keychain &keyring = SyncTestServices::keychain();
    CloudAccountStore realAccounts{defaults, keyring};
    // The account is looked up when the lambda is called, so one set after construction is still
    // found.
    CouchCloudDatabase database{[this] { return realAccounts.account(); }};
};

TEST_F(SyncEnableServerTest, EnablingChecksTheAccountMakesTheZoneAndKeepsABackup)
{
    const QString database = CouchCloudDatabase::zoneDatabaseName(u"alice"_qs);
    server().addUser(u"alice"_qs, u"alice-password"_qs, database);
    ASSERT_TRUE(engine->setAccount(server().url(), u"alice"_qs, u"alice-password"_qs));
    // The password is in the keyring only.
    EXPECT_FALSE(defaults.value<QString>(CloudAccountStore::userNameKey, QString()).isEmpty());
    for (const char *key : {CloudAccountStore::serverURLKey, CloudAccountStore::userNameKey})
        EXPECT_FALSE(defaults.value<QString>(key, QString()).contains(u"alice-password"));
    const auto stored = keyring.read(QString::fromLatin1(CloudAccountStore::keychainService),
                                     QString::fromLatin1(CloudAccountStore::keychainAccount));
    // The result has two layers that can each be empty, and the double dereference below is valid
    // only once both are checked.
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ(**stored, QByteArrayLiteral("alice-password"));

    const R::Value result = enableAndWait();
    EXPECT_TRUE(std::holds_alternative<R::Enabled>(result)) << result.index();
    EXPECT_TRUE(engine->isStarted());
    EXPECT_TRUE(store->preferences().cloudSyncEnabled);
    // The marker is a _local document, which CouchDB does not replicate. A 200 means that enabling
    // has left it in the user's database.
    EXPECT_EQ(server().request("GET", "/" + database.toUtf8() + "/_local/mirvo-zone").first, 200);
    EXPECT_FALSE(QDir(dataFolder() + u"/Backups"_qs)
                     .entryList({u"pre-cloud-enable-*"_qs}, QDir::Dirs)
                     .isEmpty());
    EXPECT_TRUE(defaults.value<QString>(SyncEngine::accountRecordNameKey, QString()).endsWith(u"/alice"));
    EXPECT_EQ(breadcrumbs.first(), u"Sync: Enable started");
    EXPECT_EQ(breadcrumbs.last(), u"Sync: Enable completed");
    EXPECT_TRUE(alerts.isEmpty());

    // A changed password is the account changing: the engine starts again for it.
    const quint64 generation = engine->lifecycleGeneration();
    // The server still holds alice-password, so the account check after this change must fail.
    ASSERT_TRUE(engine->setAccount(server().url(), u"alice"_qs, u"new-password"_qs));
    // Writing the same three values straight to the store is expected to return false, because the
    // engine's call above has already stored them.
    EXPECT_EQ(realAccounts.setAccount(server().url(), u"alice"_qs, u"new-password"_qs), false);
    // Waits until the generation has moved by at least two: from 7, a value of 8 is not enough and
    // 9 is. The settle after it lets the new run's chain finish before the status is read.
    settleUntil([&] { return engine->lifecycleGeneration() > generation + 1; });
    settle();
    EXPECT_EQ(engine->status(), SyncStatus::noAccount()); // the server has the old one
}

TEST_F(SyncEnableServerTest, AnUnknownUserIsNoAccountAndSyncStaysOff)
{
    ASSERT_TRUE(engine->setAccount(server().url(), u"nobody"_qs, u"pw"_qs));
    const R::Value result = enableAndWait();
    EXPECT_TRUE(std::holds_alternative<R::AccountUnavailable>(result)) << result.index();
    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(store->preferences().cloudSyncEnabled);
    EXPECT_EQ(breadcrumbs.last(), u"Sync: Enable stopped safely");

    // Started by other means, the pass finds no account either.
    markConverged();
    // This start goes round enable. It still returns true because the account is checked later, in
    // the pass, which then sets the status.
    ASSERT_TRUE(engine->start(false));
    settle();
    EXPECT_EQ(engine->status(), SyncStatus::noAccount());
}

TEST_F(SyncEnableServerTest, ASecondEnableWhileOneRunsIsCancelledAtOnce)
{
    server().addUser(u"dave"_qs, u"dave-password"_qs, CouchCloudDatabase::zoneDatabaseName(u"dave"_qs));
    ASSERT_TRUE(engine->setAccount(server().url(), u"dave"_qs, u"dave-password"_qs));
    std::optional<R::Value> first;
    engine->enable([&](const R::Value &value) { first = value; });
    std::optional<R::Value> second;
    engine->enable([&](const R::Value &value) { second = value; });
    // No events are pumped between the two calls, so the second callback must have run inside
    // enable itself, while the first result is still outstanding.
    ASSERT_TRUE(second);
    EXPECT_TRUE(std::holds_alternative<R::Cancelled>(*second));
    ASSERT_TRUE(settleUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<R::Enabled>(*first));
    // The refused call leaves no start breadcrumb: two calls, one entry.
    EXPECT_EQ(breadcrumbs.count(u"Sync: Enable started"_qs), 1);
}

} // namespace
