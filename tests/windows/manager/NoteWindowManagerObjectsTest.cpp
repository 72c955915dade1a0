/*
 * Drives divider insertion through NoteInserts on a started desktop and reads the result back from
 * the text view's DividerHosting, the store and the notes file. Records are seeded before the
 * desktop starts, because its windows are built from them. The insert works on an open note, so a
 * closed one keeps an empty divider list. A moved divider is then followed to disk and into a
 * second desktop that has nothing else to load it from.
 */
#include "NoteHistoryDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "windows/insert/NoteInserts.h"
#include "windows/window/NoteWindow.h"

using NoteWindowManagerObjectsTest = WindowsFixture;

namespace {

// Gives null when the note has no window, so check the result wherever the note might be closed.
MirvoTextView *noteTextViewOf(TestDesktop &windows, const QUuid &noteID)
{
    NoteWindow *window = windows.window(noteID);
    return window ? asNoteTextView(window->textView()) : nullptr;
}

} // namespace

TEST_F(NoteWindowManagerObjectsTest, InsertDividerAddsOneNamedStepOnlyToAnOpenNote)
{
    const NoteRecord open = note(QStringLiteral("one\ntwo\nthree"), {100, 200, 330, 480});
    const NoteRecord closed = note(QStringLiteral("closed"), {500, 200, 330, 480}, false);
    seedNotes({open, closed});
    TestDesktop &windows = startDesktop();

    windows.room<NoteInserts>().insertDivider(closed.id);
    EXPECT_TRUE(stored(closed.id).floatingDividers.isEmpty());

    MirvoTextView *textView = noteTextViewOf(windows, open.id);
    ASSERT_NE(textView, nullptr);
    windows.room<NoteInserts>().insertDivider(open.id);
    const DividerHosting *dividers = DividerHosting::of(*textView);
    ASSERT_NE(dividers, nullptr);
    ASSERT_EQ(dividers->records().size(), 1);
    const FloatingDivider divider = dividers->records()[0];
    // A fresh divider leaves its optional x and width unset; y is the one coordinate the insert
    // has to choose.
    EXPECT_FALSE(divider.x);
    EXPECT_FALSE(divider.widthPoints);
    EXPECT_EQ(divider.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_GE(divider.y, 0);
    EXPECT_EQ(noteHistory(*textView).stepCount(), 1);
    EXPECT_EQ(noteHistory(*textView).undoActionName(), QStringLiteral("Insert Divider"));

    // The next one lands below the first, not on it.
    windows.room<NoteInserts>().insertDivider(open.id);
    ASSERT_EQ(dividers->records().size(), 2);
    EXPECT_GE(dividers->records()[1].y, divider.y + DividerGeometry::viewHeight);
}

TEST_F(NoteWindowManagerObjectsTest, AMovedDividerIsStoredAndBackAfterRelaunch)
{
    const NoteRecord open = note(QStringLiteral("one\ntwo\nthree"), {100, 200, 330, 480});
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    windows.room<NoteInserts>().insertDivider(open.id);
    DividerHosting *dividers = DividerHosting::of(*noteTextViewOf(windows, open.id));
    const FloatingDivider inserted = dividers->records()[0];
    // Passing std::nullopt keeps x unset, so this is a purely vertical move of 40. The store has
    // it at once, the file after the debounced save.
    dividers->moveFloatingDivider(inserted.id, std::nullopt, inserted.y + 40);
    EXPECT_EQ(stored(open.id).floatingDividers, dividers->records());
    runDebouncedSave();
    ASSERT_EQ(notesOnDisk().size(), 1);
    ASSERT_EQ(notesOnDisk()[0].floatingDividers.size(), 1);
    EXPECT_EQ(notesOnDisk()[0].floatingDividers[0].y, inserted.y + 40);

    // Both objects must go, or the relaunch could take the note from memory instead of the file.
    desktop.reset();
    store.reset();
    TestDesktop &relaunched = startDesktop();
    MirvoTextView *textView = noteTextViewOf(relaunched, open.id);
    ASSERT_NE(textView, nullptr);
    const DividerHosting *relaunchedDividers = DividerHosting::of(*textView);
    ASSERT_NE(relaunchedDividers, nullptr);
    // Looks for the live view, not just the record, under the id the divider had before the
    // relaunch.
    const FloatingObjectView *view = liveFloatingView(relaunchedDividers->slotBase(), inserted.id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(floatingViewFrame(*view).y(), inserted.y + 40);
}
