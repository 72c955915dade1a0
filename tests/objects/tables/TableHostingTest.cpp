/*
 * Checks how the list of table records, the views on the note, the undo history and the reported
 * changes keep in step. Reload sets a starting list without an undo step, while apply compares
 * lists, registers a step and reports the result. Edits by a view or a footnote command go through
 * the same hosting object, so the tests read its records, the view and the history side by side.
 * endHostingUndoStep closes the step being gathered and comes before an undo that is meant to take
 * back exactly that step.
 */
#include "HostStandIns.h"
#include "HostingTestSupport.h"
#include "NoteTextViewDriver.h"
#include "UndoableFootnotes.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingChecklist.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/tables/TableHosting.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Builds a table with one column and one row. Each call makes new ids, so a changed version of a
// table has to be a copy of the first one, or the hosting would take it for another table.
FloatingTable tableAt(double x, double y)
{
    FloatingTable table;
    table.id = QUuid::createUuid();
    table.x = x;
    table.y = y;
    table.columns = {TableColumn{QUuid::createUuid(), QStringLiteral("Name"), {}}};
    table.rows = {TableRow{QUuid::createUuid(), {TableCell{QStringLiteral("Ada"), {}}}, {}}};
    return table;
}

class TableHostingTest : public ::testing::Test
{
protected:
    TableHostingTest()
    {
        area.setWidgetResizable(true);
        area.resize(700, 500);
        view = &newTextView(scheduler);
        area.setWidget(&textEditOf(*view));
        area.show();
        // The footnotes share the note's undo history. That lets a footnote and the link to it end
        // up in one step.
        footnotes.setHistory(noteUndo(*view));
        standInFootnotes(host(), &footnotes);
        // Every reported change adds a full copy of the table list, so a test can count the
        // reports as well as read the last one.
        sendRecordChangesTo(host(), changed, [this] { reported.append(changed.floatingTables); });
    }

    FloatingObjectHost &host() const { return objectHostOf(*view); }
    TableHosting &hosting() const { return *TableHosting::of(host()); }
    NoteHistoryDriver undo() const { return NoteHistoryDriver(*noteUndo(*view)); }
    // Gives null once the table has no view, which the removal test relies on.
    FloatingTableView *viewOf(const FloatingTable &table) const { return hosting().view(table.id); }

    ManualScheduler scheduler;
    UndoableFootnotes footnotes;
    QScrollArea area;
    MirvoTextView *view;
    // The note the changes go to, and the tables it held after each.
    NoteRecord changed;
    QList<QList<FloatingTable>> reported;
};

TEST_F(TableHostingTest, EqualListsRegisterNothingAndReportNothing)
{
    // An empty list applied to an empty host is the smallest case of equal lists. The second case
    // applies exactly what reload has just set, and reload itself must not report either.
    hosting().apply({});
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    hosting().apply({table}, QStringLiteral("Move Table"));
    EXPECT_FALSE(undo().canUndo());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(TableHostingTest, UndoAndRedoRunThroughApplyUnderTheSameName)
{
    const FloatingTable table = tableAt(60, 80);
    FloatingTable moved = table;
    moved.y = 140;
    hosting().reload({table});
    hosting().apply({moved}, QStringLiteral("Move Table"));
    // The step has to be closed here, or the undo below could not be told apart from the change
    // still being gathered.
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), "Move Table");
    ASSERT_EQ(reported.size(), 1);

    undo().undo();
    EXPECT_EQ(hosting().records(), QList{table});
    // Undo goes through the same path as the change did, so the restored list is reported too and
    // not just put back.
    EXPECT_EQ(reported.last(), QList{table});
    EXPECT_EQ(undo().redoActionName(), "Move Table");
    undo().redo();
    EXPECT_EQ(hosting().records(), QList{moved});
    EXPECT_EQ(undo().undoActionName(), "Move Table");

    // Without a name the step is still there.
    FloatingTable again = moved;
    again.x = 90;
    hosting().apply({again});
    endHostingUndoStep();
    EXPECT_TRUE(undo().canUndo());
    EXPECT_EQ(hosting().records(), QList{again});
}

