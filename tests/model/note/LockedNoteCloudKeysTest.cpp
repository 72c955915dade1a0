/*
 * Runs the preparation of locked notes for cloud sync against a fake device question and a keyring
 * that records its reads. A run checks the notes, asks once, reads the keys away from the main
 * thread and answers with one entry per locked note or with an error. The tests look at the answer
 * and also at what was asked and read on the way, since a run that stops early must leave the
 * later steps undone.
 */
#include "NoteRecordTestSupport.h"
#include "TestSupport.h"
#include "model/note/LockedNoteCloudKeys.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "platform/security/Crypto.h"
#include "platform/security/DeviceOwnerAuthentication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <gtest/gtest.h>

using namespace NoteTesting;
using namespace Qt::StringLiterals;
using Outcome = DeviceOwnerAuthentication::Outcome;

namespace {

// Answers inside the call itself with whatever `answer` holds, and keeps each reason so that a
// test can tell how often and with what words the user was asked.
class CountingAuthentication final : public DeviceOwnerAuthentication
{
public:
    void authenticate(const QString &reason, std::function<void(Outcome)> done) override
    {
        reasons.append(reason);
        done(answer);
    }

    Outcome answer = Outcome::Authenticated;
    QStringList reasons;
};

// Counts the keyring's reads and the threads they came from.
class WatchedKeychain final : public Keychain
{
public:
    std::expected<std::optional<QByteArray>, KeychainError> read(const QString &service,
                                                                 const QString &account) override
    {
        // The hook runs before anything is recorded, so a test can hold the reading thread here.
        if (beforeRead)
            beforeRead();
        // Recorded before the failure check, so a read that fails counts as well.
        readAccounts.append(account);
        // Once true it stays true: a single read on the main thread is enough to fail the check.
        onMainThread = onMainThread || QThread::currentThread() == qApp->thread();
        if (failingAccount == account)
            return std::unexpected(KeychainError{u"the keyring is locked"_s});
        return items.read(service, account);
    }
    std::expected<void, KeychainError> remove(const QString &service,
                                              const QString &account) override
    {
        return items.remove(service, account);
    }

    // The makers write their keys straight to this store, so preparing a test leaves the record of
    // reads untouched.
    InMemoryKeychain items;
    QStringList readAccounts;
    QString failingAccount;
    bool onMainThread = false;
    std::function<void()> beforeRead;

private:
    std::expected<void, KeychainError> store(const QString &service, const QString &account,
                                             const QByteArray &secret) override
    {
        return items.write(service, account, secret);
    }
};

// Holds the fakes and the makers of notes. A note, its identifier and its key all derive from one
// number, so a test can work out the expected identifier or key without asking the code under
// test.
class LockedNoteCloudKeysTest : public ::testing::Test
{
public: // the cases' makers below build their notes with these
    // A locked note whose body holds the text and the attachments, sealed with a key of its
    // own that the keyring holds unless `keyStored` is false.
    NoteRecord lockedNote(int n, const LockedNotePayload &body = {}, bool keyStored = true)
    {
        NoteRecord note;
        note.id = uuid(n);
        note.isLocked = true;
        const QByteArray key = keyOf(n);
        note.encryptedPayload = *NoteCrypto::seal(LockedNoteSealing::encodedPayload(body), key);
        if (keyStored) {
            EXPECT_TRUE(
                keychain.items.write(NoteCrypto::keychainService, Identifier::text(note.id), key));
        }
        return note;
    }

    // Every byte of the key is n, so two notes have different keys as long as their numbers differ
    // in the low eight bits; 1 and 257 would share one.
    static QByteArray keyOf(int n) { return QByteArray(Crypto::keyLength, char(n)); }

    // Turns the callback into a return value by running the event loop until the answer arrives.
    // The outer optional tells "no answer yet" from an answer that is an error. If the wait times
    // out, the test fails there and an error is returned, so the caller never reads an empty
    // optional.
    LockedNoteCloudPreparationResult prepare(const QList<NoteRecord> &notes)
    {
        std::optional<LockedNoteCloudPreparationResult> result;
        prepareExistingKeysForCloudSync(keychain, authentication, notes, &context,
                                        [&](LockedNoteCloudPreparationResult answer) {
                                            EXPECT_FALSE(result) << "answered twice";
                                            result = std::move(answer);
                                        });
        EXPECT_TRUE(processEventsUntil([&] { return result.has_value(); }));
        return result.value_or(std::unexpected(NoteCryptoError::encryptionFailed));
    }

