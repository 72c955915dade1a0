/*
 * Puts the locking and deleting of notes to work against a real keyring daemon that a test halts
 * midway, and checks what is stored, saved and reported while no answer comes. A WatchedKeychain
 * stands between the NoteCrypto in use and the suite's one SecretServiceKeychain, so a test can
 * look up which accounts were asked for and on which thread. Each test calls useKeyring() before
 * it seals a note or starts the desktop, halts the daemon around the step in question, and lets it
 * go on before it reads the keyring directly.
 */
#include "PrivateKeyring.h"
#include "TestShell.h"
#include "locking/LockedNotesFixture.h"
#include "platform/security/SecretServiceKeychain.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/notes/NoteDeletion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <chrono>

using Outcome = DeviceOwnerAuthentication::Outcome;
using namespace std::chrono_literals;

namespace {

// Passes every request on to the keyring, noting whose key it was about and whether it ran on
// the main thread.
class WatchedKeychain final : public Keychain
{
public:
    explicit WatchedKeychain(Keychain &keyring) : m_keyring(keyring) {}

    std::expected<std::optional<QByteArray>, KeychainError> read(const QString &service,
                                                                 const QString &account) override
    {
        note(account);
        return m_keyring.read(service, account);
    }
    std::expected<void, KeychainError> remove(const QString &service,
                                              const QString &account) override
    {
        note(account);
        return m_keyring.remove(service, account);
    }

    struct Request
    {
        QString account;
        bool onMainThread = false;
    };
    // Gives a copy made under the lock, so the caller can go through it while further requests
    // come in.
    QList<Request> requests() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_requests;
    }
    void clear()
    {
        const QMutexLocker locker(&m_mutex);
        m_requests.clear();
    }

private:
    std::expected<void, KeychainError> store(const QString &service, const QString &account,
                                             const QByteArray &secret) override
    {
        note(account);
        return m_keyring.write(service, account, secret);
    }
    // Called before a request is passed on, so one that then waits or fails is already listed. The
    // purge test relies on this to see the removal while the daemon is still stopped.
    void note(const QString &account)
    {
        const QMutexLocker locker(&m_mutex);
        m_requests.append(
            {account, QThread::currentThread() == QCoreApplication::instance()->thread()});
    }

    Keychain &m_keyring;
    // Requests can come from another thread while the test reads the list, so each use of
    // m_requests takes this lock.
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};

} // namespace

// The store's keys in gnome-keyring, which a test stops (it keeps its name on the bus and
// answers nothing) and lets go on.
class StoppedKeyringTest : public LockedNotesFixture
{
protected:
    // Requests the keyring does not answer within five seconds fail. One keychain for all: the
    // Secret Service library keeps the thread that first used it.
    static void SetUpTestSuite()
    {
        s_keyring = new PrivateKeyring;
        s_keychain = new SecretServiceKeychain(5s);
    }
    static void TearDownTestSuite()
    {
        delete s_keychain;
        s_keychain = nullptr;
        delete s_keyring;
        s_keyring = nullptr;
    }

    void SetUp() override
    {
        LockedNotesFixture::SetUp();
        // Comes after the base SetUp because GoogleTest runs TearDown for a skipped test too.
        if (!s_keyring->isRunning())
            GTEST_SKIP() << "gnome-keyring-daemon does not run here";
    }
    void TearDown() override
    {
        // A test that ended early on a failed ASSERT may have left the daemon stopped. It must go
        // on before the rest is taken down and before the next test uses it.
        s_keyring->goOn();
        // The shell may hold a plain pointer to recentlyDeleted, which in turn was built on the
        // store, so the three go in this order.
        desktop.reset();
        recentlyDeleted.reset();
        LockedNotesFixture::TearDown();
        // It holds the keys below.
        store.reset();
    }

    // Points the fixture's storeCrypto at the same NoteCrypto that it returns, so the notes a test
    // seals and the desktop's own work share one set of keys.
    NoteCrypto &useKeyring()
    {
        watched = std::make_unique<WatchedKeychain>(*s_keychain);
        keys = std::make_unique<NoteCrypto>(*watched);
        storeCrypto = keys.get();
        return *keys;
    }

    // Reads past the watcher, so looking adds no request to its list. An empty result means the
    // keyring has no key for the note; an error makes value() throw, so the daemon must be
    // running.
    static std::optional<QByteArray> keyInKeyring(const QUuid &noteID)
    {
        return s_keychain->read(NoteCrypto::keychainService, Identifier::text(noteID)).value();
    }

