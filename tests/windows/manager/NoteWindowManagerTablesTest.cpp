/*
 * Inserts a ready-made table through NoteInserts and checks that it reaches the stored record of
 * an open note as a single undoable step. A closed note and an unknown id are refused with false,
 * and the closed record stays as it was.
 */
#include "NoteHistoryDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "model/tables/FloatingTableTemplate.h"
#include "windows/insert/NoteInserts.h"
#include "windows/window/NoteWindow.h"

using NoteWindowManagerTablesTest = WindowsFixture;

TEST_F(NoteWindowManagerTablesTest, InsertFloatingTableIsOneStepOnAnOpenNoteOnly)
{
    const NoteRecord open = note(QStringLiteral("one\ntwo"), {100, 200, 400, 480});
    const NoteRecord closed = note(QStringLiteral("closed"), {600, 200, 330, 480}, false);
    seedNotes({open, closed});
    TestDesktop &windows = startDesktop();
    FloatingTable table =
        FloatingTableTemplates::makeTable(FloatingTableTemplate::blank2x2, 40, 60, 320);
    table.title = QStringLiteral("Imported");

    EXPECT_FALSE(windows.room<NoteInserts>().insertImportedTable(closed.id, table));
    EXPECT_TRUE(stored(closed.id).floatingTables.isEmpty());
    EXPECT_FALSE(windows.room<NoteInserts>().insertImportedTable(QUuid::createUuid(), table));

    ASSERT_TRUE(windows.room<NoteInserts>().insertImportedTable(open.id, table));
    const QList<FloatingTable> tables = stored(open.id).floatingTables;
    ASSERT_EQ(tables.size(), 1);
    // The table keeps its identity, title and rows. Its position is checked only for being
    // non-negative, so the insert is free to choose another place than the one the table came
    // with.
    EXPECT_EQ(tables[0].id, table.id);
    EXPECT_EQ(tables[0].title, table.title);
    EXPECT_EQ(tables[0].rows, table.rows);
    EXPECT_GE(tables[0].x, 0);
    EXPECT_GE(tables[0].y, 0);

    auto *textView = asNoteTextView(windows.window(open.id)->textView());
    EXPECT_EQ(noteHistory(*textView).stepCount(), 1);
    EXPECT_EQ(noteHistory(*textView).undoActionName(), QStringLiteral("Insert Table"));
    // One undo takes the whole table out of the stored record, not just out of the view.
    noteHistory(*textView).undo();
    EXPECT_TRUE(stored(open.id).floatingTables.isEmpty());
}