    // The result must be a failure that names a note. The error is a variant, and std::get throws
    // if it holds a plain NoteCryptoError instead.
    static LockedNoteCloudPreparationError failureOf(const LockedNoteCloudPreparationResult &result)
    {
        return std::get<LockedNoteCloudPreparationError>(result.error());
    }

    WatchedKeychain keychain;
    CountingAuthentication authentication;
    // The answer is tied to this object's life; the last test passes a shorter-lived one to show
    // it.
    QObject context;
};

} // namespace

TEST_F(LockedNoteCloudKeysTest, NothingLockedAsksNothing)
{
    NoteRecord plain;
    plain.id = uuid(1);
    // A plain note is left out without an error, so the run succeeds with an empty list.
    const auto result = prepare({plain});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isEmpty());
    EXPECT_TRUE(authentication.reasons.isEmpty());
    EXPECT_TRUE(keychain.readAccounts.isEmpty());
}

TEST_F(LockedNoteCloudKeysTest, ALockedNoteWithoutSealedBytesStopsBeforeTheQuestion)
{
    // The broken note is neither first nor last in the list, and still no question is asked and no
    // key is read: all notes are checked before the first step the user would notice.
    NoteRecord broken = lockedNote(2);
    broken.encryptedPayload.reset();
    const auto result = prepare({lockedNote(1), broken, lockedNote(3)});
    ASSERT_FALSE(result);
    EXPECT_EQ(std::get<NoteCryptoError>(result.error()), NoteCryptoError::invalidLockedNoteState);
    EXPECT_TRUE(authentication.reasons.isEmpty());
    EXPECT_TRUE(keychain.readAccounts.isEmpty());
}

TEST_F(LockedNoteCloudKeysTest, OneQuestionForAllThenEveryNoteInIdentifierOrder)
{
    LockedNotePayload withAttachments;
    withAttachments.text = u"my pin 4321"_s;
    withAttachments.floatingImages = {image(uuid(51), u"png"_s), image(uuid(52), u"jpg"_s)};
    withAttachments.fileAttachments = {fileChip(uuid(53), u"pdf"_s)};
    NoteRecord plain;
    plain.id = uuid(4);
    // The order given is 3, 4, 1, 2, with 4 not locked, so the answer must hold 1, 2 and 3. That
    // makes notes[2] the first entry and notes[0] the last.
    const QList<NoteRecord> notes = {lockedNote(3), plain, lockedNote(1, withAttachments),
                                     lockedNote(2)};

    const auto result = prepare(notes);
    ASSERT_TRUE(result);
    EXPECT_EQ(authentication.reasons, QStringList{u"Unlock your locked notes"_s});
    ASSERT_EQ(result->size(), 3);
    EXPECT_EQ((*result)[0].noteID, uuid(1));
    EXPECT_EQ((*result)[1].noteID, uuid(2));
    EXPECT_EQ((*result)[2].noteID, uuid(3));
    EXPECT_EQ((*result)[0].encryptedPayload, *notes[2].encryptedPayload) << "nothing sealed anew";
    EXPECT_EQ((*result)[2].encryptedPayload, *notes[0].encryptedPayload);
    // These references can come only from the opened body, since the maker leaves the note's own
    // attachment lists unset.
    const QList<LockedAttachmentSidecarReference> expected = {
        {uuid(51), u"png"_s}, {uuid(52), u"jpg"_s}, {uuid(53), u"pdf"_s}};
    EXPECT_EQ((*result)[0].sidecarReferences, expected);
    EXPECT_TRUE((*result)[1].sidecarReferences.isEmpty());
    EXPECT_FALSE(keychain.onMainThread) << "the keyring is read off the main thread";
}

TEST_F(LockedNoteCloudKeysTest, ARefusedQuestionTouchesNoKey)
{
    // A refusal and a missing means of asking both end as authenticationCancelled. The reads are
    // checked once after the loop, which covers both rounds because nothing clears them in
    // between.
    for (const Outcome answer : {Outcome::Refused, Outcome::Unavailable}) {
        authentication.answer = answer;
        const auto result = prepare({lockedNote(1)});
        ASSERT_FALSE(result);
        EXPECT_EQ(std::get<NoteCryptoError>(result.error()),
                  NoteCryptoError::authenticationCancelled);
    }
    EXPECT_TRUE(keychain.readAccounts.isEmpty());
}

