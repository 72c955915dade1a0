/*
 * Checks when archiving a note counts as started. archiveNote() reports that through its return
 * value and, when a locked note needs a confirmation first, through a callback that carries the
 * outcome of the question. The archiving itself finishes later, so the tests run the event loop
 * until the note has left the store or the archiver's set of busy ids.
 */
#include "ShownBoxes.h"
#include "WindowsFixture.h"
#include "editor/bridge/EditorPersistenceSafety.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/manager/ObservedNoteState.h"

#include <QtCore/QFile>

class NoteArchiveStartTest : public WindowsFixture
{
protected:
    // The question asked before an unlocked locked note is archived as readable text.
    static inline const QString lockedNoteQuestion = QStringLiteral("archiveLockedNoteConfirmation");

    TestDesktop &start(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        // The hook goes in after the launch, so alerts holds what the test itself provokes and
        // nothing from starting up.
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert.message); });
        return windows;
    }
    // Waits for the end of an archive: the note has left the store and its id has left the busy
    // set. Checking once would be too early, and the result is false if that state is not reached.
    bool archived(const QUuid &noteID)
    {
        return processEventsUntil([&] {
            return !store->noteByID(noteID) &&
                   !desktop->room<NoteArchiver>().archivingNoteIDs.contains(noteID);
        });
    }

    QStringList alerts;
};

TEST_F(NoteArchiveStartTest, ReportsStartedOnlyWhenTheArchiveReallyBegins)
{
    const NoteRecord held = note(QStringLiteral("held back"), {100, 100, 330, 480});
    const NoteRecord blocked = note(QStringLiteral("nowhere to go"), {150, 150, 330, 480});
    const NoteRecord plain = note(QStringLiteral("plain"), {200, 200, 330, 480});
    TestDesktop &windows = start({held, blocked, plain});
    // None of the three notes is locked, so there is no question to ask and a call of this
    // callback is a failure.
    const auto noAnswer = [](bool) { ADD_FAILURE() << "nothing is asked twice"; };

    // An edit the store has not received keeps the note, and the row resets.
    const QUuid lease = QUuid::createUuid();
    EditorPersistenceSafety::shared().acquire(held.id, lease);
    EXPECT_FALSE(windows.room<NoteArchiver>().archiveNote(held.id, noAnswer));
    // The safety object is shared by the whole process, so a lease that stayed held would reach
    // beyond this test.
    EditorPersistenceSafety::shared().release(held.id, lease);
    EXPECT_TRUE(store->noteByID(held.id));
    EXPECT_FALSE(alerts.isEmpty()) << "the user is told";

    // No archives folder to write into.
    QFile occupied(windows.room<NoteArchiver>().archivesFolder());
    // Opening for writing creates an empty file under the folder's own path, so no directory can
    // be made there.
    ASSERT_TRUE(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    EXPECT_FALSE(windows.room<NoteArchiver>().archiveNote(blocked.id, noAnswer));
    EXPECT_TRUE(store->noteByID(blocked.id));
    // A start that fails must also take the id out of the busy set, or the note would go on
    // looking as if it were being archived.
    EXPECT_FALSE(windows.room<NoteArchiver>().archivingNoteIDs.contains(blocked.id));
    // The file has to go again, or the plain note below would meet the same obstacle.
    ASSERT_TRUE(QFile::remove(windows.room<NoteArchiver>().archivesFolder()));

    EXPECT_TRUE(windows.room<NoteArchiver>().archiveNote(plain.id, noAnswer));
    EXPECT_TRUE(archived(plain.id));
    EXPECT_FALSE(windows.room<NoteArchiver>().archiveNote(plain.id, noAnswer))
        << "gone: nothing starts";
}

TEST_F(NoteArchiveStartTest, AnUnlockedLockedNoteReportsTheAnswerToItsSecondQuestion)
{
    NoteRecord secret = note(QStringLiteral("secret"), {100, 100, 330, 480});
    secret.isLocked = true;
    TestDesktop &windows = start({secret});
    // Unlocking is kept here and not in the record: isLocked stays true, and the two together lead
    // to the question.
    windows.room<ObservedNoteState>().unlockedNoteIDs.insert(secret.id);
    QList<bool> answers;
    const auto hear = [&answers](bool started) { answers.append(started); };

    EXPECT_TRUE(windows.room<NoteArchiver>().archiveNote(secret.id, hear))
        << "counts as started while it asks";
    EXPECT_TRUE(answers.isEmpty());
    // Cancelling turns the earlier true into a false through the callback. It arrives by way of
    // the event loop, hence the wait.
    ASSERT_TRUE(answer(lockedNoteQuestion, QStringLiteral("Cancel")));
    ASSERT_TRUE(processEventsUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<bool>{false});
    EXPECT_TRUE(store->noteByID(secret.id));

    // The cancelled attempt must leave nothing behind that stops a second one, which asks again
    // and adds its own answer to the list.
    EXPECT_TRUE(windows.room<NoteArchiver>().archiveNote(secret.id, hear));
    ASSERT_TRUE(answer(lockedNoteQuestion, QStringLiteral("Archive")));
    ASSERT_TRUE(processEventsUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (QList<bool>{false, true}));
    // Waits for the running archive to finish, so it is not still at work when the fixture is
    // taken down.
    EXPECT_TRUE(processEventsUntil(
        [&] { return !windows.room<NoteArchiver>().archivingNoteIDs.contains(secret.id); }));
}
