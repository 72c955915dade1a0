/*
 * Checks when a memory pressure event leads to a relief and what a relief may discard. A signal
 * spy on the shared MemoryRelief object counts the reliefs, while the purge queue, the file on
 * disk and the undo history show what became of the note's data. Edits have to be saved before
 * queued files and undo steps go, and an open full picture keeps the note's data out of it.
 */
#include "FullPictureSteps.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "VisibilityFixture.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "platform/process/MemoryPressureEvents.h"
#include "platform/process/MemoryRelief.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/visibility/NoteVisibility.h"

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>

namespace {

class MemoryReliefTest : public VisibilityFixture
{
protected:
    void SetUp() override
    {
        VisibilityFixture::SetUp();
        record = note("a", Rect(100, 100, 300, 300));
        openNotes({record});
    }

    // A file of an image the note let go of, waiting on the store's purge queue.
    QString queueRemovedAttachment()
    {
        // The file name and the queue entry use the same id and extension, so the purge finds this
        // file. The QFile closes on return, which writes the bytes out before a test looks.
        const QUuid attachmentID = QUuid::createUuid();
        const QString path = store->paths().attachments + u"/" +
                             AttachmentFolder::fileName(attachmentID, QStringLiteral("png"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        store->attachmentPurgeQueue().schedule(attachmentID, QStringLiteral("png"), record.id);
        return path;
    }

    NoteRecord record;
    // Built anew with each test's fixture, so the count starts at 0 although the object it listens
    // to is shared.
    QSignalSpy reliefs{&MemoryRelief::shared(), &MemoryRelief::memoryPressure};
};

TEST_F(MemoryReliefTest, WarningsAreRelievedAtMostOncePerQuietSpellAndCriticalAlways)
{
    const MemoryPressureEvents warning{true, false};
    const MemoryPressureEvents critical{true, true};
    desktop->room<NoteVisibility>().handleMemoryPressure(warning);
    EXPECT_EQ(reliefs.count(), 1);
    scheduler.advanceSeconds(1);
    desktop->room<NoteVisibility>().handleMemoryPressure(warning);
    EXPECT_EQ(reliefs.count(), 1) << "1 s after a relief";
    // The warning ignored at 1 s does not restart the wait: this one comes 0.5 s after it but 1.5
    // s after the relief, and is accepted. The critical event 0.1 s later does not wait at all.
    scheduler.advanceSeconds(0.5);
    desktop->room<NoteVisibility>().handleMemoryPressure(warning);
    EXPECT_EQ(reliefs.count(), 2) << "1.5 s after a relief";
    scheduler.advanceSeconds(0.1);
    desktop->room<NoteVisibility>().handleMemoryPressure(critical);
    EXPECT_EQ(reliefs.count(), 3);

    const auto before = desktop->room<NoteVisibility>().lastMemoryPressureHandledAt;
    scheduler.advanceSeconds(5);
    // An event with no level set is no relief and must leave the time of the last one untouched.
    desktop->room<NoteVisibility>().handleMemoryPressure({});
    EXPECT_EQ(reliefs.count(), 3);
    EXPECT_EQ(desktop->room<NoteVisibility>().lastMemoryPressureHandledAt, before);
}

TEST_F(MemoryReliefTest, QueuedFilesAndUndoStepsGoOnlyOnceTheEditsAreSaved)
{
    const QString removed = queueRemovedAttachment();
    store->updateNote(record.id, true, [](NoteRecord &r) { r.text = QStringLiteral("edited"); });
    letTheUndoStepClose();
    const NoteHistoryDriver undo = noteHistory(*textViewIn(*desktop->windowWidget(record.id)));
    // Both actions are empty, because the test needs only a step that can be undone. It is closed
    // on its own, apart from the edit above.
    NoteUndoRegistration::registerChange(
        undo.history(), [] {}, [] {});
    letTheUndoStepClose();
    ASSERT_TRUE(undo.canUndo());

    // With saving broken the relief must keep the file, the queue entry and the undo step, since
    // the stored note may still refer to what they bring back. The same call after writing works
    // again releases all three.
    writer.failWrites = true;
    desktop->room<NoteVisibility>().relieveMemoryPressure();
    EXPECT_TRUE(QFile::exists(removed));
    EXPECT_EQ(store->attachmentPurgeQueue().pending.size(), 1);
    EXPECT_TRUE(undo.canUndo());

    writer.failWrites = false;
    desktop->room<NoteVisibility>().relieveMemoryPressure();
    EXPECT_FALSE(QFile::exists(removed));
    EXPECT_TRUE(store->attachmentPurgeQueue().pending.isEmpty());
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(MemoryReliefTest, TheFullPictureLeavesTheNotesAlone)
{
    const QString removed = queueRemovedAttachment();
    showFullPicture();
    desktop->room<NoteVisibility>().relieveMemoryPressure();
    EXPECT_EQ(reliefs.count(), 1) << "the caches are still emptied";
    EXPECT_TRUE(QFile::exists(removed));
}

} // namespace
