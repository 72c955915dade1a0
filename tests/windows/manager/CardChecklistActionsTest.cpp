/*
 * Sends the checklist controls of a note's card to CardNoteActions and checks what becomes of the
 * note. For a closed note the tests look at the stored record; for an open one they also look at
 * the undo name, which shows that the change went through the note's own history. Adding a row is
 * different, as it opens the closed note and puts the new row in editing, which takes a few turns
 * of the scheduler and the event loop.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "model/note/NoteReminder.h"
#include "model/objects/FloatingChecklist.h"
#include "model/previews/fan/FanObjectControl.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistPanelReach.h"
#include "windows/noteactions/CardNoteActions.h"

namespace {

using Kind = FanObjectControl::Kind;

// The indent decides what is a subtask: a row at indent 1 belongs to the row at indent 0 above it,
// as "socks" does to "Pack".
InlineChecklistItem row(const QString &text, int indent = 0)
{
    InlineChecklistItem item = InlineChecklistItem::make(text);
    item.indent = indent;
    return item;
}

// Without an itemID the anchor holds a null id and names the checklist as a whole.
NoteReminder reminderAt(ReminderAnchor::Kind kind, const QUuid &id, const QUuid &itemID = {})
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.anchor = ReminderAnchor{kind, id, itemID};
    return reminder;
}

} // namespace

// A note with one checklist: "Pack" with the subtask "socks", then "Call".
class CardChecklistActionsTest : public WindowsFixture
{
protected:
    NoteRecord withChecklist(bool open)
    {
        NoteRecord record = note(QStringLiteral("trip"), {100, 200, 330, 480}, open);
        FloatingChecklist checklist;
        checklist.id = QUuid::createUuid();
        checklist.items = {row(QStringLiteral("Pack")), row(QStringLiteral("socks"), 1),
                           row(QStringLiteral("Call"))};
        // A fixed stamp, so that a test can see a change replace it with the scheduler's present
        // time.
        checklist.modifiedAt = Date(600000000);
        record.floatingChecklists = {checklist};
        return record;
    }

    // The same note, closed, its checklist grown to `rows` rows.
    NoteRecord withChecklistOfRows(qsizetype rows)
    {
        NoteRecord record = withChecklist(false);
        // A reference into the record, so the rows land in the note that is returned. Asking for
        // 199 adds 196 rows to the three already there; asking for three or fewer adds none.
        QList<InlineChecklistItem> &items = record.floatingChecklists.first().items;
        while (items.size() < rows)
            items.append(row(QStringLiteral("more")));
        return record;
    }

    // value(0) gives an empty checklist when the note has none. A size check then fails in the
    // ordinary way, but an at() on its items would still be out of range.
    FloatingChecklist storedChecklist(const QUuid &noteID) const
    {
        return stored(noteID).floatingChecklists.value(0);
    }

    // Only for an open note: the text view is dereferenced without a check, so tests assert that
    // it exists first.
    QString undoName(const QUuid &noteID) const
    {
        return noteHistory(*desktop->noteTextView(noteID)).undoActionName();
    }

    // The note opening's turn and the follow-up's own.
    void runOpeningTurns()
    {
        // What one turn queues may run only in the next, so due jobs and posted events are run by
        // turns. Three passes cover the two turns named above with one to spare.
        for (int turn = 0; turn < 3; ++turn) {
            scheduler.runDue();
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(CardChecklistActionsTest, ChecklistWritesOfAClosedNoteDropRemindersOfItemsThatAreGone)
{
    NoteRecord closed = withChecklist(false);
    const FloatingChecklist &checklist = closed.floatingChecklists.first();
    // Four reminders: on an item id the checklist does not hold, on "Call", on the checklist
    // itself, and on no object at all. Only the first has lost what it points at.
    const NoteReminder onGoneItem = reminderAt(ReminderAnchor::Kind::floatingChecklistItem,
                                               checklist.id, QUuid::createUuid());
    const NoteReminder onItem = reminderAt(ReminderAnchor::Kind::floatingChecklistItem,
                                           checklist.id, checklist.items.at(2).id);
    const NoteReminder onChecklist =
        reminderAt(ReminderAnchor::Kind::floatingChecklist, checklist.id);
    NoteReminder plain;
    plain.id = QUuid::createUuid();
    closed.reminders = {onGoneItem, onItem, onChecklist, plain};
    seedNotes({closed});
    TestDesktop &windows = startDesktop();

    // Appending text has nothing to do with reminders, which shows that the clearing comes along
    // with an ordinary checklist write.
    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, checklist.id, FanObjectControl::appendText(QStringLiteral("Tickets")));
    EXPECT_EQ(storedChecklist(closed.id).items.size(), 4);
    // Compares whole lists, so the reminders that stay must also be unchanged and in their old
    // order.
    EXPECT_EQ(stored(closed.id).reminders, (QList<NoteReminder>{onItem, onChecklist, plain}));
}

TEST_F(CardChecklistActionsTest, TogglingARowFromACardOfAClosedNote)
{
    const NoteRecord closed = withChecklist(false);
    const FloatingChecklist &checklist = closed.floatingChecklists.first();
    seedNotes({closed});
    TestDesktop &windows = startDesktop();

    EXPECT_TRUE(windows.room<CardNoteActions>().togglePreviewChecklistItem(
        closed.id, checklist.id, checklist.items.at(2).id));
    EXPECT_TRUE(storedChecklist(closed.id).items.at(2).isChecked);
    EXPECT_EQ(storedChecklist(closed.id).modifiedAt, scheduler.clock().now());

    // Taken after the successful toggle. Comparing the whole note with it shows that an unknown
    // item or checklist id writes nothing, not even a new modifiedAt.
    const NoteRecord before = stored(closed.id);
    EXPECT_FALSE(windows.room<CardNoteActions>().togglePreviewChecklistItem(closed.id, checklist.id,
                                                                            QUuid::createUuid()));
    EXPECT_FALSE(windows.room<CardNoteActions>().togglePreviewChecklistItem(
        closed.id, QUuid::createUuid(), checklist.items.at(2).id));
    EXPECT_EQ(stored(closed.id), before);
}

TEST_F(CardChecklistActionsTest, TogglingARowFromACardOfAnOpenNoteGoesThroughItsPanel)
{
    const NoteRecord open = withChecklist(true);
    const FloatingChecklist &checklist = open.floatingChecklists.first();
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    // The note was seeded open, so the desktop must have opened it at the start; otherwise the
    // toggle below would not be testing the panel.
    ASSERT_NE(windows.noteTextView(open.id), nullptr);

    EXPECT_TRUE(windows.room<CardNoteActions>().togglePreviewChecklistItem(
        open.id, checklist.id, checklist.items.at(2).id));
    EXPECT_TRUE(storedChecklist(open.id).items.at(2).isChecked);
    EXPECT_EQ(undoName(open.id), QStringLiteral("Toggle Checklist Item"));
    EXPECT_FALSE(windows.room<CardNoteActions>().togglePreviewChecklistItem(open.id, checklist.id,
                                                                            QUuid::createUuid()));
}

TEST_F(CardChecklistActionsTest, ARowsSubtasksFoldOnlyWhenItHasSome)
{
    const NoteRecord closed = withChecklist(false);
    const FloatingChecklist &checklist = closed.floatingChecklists.first();
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    const auto toggle = [&](const InlineChecklistItem &item) {
        windows.room<CardNoteActions>().performPreviewObjectControl(
            closed.id, checklist.id,
            FanObjectControl::withItem(Kind::checklistToggleSubtasks, item.id));
    };

    // "Call" has no row indented below it, and "socks" is itself the subtask, so neither has
    // anything to fold.
    toggle(checklist.items.at(2));
    toggle(checklist.items.at(1));
    EXPECT_EQ(stored(closed.id), closed) << "a row without subtasks, and a subtask, stay";

    // Moves the clock on, so the stamp expected below cannot be one taken when the desktop
    // started.
    scheduler.advanceSeconds(5);
    toggle(checklist.items.at(0));
    EXPECT_TRUE(storedChecklist(closed.id).items.at(0).subtasksCollapsed);
    EXPECT_EQ(storedChecklist(closed.id).modifiedAt, scheduler.clock().now());
    // The same control unfolds again, as it turns the present state round instead of setting a
    // given one.
    toggle(checklist.items.at(0));
    EXPECT_FALSE(storedChecklist(closed.id).items.at(0).subtasksCollapsed);
}

TEST_F(CardChecklistActionsTest, AnOpenNotesPanelFoldsTheSubtasksAsOneNamedStep)
{
    const NoteRecord open = withChecklist(true);
    const FloatingChecklist &checklist = open.floatingChecklists.first();
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    ASSERT_NE(windows.noteTextView(open.id), nullptr);

    windows.room<CardNoteActions>().performPreviewObjectControl(
        open.id, checklist.id,
        FanObjectControl::withItem(Kind::checklistToggleSubtasks, checklist.items.at(0).id));
    EXPECT_TRUE(storedChecklist(open.id).items.at(0).subtasksCollapsed);
    EXPECT_EQ(undoName(open.id), QStringLiteral("Collapse Subtasks"));
}

TEST_F(CardChecklistActionsTest, AddingARowOpensTheNoteWithTheNewRowInEditing)
{
    // One short of the 200 rows at which the next test finds a checklist full, so exactly one more
    // row fits.
    const NoteRecord closed = withChecklistOfRows(199);
    const FloatingChecklist &checklist = closed.floatingChecklists.first();
    seedNotes({closed});
    TestDesktop &windows = startDesktop();

    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, checklist.id, FanObjectControl::of(Kind::checklistAddItem));
    runOpeningTurns();
    MirvoTextView *textView = windows.noteTextView(closed.id);
    ASSERT_NE(textView, nullptr);
    ChecklistHosting *hosting = ChecklistHosting::of(objectHostOf(*textView));
    ASSERT_NE(hosting, nullptr);
    FloatingChecklistView *panel = hosting->panel(checklist.id);
    ASSERT_NE(panel, nullptr);
    // The panel's own record is read here, because the id of the new last row is needed to ask
    // whether that row is being edited.
    const FloatingChecklist &shown = checklistPanelRecord(*panel);
    ASSERT_EQ(shown.items.size(), 200);
    EXPECT_TRUE(isChecklistPanelEditingItemText(*panel, shown.items.last().id));
}

TEST_F(CardChecklistActionsTest, AFullChecklistOpensNothing)
{
    const NoteRecord closed = withChecklistOfRows(200);
    const FloatingChecklist &checklist = closed.floatingChecklists.first();
    seedNotes({closed});
    TestDesktop &windows = startDesktop();

    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, checklist.id, FanObjectControl::of(Kind::checklistAddItem));
    // The note exists but holds no checklist with this id, a second reason to open nothing.
    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, QUuid::createUuid(), FanObjectControl::of(Kind::checklistAddItem));
    // The turns are run even though nothing should happen; without them a window that opened late
    // would go unseen.
    runOpeningTurns();
    EXPECT_EQ(windows.window(closed.id), nullptr);
}