TEST_F(TableHostingTest, FramesFollowRecordsOnlyBeyondHalfAPoint)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    FloatingTableView *made = viewOf(table);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->frame().minX(), 60);
    // The record was given no width of its own, so this is the default.
    EXPECT_EQ(made->frame().width(), 300);

    FloatingTable nudged = table;
    // A distance of 0.4 is under half a point, so the frame stays at 60 although the record has
    // moved.
    nudged.x = 60.4;
    hosting().reload({nudged});
    EXPECT_EQ(made->frame().minX(), 60);
    // The distance is taken from the frame, which still stands at 60, and so it is 0.6. Measured
    // from the previous record it would be 0.2 and the frame would not move.
    nudged.x = 60.6;
    hosting().reload({nudged});
    EXPECT_EQ(made->frame().minX(), 60.6);
    // The view is matched by the table's id and kept across reloads, not built anew.
    EXPECT_EQ(viewOf(table), made);
}

TEST_F(TableHostingTest, AShortTableGetsTheMinimumHeight)
{
    // One compact row without a header lays out far shorter than 56.
    FloatingTable table = tableAt(60, 80);
    table.style.showsHeader = false;
    table.style.compact = true;
    hosting().reload({table});
    EXPECT_EQ(viewOf(table)->frame().height(), 56);

    // A taller layout is followed once the record changes.
    FloatingTable taller = table;
    for (int i = 0; i < 5; ++i)
        taller.rows.append(FloatingTable::emptyRow(1));
    // Six rows now, each with one cell to match the single column.
    hosting().reload({taller});
    // The tolerance matches the half point within which a frame may differ from its record.
    EXPECT_NEAR(viewOf(table)->frame().height(), viewOf(table)->currentLayout().totalSize.height(),
                0.5);
    EXPECT_GT(viewOf(table)->frame().height(), 56);
}

TEST_F(TableHostingTest, AnOpenCellEditorKeepsRecordAndFrameUntilEditingEnds)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    FloatingTableView *view = viewOf(table);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view->openCellEditor(cell, false, nullptr, *view->cellRect(cell));
    ASSERT_NE(view->activeEditor(), nullptr);

    FloatingTable changed = table;
    changed.x = 120;
    // Both the place and the text of the edited cell change, so the checks below cover the frame
    // and the record.
    changed.rows[0].cells[0].rawValue = QStringLiteral("Grace");
    hosting().reload({changed});
    EXPECT_EQ(view->record(), table);
    EXPECT_EQ(view->frame().minX(), 60);

    view->activeEditor()->cancel();
    // The same list is handed over again once the editor has ended, and now both parts arrive.
    hosting().reload({changed});
    EXPECT_EQ(view->record(), changed);
    EXPECT_EQ(view->frame().minX(), 120);
}

TEST_F(TableHostingTest, ACommittedCellEditIsOneNamedStep)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    FloatingTableView *view = viewOf(table);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view->openCellEditor(cell, false, nullptr, *view->cellRect(cell));
    // Replaces the whole text as typing over a selection would; nothing is stored until the
    // commit.
    view->activeEditor()->textView()->setPlainText(QStringLiteral("Grace"));
    view->activeEditor()->commit();
    endHostingUndoStep();
    EXPECT_EQ(hosting().records()[0].rows[0].cells[0].rawValue, "Grace");
    EXPECT_EQ(view->record().rows[0].cells[0].rawValue, "Grace");
    EXPECT_EQ(undo().undoActionName(), "Edit Table Cell");
}

TEST_F(TableHostingTest, AViewsOwnChangeIsStoredAndReportedWithoutUndo)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    FloatingTable edited = table;
    edited.title = QStringLiteral("Guests");
    // Calls the callback directly, as the view does when it changes its own record. The list and
    // the report follow, but registering an undo step is not part of this path.
    viewOf(table)->onChange(edited);
    EXPECT_EQ(hosting().records(), QList{edited});
    EXPECT_EQ(reported.last(), QList{edited});
    EXPECT_FALSE(undo().canUndo());

    // A table no longer in the list is dropped.
    FloatingTable stranger = tableAt(0, 0);
    // No record has this id, so the change must neither be added to the list nor touch the table
    // that is there.
    hosting().floatingTableDidChange(stranger);
    EXPECT_EQ(hosting().records(), QList{edited});
}