    QByteArray notesFileBytes() const
    {
        QFile file(dataFolder() + u"/notes.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static inline PrivateKeyring *s_keyring = nullptr;
    static inline SecretServiceKeychain *s_keychain = nullptr;
    std::unique_ptr<WatchedKeychain> watched;
    std::unique_ptr<NoteCrypto> keys;
    std::unique_ptr<RecentlyDeletedStore> recentlyDeleted;
};

TEST_F(StoppedKeyringTest, ARelockLosesNothingToAKeyringThatDoesNotAnswer)
{
    NoteCrypto &crypto = useKeyring();
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    const QByteArray key = crypto.cachedKey(sealed.id).value();
    // Opens the stored payload with the key copied above, so it works while the daemon is stopped
    // and after the key has left the cache. A null string means the payload did not open.
    const auto sealedText = [&]() -> QString {
        const auto payload =
            LockedNoteSealing::openPayload(*stored(sealed.id).encryptedPayload, key);
        return payload ? payload->text : QString();
    };
    const auto edit = [&](const QString &text) {
        store->updateNote(sealed.id, [&](NoteRecord &record) { record.text = text; });
    };

    // Held since the unlock, the key seals without the keyring.
    edit(QStringLiteral("pin 9"));
    ASSERT_TRUE(s_keyring->stop());
    EXPECT_TRUE(windows.room<NoteLocks>().relockNote(sealed.id));
    EXPECT_EQ(sealedText(), QStringLiteral("pin 9"));
    ASSERT_TRUE(s_keyring->goOn());

    // A key that left the cache waits for the keyring; meanwhile the note stays locked and open.
    unlock(sealed.id);
    edit(QStringLiteral("pin 10"));
    crypto.forget(sealed.id);
    ASSERT_TRUE(s_keyring->stop());
    EXPECT_FALSE(windows.room<NoteLocks>().relockNote(sealed.id));
    // The failure arrives through the event loop once the keychain gives up after its five
    // seconds; the 60 seconds are only an upper bound.
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.isEmpty(); }, 60000));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Mirvo couldn’t lock this note again")});
    EXPECT_TRUE(windows.isNoteUnlocked(sealed.id));
    EXPECT_TRUE(stored(sealed.id).isLocked);
    EXPECT_EQ(stored(sealed.id).text, QStringLiteral("pin 10")) << "the edits stay open";
    EXPECT_EQ(sealedText(), QStringLiteral("pin 9")) << "the last sealed body stays";
    runDebouncedSave();
    EXPECT_FALSE(notesFileBytes().contains("pin 10"));
    // A file that could not be read gives empty bytes and would pass the check above by itself.
    // Finding the note's id shows that the note was really saved.
    EXPECT_TRUE(notesFileBytes().contains(Identifier::text(sealed.id).toUtf8()));

    // Once the keyring answers, the next sweep seals the edits with the key it gives back.
    ASSERT_TRUE(s_keyring->goOn());
    // The note has to be idle long enough and a sweep has to come round after that, so the clock
    // moves by the sum of both.
    scheduler.advanceSeconds(NoteLocks::autoRelockIdleSeconds +
                             NoteLocks::idleRelockSweepSeconds);
    ASSERT_TRUE(processEventsUntil([&] { return !windows.isNoteUnlocked(sealed.id); }, 30000));
    EXPECT_TRUE(stored(sealed.id).isLocked);
    EXPECT_EQ(sealedText(), QStringLiteral("pin 10"));
    EXPECT_EQ(alerts.size(), 1) << "told once";
    EXPECT_EQ(keyInKeyring(sealed.id), key) << "the key was never deleted";
}

TEST_F(StoppedKeyringTest, DeletingAndPurgingAskTheKeyringOnlyForLockedNotesAndNeverWait)
{
    NoteCrypto &crypto = useKeyring();
    const NoteRecord blank = note(QString(), {100, 100, 330, 480});
    const NoteRecord plain = note(QStringLiteral("plain"), {500, 100, 330, 480});
    const NoteRecord locked = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({blank, plain, locked});
    recentlyDeleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
    windows.shell().deletion.recentlyDeleted = recentlyDeleted.get();
    windows.room<NoteDeletion>().deleteNoteNow(locked.id);
    owner.answer(Outcome::Authenticated);
    ASSERT_TRUE(recentlyDeleted->entryByID(locked.id));
    // Sealing and the first deletion may have asked the keyring already. Clearing here leaves only
    // what is asked from now on.
    watched->clear();

    ASSERT_TRUE(s_keyring->stop());
    EXPECT_TRUE(windows.room<NoteDeletion>().deleteNote(blank.id)) << "gone without a copy";
    EXPECT_TRUE(windows.room<NoteDeletion>().deleteNote(plain.id));
    windows.room<NoteLocks>().emptyRecentlyDeleted();
    // The entries include a locked note, so emptying goes ahead on the owner's answer. The entries
    // go at once, though the key cannot leave the keyring yet.
    owner.answer(Outcome::Authenticated);
    EXPECT_TRUE(recentlyDeleted->entries().isEmpty()) << "done while the keyring is stopped";

    ASSERT_TRUE(processEventsUntil([&] { return !watched->requests().isEmpty(); }));
    ASSERT_TRUE(s_keyring->goOn());
    ASSERT_TRUE(processEventsUntil([&] { return !keyInKeyring(locked.id); }, 60000));
    const QList<WatchedKeychain::Request> requests = watched->requests();
    // Three notes are gone but only the locked one had a key, so one request is expected. The
    // polling above does not count, as keyInKeyring() goes round the watcher.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().account, Identifier::text(locked.id));
    EXPECT_FALSE(requests.first().onMainThread);
    EXPECT_TRUE(alerts.isEmpty()) << alertMessages().join(u", ").toStdString();
}
