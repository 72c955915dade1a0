/*
 * Follows a note through locking, unlocking and relocking, with the owner's answers, the keychain
 * and the clock under the test's control. Locking goes from a confirming alert to the owner's
 * question and then seals the body; unlocking reads the key first, asks the owner and then opens
 * the body. The record in the store, the key cached in memory, the keychain item and the editor
 * have to change together, so the tests check several of them after each step. Because the key is
 * read off the main thread, an unlock has to be waited for, while the answer to a question takes
 * effect at once.
 */
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/textview/TextInsertions.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "locking/LockedNotesFixture.h"
#include "model/previews/NotePreviewCache.h"
#include "store/files/StorePaths.h"
#include "voice/FakeVoiceRecorder.h"
#include "windows/locking/NoteLocks.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteRootView.h"

#include <QtCore/QFile>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using Outcome = DeviceOwnerAuthentication::Outcome;

class NoteLockingTest : public LockedNotesFixture
{};

TEST_F(NoteLockingTest, OneQuestionPerNoteAndNoLockWithoutTheOwner)
{
    const NoteRecord plain = pinNote();
    const NoteRecord locked =
        sealedNote(note(QStringLiteral("sealed"), {500, 100, 330, 480}), crypto);
    TestDesktop &windows = start({plain, locked});

    // A note already locked raises no alert, and a second request for the plain note adds none
    // while the first is waiting, so three calls leave one alert.
    windows.room<NoteLocks>().confirmLockNote(locked.id);
    windows.room<NoteLocks>().confirmLockNote(plain.id);
    windows.room<NoteLocks>().confirmLockNote(plain.id);
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("Lock Note")});
    EXPECT_EQ(alerts.first().buttons, (QStringList{"Lock Note", "Cancel"}));
    EXPECT_TRUE(alerts.first().anchor.has_value());

    struct Case
    {
        const char *name;
        int button;
        // Empty when the alert itself is cancelled, as the owner is then never asked.
        std::optional<Outcome> owner;
    };
    for (const Case &c : {Case{"cancelled", 1, std::nullopt}, Case{"refused", 0, Outcome::Refused},
                          Case{"no agent", 0, Outcome::Unavailable}}) {
        SCOPED_TRACE(c.name);
        // The first case answers the alert left waiting above; the later ones have to raise their
        // own.
        if (alerts.isEmpty())
            windows.room<NoteLocks>().confirmLockNote(plain.id);
        // Buttons count from the order in the alert: 0 is Lock Note, 1 is Cancel.
        answerAlert(c.button);
        if (c.owner) {
            ASSERT_EQ(owner.reasons.last(), QStringLiteral("Lock note"));
            owner.answer(*c.owner);
        }
        EXPECT_FALSE(stored(plain.id).isLocked);
        EXPECT_EQ(stored(plain.id).text, plain.text);
        EXPECT_FALSE(storedKeyItem(plain.id)) << "no key is made for a lock not taken";
    }
    // Three cases but two questions: the cancelled alert never got as far as the owner.
    EXPECT_EQ(owner.reasons.size(), 2);
}

TEST_F(NoteLockingTest, AnEditNotYetPersistedKeepsTheNoteOpen)
{
    const NoteRecord plain = pinNote();
    TestDesktop &windows = start({plain});
    const QUuid lease = QUuid::createUuid();
    // The lease marks an edit that has not reached the store. Sealing now would seal the older
    // text and close the editor that holds the newer one.
    EditorPersistenceSafety::shared().acquire(plain.id, lease);
    // Calling this directly skips the confirming alert and the owner, so the one alert expected
    // below is the refusal.
    windows.room<NoteLocks>().lockNote(plain.id);
    EditorPersistenceSafety::shared().release(plain.id, lease);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Mirvo couldn’t save an open note")});
    EXPECT_FALSE(stored(plain.id).isLocked);
}