TEST_F(TableHostingTest, ARemovedTableLosesItsViewAfterItsEditingEnds)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    // Guarded pointers turn null when their object is deleted, so the test can ask about the view
    // and the editor after the hosting has let them go.
    QPointer<FloatingTableView> view = viewOf(table);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view->openCellEditor(cell, false, nullptr, *view->cellRect(cell));
    const QPointer<FloatingTableCellEditor> editor = view->activeEditor();
    hosting().reload({});
    EXPECT_EQ(viewOf(table), nullptr);
    // Torn down at once: its editor ended before the view goes.
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->hasEnded());
    // No event loop runs inside the test, so the pending deletions have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);
}

TEST_F(TableHostingTest, ATableFootnoteIsOneStepWithItsLink)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    hosting().insertFootnoteForFloatingTable(table.id);
    ASSERT_EQ(footnotes.ids.size(), 1);
    const QUuid footnote = footnotes.ids[0];
    EXPECT_EQ(viewOf(table)->footnoteID(), footnote);
    EXPECT_EQ(hosting().records()[0].footnoteID, footnote);
    // The link is in place at once, but the balloon waits for the scheduler and opens only when
    // the due work runs.
    EXPECT_TRUE(footnotes.balloons.isEmpty());
    scheduler.runDue();
    EXPECT_EQ(footnotes.balloons, QList{footnote});
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), "Insert Footnote");

    undo().undo();
    EXPECT_TRUE(footnotes.ids.isEmpty());
    EXPECT_EQ(hosting().records()[0].footnoteID, std::nullopt);
    // One undo took back both the footnote and the link, and nothing is left over that would have
    // been a second step.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(TableHostingTest, RemovingAFootnoteTakesBothAwayAndNeedsOne)
{
    const FloatingTable table = tableAt(60, 80);
    hosting().reload({table});
    // Neither call has a footnote to remove: the table has none yet, and the second id belongs to
    // no table. Both must leave the history empty.
    hosting().removeFootnoteFromFloatingTable(table.id);
    hosting().removeFootnoteFromFloatingTable(QUuid::createUuid());
    EXPECT_FALSE(undo().canUndo());

    hosting().insertFootnoteForFloatingTable(table.id);
    endHostingUndoStep();
    // Gives a null id instead of reading past the end if the insertion failed, and the checks
    // below then report it.
    const QUuid footnote = footnotes.ids.value(0);
    hosting().removeFootnoteFromFloatingTable(table.id);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), "Remove Footnote");
    EXPECT_TRUE(footnotes.ids.isEmpty());
    EXPECT_EQ(footnotes.dismissed, QList{footnote});
    EXPECT_EQ(viewOf(table)->footnoteID(), std::nullopt);
    undo().undo();
    // The footnote comes back under its old id, so the restored link points to it again.
    EXPECT_EQ(footnotes.ids, QList{footnote});
    EXPECT_EQ(hosting().records()[0].footnoteID, footnote);
}

TEST_F(TableHostingTest, AChecklistFootnoteIsOneStepWithItsLink)
{
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    // Checklists live in their own list of records on the same host, while the footnote command
    // still goes through the table hosting. The link therefore has to be looked up here.
    auto &checklists = FloatingRecords<FloatingChecklist>::slot(host());
    checklists.reload({checklist});
    hosting().insertFootnoteForFloatingChecklist(checklist.id);
    ASSERT_EQ(footnotes.ids.size(), 1);
    EXPECT_EQ(checklists.records()[0].footnoteID, footnotes.ids[0]);
    endHostingUndoStep();
    undo().undo();
    EXPECT_TRUE(footnotes.ids.isEmpty());
    EXPECT_EQ(checklists.records()[0].footnoteID, std::nullopt);
}

TEST_F(TableHostingTest, TheNotesTablesArriveThroughTheBridge)
{
    NoteRecord note;
    note.floatingTables = {tableAt(60, 80)};
    // Goes through the loading of a whole note instead of calling reload, which shows that the
    // tables are connected to that path.
    loadFloatingObjects(host(), note);
    EXPECT_NE(viewOf(note.floatingTables[0]), nullptr);
}

} // namespace
