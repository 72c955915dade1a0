/*
 * Kills a saving process again and again and checks that the notes file is whole each time. The
 * test starts its own executable as a child, which saves all its notes with a rising counter and
 * prints each save that is complete. After a random number of reports the parent kills it, reads
 * the file and compares the counter with the last one reported. The folder is kept between runs,
 * so each child goes on from the state the previous kill left.
 */
#include "StoreFixture.h"

#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <cstdio>

namespace {

// Carries the data folder from parent to child. When it is not set, the child skips itself, so
// running the disabled tests by hand does not start an endless loop.
const char *const childFolderVariable = "MIRVO_STORE_CRASH_CHILD_FOLDER";
constexpr int notesInChild = 40;

// A text such as "save 12 xxx" gives 12. A new note without that second word gives 0, so counting
// starts at 1.
int savedCounter(const NoteRecord &note)
{
    return note.text.section(u' ', 1, 1).toInt();
}

// Not a test: the child process of the crash test. It runs a store on the folder it is given
// and saves in a loop through the background pipeline, printing each completed save.
TEST(StoreCrashChild, DISABLED_SavesInALoop)
{
    const QString folder = qEnvironmentVariable(childFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP();
    // The environment holds plain pointers to these objects. They are declared before the store
    // and so are destroyed after it.
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    QTemporaryDir trashDir;
    FakeTrash trash(trashDir.path());
    StoreEnvironment environment;
    environment.dataFolder = folder;
    environment.trash = &trash;
    environment.userDefaults = &defaults;
    environment.scheduler = &scheduler;
    environment.crypto = &crypto;
    NoteStore store(std::move(environment));
    store.start();
    // Creates whatever is missing up to forty, so a folder that already holds the notes is used as
    // it is.
    while (store.notes().size() < notesInChild)
        store.createNote(Rect(0, 0, 300, 300));
    const QString filler = QString(600, u'x');
    // Continues after the stored counter: starting over at 1 would make an older save look like a
    // newer one.
    for (int counter = savedCounter(store.notes().first()) + 1;; ++counter) {
        for (const NoteRecord &note : store.notes()) {
            store.updateNote(note.id, [&](NoteRecord &r) {
                r.text = QStringLiteral("save %1 ").arg(counter) + filler;
            });
        }
        // The manual scheduler does not move by itself; advancing it by the save delay starts the
        // background write, and the next line waits for its end. Only then may the save be
        // reported.
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        processEventsUntil([&] { return !store.isWritingNotes(); });
        ASSERT_FALSE(store.notesSaveFailed());
        std::printf("saved %d\n", counter);
        // Standard output to a pipe is buffered, and without the flush a kill would lose reports
        // of completed saves.
        std::fflush(stdout);
    }
}

class StoreCrashSafetyTest : public StoreFixture
{
};

TEST_F(StoreCrashSafetyTest, AKilledSaverAlwaysLeavesTheLastSaveOrTheOneBefore)
{
    // The seed is put into the trace, so a failure shows which random choices led to it.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    QRandomGenerator random(seed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childFolderVariable), dataFolder());

    for (int run = 0; run < 50; ++run) {
        SCOPED_TRACE(run);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests",
                     "--gtest_filter=StoreCrashChild.DISABLED_SavesInALoop"});
        ASSERT_TRUE(child.waitForStarted());
        // The upper bound is excluded, giving one to seven saves.
        const int savesBeforeKill = random.bounded(1, 8);
        int lastReported = -1;
        int reports = 0;
        QByteArray pending;
        // Output arrives in pieces of any size, so it is gathered and cut at line ends. The
        // remainder stays in pending for the next round.
        while (reports < savesBeforeKill) {
            ASSERT_TRUE(child.waitForReadyRead(10000)) << child.readAllStandardError().toStdString();
            pending += child.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("saved ")) {
                    lastReported = line.mid(6).toInt();
                    ++reports;
                }
            }
        }
        // A random moment within the next write cycle, not a wait for anything.
        QThread::usleep(random.bounded(3000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        // The child may have finished more saves during the pause. Their reports have to be read
        // too, or the last reported counter would be too low for the comparison.
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n')) {
            if (line.startsWith("saved "))
                lastReported = line.mid(6).toInt();
        }

        NotesFile::ReadResult primary = NotesFile::read(path("notes.json"));
        ASSERT_EQ(primary.kind, NotesFile::ReadResult::Kind::Decoded);
        ASSERT_EQ(primary.notes.size(), notesInChild);
        const int loaded = savedCounter(primary.notes.first());
        // The kill can fall between writing the file and printing the report. If 5 was reported
        // last, the file may hold 5 or already 6, but nothing older or newer.
        EXPECT_TRUE(loaded == lastReported || loaded == lastReported + 1)
            << "loaded " << loaded << ", last reported " << lastReported;
        // All notes must carry the same counter; a mix would mean that the file combines two
        // saves.
        for (const NoteRecord &note : std::as_const(primary.notes))
            EXPECT_EQ(savedCounter(note), loaded);
        // The store starts on it as after any quit: no recovery, no alert.
        alerts.clear();
        startStore();
        EXPECT_TRUE(alerts.isEmpty());
        EXPECT_EQ(savedCounter(store->notes().first()), loaded);
        // The parent's store has to be gone before the next child opens the same folder.
        store.reset();
    }
}

} // namespace