TEST_F(NoteLockingTest, LockingSealsTheBodyAwayFromTheDiskAndTheScreen)
{
    const NoteRecord plain = pinNote();
    TestDesktop &windows = start({plain});
    // A cached preview would still show the body after locking, so one is planted here to see it
    // dropped.
    windows.fullPicturePreviewCache().insert(plain.id, Date(0), {});
    ASSERT_TRUE(windows.noteTextView(plain.id));

    windows.room<NoteLocks>().confirmLockNote(plain.id);
    answerAlert(0);
    owner.answer(Outcome::Authenticated);

    const NoteRecord locked = stored(plain.id);
    ASSERT_TRUE(locked.isLocked);
    EXPECT_TRUE(locked.text.isEmpty());
    const std::optional<QByteArray> key = storedKeyItem(plain.id);
    ASSERT_TRUE(key);
    // Opening the payload with the key read from the keychain proves that the stored key is the
    // one that sealed the body. If they differed, the text would be lost.
    const auto payload = LockedNoteSealing::openPayload(*locked.encryptedPayload, *key);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->text, plain.text);
    EXPECT_EQ(crypto.cachedKey(plain.id), std::nullopt) << "sealing leaves no key in memory";
    EXPECT_FALSE(windows.fullPicturePreviewCache().contains(plain.id));
    EXPECT_FALSE(windows.noteTextView(plain.id)) << "the editor is gone, not hidden";
    EXPECT_TRUE(alerts.isEmpty());

    // Saving is debounced, so it is run now; otherwise the files searched below could still be
    // those from before the lock.
    runDebouncedSave();
    // The whole body, spaces and all: its digits alone also turn up in random note IDs.
    for (const QString &file : QDir(dataFolder()).entryList(QDir::Files)) {
        QFile read(dataFolder() + u'/' + file);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_FALSE(read.readAll().contains(plain.text.toUtf8())) << file.toStdString();
    }
}

TEST_F(NoteLockingTest, UnlockingAsksOnlyWhenItCanOpenTheNote)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    NoteRecord keyless =
        sealedNote(note(QStringLiteral("elsewhere"), {500, 100, 330, 480}), crypto);
    // The body stays sealed but its key is gone, as for a note that was locked on another
    // computer.
    ASSERT_TRUE(crypto.deleteKey(keyless.id));
    NoteRecord bare = note(QStringLiteral("never sealed"), {900, 100, 330, 480});
    // The lock flag is set with no sealed payload behind it, so there is nothing to open and no
    // reason to ask: the flag is simply cleared.
    bare.isLocked = true;
    TestDesktop &windows = start({sealed, keyless, bare});

    windows.room<NoteLocks>().unlockNote(bare.id, QStringLiteral("Unlock note"));
    EXPECT_FALSE(stored(bare.id).isLocked) << "a locked record without sealed bytes is plain";

    bool answered = false;
    // The callback runs on failure too, which gives the test something to wait for when no
    // question is ever asked.
    windows.room<NoteLocks>().unlockNote(keyless.id, QStringLiteral("Unlock note"),
                                         [&](bool) { answered = true; });
    ASSERT_TRUE(processEventsUntil([&] { return answered; }));
    EXPECT_EQ(alertMessages(),
              QStringList{QStringLiteral("This locked note can’t be opened on this computer")});
    EXPECT_TRUE(alerts.first().informativeText.contains(QStringLiteral("keyring")));
    EXPECT_TRUE(owner.reasons.isEmpty()) << "no question for a note that cannot open";
    alerts.clear();

    // The second call arrives while the first is still under way and must not put a second
    // question to the owner.
    windows.room<NoteLocks>().unlockNote(sealed.id, QStringLiteral("Unlock note"));
    windows.room<NoteLocks>().unlockNote(sealed.id, QStringLiteral("Unlock note"));
    ASSERT_TRUE(ownerIsAsked());
    owner.answer(Outcome::Refused);
    EXPECT_TRUE(alerts.isEmpty()) << "a cancelled question is silent";
    EXPECT_EQ(owner.reasons.size(), 1) << "one unlock at a time";
    EXPECT_TRUE(windows.isNoteSealed(sealed.id));
    // The key was read before the question, so a refusal has to drop it again.
    EXPECT_EQ(crypto.cachedKey(sealed.id), std::nullopt);

    // The refusal has also released the note: a new unlock can start and asks anew.
    unlock(sealed.id);
    EXPECT_EQ(stored(sealed.id).text, QStringLiteral("my pin 4321"));
    ASSERT_TRUE(windows.noteTextView(sealed.id));
    EXPECT_TRUE(windows.room<NoteLocks>().relockNote(sealed.id));
    EXPECT_TRUE(stored(sealed.id).text.isEmpty());
    EXPECT_EQ(stored(sealed.id).encryptedPayload, sealed.encryptedPayload)
        << "an unchanged body keeps its sealed bytes";
    unlock(sealed.id);
    // The three questions are the refused one, the first unlock and the unlock after the relock.
    EXPECT_EQ(owner.reasons.size(), 3) << "relocking dropped the key: asked again";
}

