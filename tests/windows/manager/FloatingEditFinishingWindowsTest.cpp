/*
 * Checks that flushing, quitting and closing run the pass that finishes edits on floating objects,
 * and that what the pass changes is saved. The clicker's sweep is replaced by one that records the
 * pass's flags and moves the clicker, so the stored position shows how many passes reached the
 * record.
 */
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/objects/cards/FloatingClicker.h"
#include "objects/hosting/FloatingEditFinishing.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "windows/manager/NoteFlush.h"

namespace {

class FloatingEditFinishingWindowsTest : public WindowsFixture
{
protected:
    // An open note with one clicker; every pass over its text view is written down.
    MirvoTextView &openNoteWithClicker()
    {
        NoteRecord record = note(QStringLiteral("text"), {100, 200, 300, 400});
        clicker.id = QUuid::createUuid();
        clicker.x = 40;
        clicker.y = 50;
        record.floatingClickers = {clicker};
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        auto *view = textViewOf(desktop->window(noteID));
        EXPECT_NE(view, nullptr);
        // The clicker kind's sweep lands a count held down in the record as the pass runs.
        FloatingObjectHost &host = floatingObjectHost(*view);
        // The hook is installed once the window exists, since it belongs to that view's host. Each
        // pass adds 10 to y, so a clicker starting at 50 stands at 60 after one pass and at 70
        // after two.
        floatingKindSlot(host, FloatingKind::clicker).sweepEdits =
            [this, &host](const FloatingEditPass &pass) {
                passes.append({pass.ending, pass.endLabelEditors});
                auto moved = FloatingRecords<FloatingClicker>::of(host);
                moved.first().y += 10;
                FloatingRecords<FloatingClicker>::apply(host, moved,
                                                        QStringLiteral("Change Count"));
            };
        return *view;
    }

    FloatingClicker clicker;
    QUuid noteID;
    QList<std::pair<bool, bool>> passes;
};

} // namespace

// Quitting makes a single pass with both flags set. Reading 60 from disk shows that the pass came
// before the write.
TEST_F(FloatingEditFinishingWindowsTest, QuitEndsEveryEditBeforeTheStoreIsWritten)
{
    openNoteWithClicker();
    ASSERT_TRUE(desktop->room<NoteFlush>().flushForQuit().has_value());
    EXPECT_EQ(passes, (QList<std::pair<bool, bool>>{{true, true}}));
    const QList<NoteRecord> onDisk = notesOnDisk();
    ASSERT_EQ(onDisk.size(), 1);
    ASSERT_EQ(onDisk.first().floatingClickers.size(), 1);
    EXPECT_EQ(onDisk.first().floatingClickers.first().y, 60);
}

// A plain flush passes false for both flags, so editing may go on. Closing then makes a second
// pass that ends edits but does not ask for label editors to end.
TEST_F(FloatingEditFinishingWindowsTest, CommittingPendingEditsPersistsAndClosingEnds)
{
    openNoteWithClicker();
    EXPECT_TRUE(desktop->room<NoteFlush>().flushAllEditors(false));
    EXPECT_EQ(stored(noteID).floatingClickers.first().y, 60);
    desktop->closeNote(noteID, false, false);
    EXPECT_EQ(passes, (QList<std::pair<bool, bool>>{{false, false}, {true, false}}));
    EXPECT_EQ(stored(noteID).floatingClickers.first().y, 70);
}