TEST_F(LockedNoteCloudKeysTest, TheFirstNoteThatCannotBeOpenedIsNamedAndThoseAfterItLeftAlone)
{
    // Each case seals its own three notes, n + 1 to n + 3; the middle one cannot be opened.
    struct Case
    {
        const char *name;
        // Makes the middle note and may also change the fixture, as the unreadable keyring case
        // does.
        std::function<NoteRecord(LockedNoteCloudKeysTest &, int n)> second;
        NoteCryptoError error;
        // Bodies are read back once every key has opened its note.
        bool allKeysRead = false;
    };
    const QList<Case> cases = {
        {"no key item", [](auto &test, int n) { return test.lockedNote(n, {}, false); },
         NoteCryptoError::keyMissing},
        {"unreadable keyring",
         [](auto &test, int n) {
             // This stays set for the later cases, which does no harm because they use other
             // identifiers.
             test.keychain.failingAccount = Identifier::text(uuid(n));
             return test.lockedNote(n);
         },
         NoteCryptoError::keychainReadFailed},
        {"27 bytes",
         [](auto &test, int n) {
             NoteRecord note = test.lockedNote(n);
             note.encryptedPayload = note.encryptedPayload->left(27);
             return note;
         },
         NoteCryptoError::decryptionFailed},
        {"another note's key",
         [](auto &test, int n) {
             NoteRecord note = test.lockedNote(n);
             // The other note's key is stored under its own identifier, n + 50, so the keyring
             // still returns keyOf(n), which cannot open these bytes.
             note.encryptedPayload = test.lockedNote(n + 50).encryptedPayload;
             return note;
         },
         NoteCryptoError::decryptionFailed},
        {"opens to no payload",
         [](auto &test, int n) {
             NoteRecord note = test.lockedNote(n);
             // Sealed with the right key, so opening succeeds and the fault shows only when the
             // body is read. By then the third note's key has been read too, hence the true below.
             note.encryptedPayload = *NoteCrypto::seal("not json", keyOf(n));
             return note;
         },
         NoteCryptoError::decryptionFailed, true},
    };
    int n = 0;
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.name);
        // Fresh numbers for each case, 11 to 13 and then 21 to 23, keep a key stored by an earlier
        // case from opening a later note.
        n += 10;
        // The notes are passed in falling order, so the reads expected below also show that they
        // are handled by identifier.
        const QList<NoteRecord> notes = {lockedNote(n + 3), entry.second(*this, n + 2),
                                         lockedNote(n + 1)};
        // The reads pile up over the cases, so each one starts from an empty record.
        keychain.readAccounts.clear();
        const auto result = prepare(notes);
        ASSERT_FALSE(result);
        const LockedNoteCloudPreparationError failure = failureOf(result);
        EXPECT_EQ(failure.noteID, uuid(n + 2));
        EXPECT_EQ(failure.message, describe(entry.error));
        // The failing note's own read is expected too, even where the keyring holds no key or
        // reports an error.
        QStringList read = {Identifier::text(uuid(n + 1)), Identifier::text(uuid(n + 2))};
        if (entry.allKeysRead)
            read.append(Identifier::text(uuid(n + 3)));
        EXPECT_EQ(keychain.readAccounts, read) << "the keys after the failing one are not read";
    }
}

TEST_F(LockedNoteCloudKeysTest, ACallerGoneWhileTheKeyringIsReadHearsNothing)
{
    // Holds the keyring read until the caller has been destroyed, which makes the order certain
    // instead of a race. It relies on the read happening on another thread: on this one, acquire
    // would wait for a release that could never come.
    QSemaphore callerGone;
    keychain.beforeRead = [&] {
        callerGone.acquire();
    };
    // An optional lets the test destroy the caller partway through.
    std::optional<QObject> caller(std::in_place);
    bool answered = false;
    prepareExistingKeysForCloudSync(keychain, authentication, {lockedNote(1)}, &*caller,
                                    [&](LockedNoteCloudPreparationResult) { answered = true; });
    // The order matters: the caller goes first, then the read may proceed, then the pool is waited
    // for, and last the events are processed. Without that last step an answer still in the queue
    // would go unnoticed and the check would prove nothing. The wait also keeps the semaphore
    // alive until the worker is done with it.
    caller.reset();
    callerGone.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(keychain.readAccounts.size(), 1) << "the keyring was read";
    EXPECT_FALSE(answered);
}