TEST_F(NoteLockingTest, AnUnlockWaitingForTheOwnerOpensNothingOnceTheNoteIsForgotten)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    std::optional<bool> firstAnswer;
    windows.room<NoteLocks>().unlockNote(sealed.id, QStringLiteral("Unlock note"),
                                         [&](bool unlocked) { firstAnswer = unlocked; });
    ASSERT_TRUE(ownerIsAsked());

    // Cloud sync deleted the note while the owner was asked; it is back (restored) by the time
    // they answer.
    Q_EMIT store->notesDeletedFromCloud({sealed.id});
    windows.room<NoteLocks>().unlockNote(sealed.id, QStringLiteral("Unlock note"));
    ASSERT_TRUE(ownerIsAsked(2)) << "the dropped unlock no longer holds the note";

    // The first answer goes to the dropped unlock. It reports false and must not open the note,
    // even though a record with the same ID exists again.
    owner.answer(Outcome::Authenticated);
    EXPECT_EQ(firstAnswer, false);
    EXPECT_TRUE(windows.isNoteSealed(sealed.id));
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
    EXPECT_EQ(crypto.cachedKey(sealed.id), std::nullopt) << "no key kept for a dropped unlock";

    // This answer belongs to the second unlock, which began after the deletion and is still valid.
    owner.answer(Outcome::Authenticated);
    EXPECT_TRUE(windows.isNoteUnlocked(sealed.id));
    EXPECT_EQ(stored(sealed.id).text, QStringLiteral("my pin 4321"));

    Q_EMIT store->notesDeletedFromCloud({sealed.id});
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
    EXPECT_EQ(crypto.cachedKey(sealed.id), std::nullopt) << "an opened note's key goes with it";
}

TEST_F(NoteLockingTest, ADamagedSealedBodyStaysLockedAndSaysSo)
{
    NoteRecord damaged = sealedNote(pinNote(), crypto);
    // The key is intact but these bytes cannot be opened with it. The owner is therefore asked as
    // usual, and the failure shows only after the approval.
    damaged.encryptedPayload = QByteArray(28, 'x');
    TestDesktop &windows = start({damaged});
    windows.room<NoteLocks>().unlockNote(damaged.id, QStringLiteral("Unlock note"));
    ASSERT_TRUE(ownerIsAsked());
    owner.answer(Outcome::Authenticated);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Couldn’t unlock this note")});
    EXPECT_TRUE(stored(damaged.id).isLocked);
    // The damaged bytes are left as they were, so a failed unlock destroys nothing.
    EXPECT_EQ(stored(damaged.id).encryptedPayload, damaged.encryptedPayload);
    EXPECT_EQ(crypto.cachedKey(damaged.id), std::nullopt);
}

TEST_F(NoteLockingTest, RelockingReadsALostKeyBackAndDropsTheLockOnlyWithoutOne)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    // The edit makes the old sealed bytes stale, so this relock has to seal again and needs the
    // key.
    store->updateNote(sealed.id, [](NoteRecord &record) { record.text = QStringLiteral("pin 9"); });

    // The cache lost the key: it is read back off the main thread, and the note sealed then.
    crypto.forget(sealed.id);
    // False means not relocked yet, not that it failed: the sealing is finished once the key has
    // been read.
    EXPECT_FALSE(windows.room<NoteLocks>().relockNote(sealed.id));
    EXPECT_TRUE(windows.isNoteUnlocked(sealed.id)) << "open until the key is back";
    ASSERT_TRUE(processEventsUntil([&] { return !windows.isNoteUnlocked(sealed.id); }));
    EXPECT_TRUE(alerts.isEmpty());
    // The new text opens with the same keychain item, so the relock went on using the note's key
    // and did not make another.
    const auto reopened = LockedNoteSealing::openPayload(*stored(sealed.id).encryptedPayload,
                                                         *storedKeyItem(sealed.id));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->text, QStringLiteral("pin 9"));

    // No key anywhere: the lock goes, the edits stay readable.
    unlock(sealed.id);
    // Both copies of the key go, from the keychain and from memory. Sealing is no longer possible,
    // and keeping the old sealed bytes would lose the edit.
    keychain.remove(NoteCrypto::keychainService, Identifier::text(sealed.id));
    crypto.forget(sealed.id);
    EXPECT_FALSE(windows.room<NoteLocks>().relockNote(sealed.id));
    ASSERT_TRUE(processEventsUntil([&] { return !alerts.isEmpty(); }));
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("This note is no longer locked")});
    EXPECT_TRUE(alerts.first().informativeText.endsWith(
        QStringLiteral("\n\nDetails: No encryption key found for this note.")));
    EXPECT_FALSE(stored(sealed.id).isLocked);
    EXPECT_EQ(stored(sealed.id).text, QStringLiteral("pin 9"));
    EXPECT_FALSE(windows.isNoteUnlocked(sealed.id));
    // A note that lost its lock is no longer an unlocked one, so it must not keep the sweep alive.
    EXPECT_FALSE(windows.room<NoteLocks>().isIdleRelockSweepScheduled());
}

TEST_F(NoteLockingTest, WithoutAWayToAskTheOwnerLockingAndUnlockingSaySoAndChangeNothing)
{
    const NoteRecord plain = pinNote();
    const NoteRecord sealed =
        sealedNote(note(QStringLiteral("sealed"), {500, 100, 330, 480}), crypto);
    TestDesktop &windows = start({plain, sealed});
    struct Case
    {
        const char *name;
        Outcome answer;
        const char *says; // none: nothing is said
    };
    // A refusal is silent, while the other three outcomes mean the question could not be put at
    // all and are explained, each with its own details.
    for (const Case &c : {Case{"cancelled", Outcome::Refused, nullptr},
                          Case{"no agent", Outcome::NoAgent, "No polkit authentication agent"},
                          Case{"no policy", Outcome::PolicyMissing, "com.mirvo.app.policy"},
                          Case{"no polkit", Outcome::Unavailable, "could not reach polkit"}}) {
        SCOPED_TRACE(c.name);
        windows.room<NoteLocks>().confirmLockNote(plain.id);
        // This takes the confirming alert off the list, so what is left afterwards comes from the
        // outcome alone.
        answerAlert(0);
        owner.answer(c.answer);
        windows.room<NoteLocks>().unlockNote(sealed.id, QStringLiteral("Unlock note"));
        // Waits for a pending question and not for a number of reasons, because those add up from
        // case to case.
        ASSERT_TRUE(processEventsUntil([&] { return !owner.pending.isEmpty(); }));
        owner.answer(c.answer);

        EXPECT_FALSE(stored(plain.id).isLocked);
        EXPECT_TRUE(windows.isNoteSealed(sealed.id));
        if (!c.says) {
            EXPECT_TRUE(alerts.isEmpty()) << alertMessages().join(u", ").toStdString();
            continue;
        }
        ASSERT_EQ(alertMessages(),
                  QStringList(2, QStringLiteral("Mirvo can’t ask for your password")))
            << "the lock and the unlock each say so";
        EXPECT_TRUE(alerts.first().informativeText.contains(QLatin1String(c.says)));
        alerts.clear();
    }
}

TEST_F(NoteLockingTest, UnlockingScrollsBackToWhereTheNoteWasLocked)
{
    NoteRecord record = pinNote();
    // 300 lines make the text far taller than the window, so there is room to scroll to 400.
    record.text = QStringLiteral("line\n").repeated(300);
    const NoteRecord sealed = sealedNote(record, crypto);
    TestDesktop &windows = start({sealed});
    unlock(sealed.id);
    // Looks the view up on each call: relocking destroys the editor and unlocking builds another,
    // so a kept pointer would dangle.
    const auto scrollBar = [&]() -> QScrollBar * {
        MirvoTextView *view = windows.noteTextView(sealed.id);
        return view ? enclosingScrollArea(*view)->verticalScrollBar() : nullptr;
    };
    // A scroll bar clamps its value to its maximum. Setting 400 before the layout has grown past
    // it would store a smaller offset.
    ASSERT_TRUE(processEventsUntil([&] { return scrollBar() && scrollBar()->maximum() > 400; }));
    scrollBar()->setValue(400);
    ASSERT_TRUE(windows.room<NoteLocks>().relockNote(sealed.id));
    unlock(sealed.id);
    // The new editor lays its text out over a few turns; the offset waits for it.
    for (int attempt = 0; attempt <= NoteLocks::scrollRestoreAttempts; ++attempt) {
        QCoreApplication::processEvents();
        scheduler.advanceSeconds(NoteLocks::scrollRestoreRetrySeconds);
    }
    ASSERT_TRUE(scrollBar());
    EXPECT_EQ(scrollBar()->value(), 400);
}

// A recording into the note when it is locked or relocked: it ends first, and its memo is
// sealed with the body.
class RecordingLockTest : public LockedNotesFixture, public ::testing::WithParamInterface<bool>
{};

TEST_P(RecordingLockTest, ARecordingIntoTheNoteEndsAndIsSealedWithIt)
{
    const bool relock = GetParam();
    // To be relocked the note must start out sealed; to be locked it starts plain.
    const NoteRecord plain = relock ? sealedNote(pinNote(), crypto) : pinNote();
    TestDesktop &windows = start({plain});
    auto owned = std::make_unique<FakeVoiceRecorder>(StorePaths(dataFolder()).voiceRecordings);
    // The recorder moves into the room below, so this plain pointer is kept to answer for it and
    // is valid only while the room holds it.
    FakeVoiceRecorder *recorder = owned.get();
    windows.room<VoiceMemos>().setVoiceRecorder(std::move(owned));
    if (relock)
        unlock(plain.id);
    windows.room<VoiceMemos>().startVoiceRecording(plain.id);
    // Recording begins only with the recorder's answer; without it there would be nothing to stop.
    recorder->answer(VoiceRecorder::StartResult::started);

    if (relock)
        EXPECT_TRUE(windows.room<NoteLocks>().relockNote(plain.id));
    else
        windows.room<NoteLocks>().lockNote(plain.id);

    EXPECT_FALSE(windows.room<VoiceMemos>().activeRecordingNoteID())
        << "the recording stopped first";
    const NoteRecord locked = stored(plain.id);
    ASSERT_TRUE(locked.isLocked);
    EXPECT_TRUE(locked.floatingVideos.isEmpty()) << "the memo is not kept in the clear";
    const auto payload =
        LockedNoteSealing::openPayload(*locked.encryptedPayload, *storedKeyItem(plain.id));
    ASSERT_TRUE(payload);
    // The memo is stored among the floating videos, marked as audio only. Finding it in the
    // payload shows that the recording was finished before the body was sealed.
    ASSERT_EQ(payload->floatingVideos.size(), 1);
    EXPECT_TRUE(payload->floatingVideos.first().isAudioOnly);
    EXPECT_TRUE(alerts.isEmpty()) << alertMessages().join(u", ").toStdString();
}

// Runs the test twice: false locks a plain note, true relocks an opened one.
INSTANTIATE_TEST_SUITE_P(LockAndRelock, RecordingLockTest, ::testing::Bool());

TEST_F(NoteLockingTest, TheTextOfANoteOpenedFromItsLockOffersItsSelectionAsANewNote)
{
    const NoteRecord sealed = sealedNote(pinNote(), crypto);
    TestDesktop &windows = start({sealed});
    // Its window was built sealed, with no text view: the one unlocking builds is new.
    unlock(sealed.id);
    MirvoTextView *text = windows.noteTextView(sealed.id);
    ASSERT_NE(text, nullptr);
    const qsizetype before = store->notes().size();

    // Start 3 and length 3 in "my pin 4321" select "pin".
    setSelectedRange(*text, {3, 3});
    TextInsertions::of(*text).openSelectionInNewNote();
    ASSERT_EQ(store->notes().size(), before + 1);
    EXPECT_EQ(store->notes().constLast().text, QStringLiteral("pin"));
}
