/*
 * Runs the controller's editing operations on records shown in a view, then checks the records,
 * the undo history and the lists handed to onChange. The fixture places one marker in the text for
 * each record it is given. endUndoStep closes the open step, and the tests call it before they
 * count, name or undo steps. Order and membership of the list come from the markers, which the
 * controller reads again in syncWithText.
 */
#include "InlineChecklistFixture.h"
#include "editor/textview/MirvoTextView.h"

#include <gtest/gtest.h>

namespace {

// "a", "  a1", "  a2", "b": a parent with two subtasks and a plain item.
InlineChecklist groupedChecklistRecord()
{
    InlineChecklist checklist = inlineChecklistOf({"a", "a1", "a2", "b"});
    // Nesting is only an indent on a flat list: a row of indent 1 belongs to the nearest row of
    // indent 0 above it.
    checklist.items[1].indent = 1;
    checklist.items[2].indent = 1;
    return checklist;
}

} // namespace

TEST(InlineChecklistControllerTest, EachItemOperationIsOneNamedStepThatUndoesWhole)
{
    InlineChecklistFixture f({inlineChecklistOf({"one", "two"})});
    const InlineChecklist original = f.record();
    // The modifiedAt comparison below needs time to have passed since the record was made.
    f.scheduler.advanceSeconds(5);
    QList<QList<InlineChecklist>> reported;
    f.controller().onChange = [&reported](const QList<InlineChecklist> &list) {
        reported.append(list);
    };

    f.controller().toggleItem(original.id, original.items[0].id);
    // Keeps the two toggles apart; the count of 2 below relies on a step being closed between
    // them.
    endUndoStep();
    f.controller().toggleItem(original.id, original.items[0].id);
    endUndoStep();
    EXPECT_EQ(f.history().stepCount(), 2);
    EXPECT_EQ(f.history().undoActionName(), "Toggle Checklist Item");
    EXPECT_FALSE(f.record().items[0].isChecked);
    EXPECT_GT(f.record().modifiedAt, original.modifiedAt);
    EXPECT_EQ(reported.size(), 2);
    // The row went from unchecked to checked and back. The first undo therefore shows it checked,
    // and the second restores the original record.
    f.history().undo();
    EXPECT_TRUE(f.record().items[0].isChecked);
    f.history().undo();
    EXPECT_EQ(f.record(), original) << "modifiedAt too";
    // Undo reports through onChange as well, so a listener does not fall behind the history.
    EXPECT_EQ(reported.last(), QList<InlineChecklist>{original});
    f.history().redo();
    EXPECT_TRUE(f.record().items[0].isChecked);
}

TEST(InlineChecklistControllerTest, TextIsCutTo500GraphemesAndUnchangedTextLeavesNoStep)
{
    InlineChecklistFixture f({inlineChecklistOf({"one"})});
    const QUuid id = f.record().id;
    const QUuid item = f.record().items[0].id;
    // Setting the text a row already has must not leave an empty step to undo.
    f.controller().updateItemText(id, item, "one");
    endUndoStep();
    EXPECT_EQ(f.history().stepCount(), 0);

    // Flags are two code units each: 600 of them are 1,200 code units.
    QString flags;
    for (int i = 0; i < 600; ++i)
        flags += QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");
    f.controller().updateItemText(id, item, flags);
    endUndoStep();
    // Each flag is one grapheme of four UTF-16 units, so 500 graphemes keep 2,000 units. A cut
    // after 500 units would keep only 125 flags.
    EXPECT_EQ(f.record().items[0].text, flags.left(500 * 4));
    EXPECT_EQ(f.history().undoActionName(), "Edit Checklist Item");
}

TEST(InlineChecklistControllerTest, AddingGoesAfterTheGroupAndStopsAt200)
{
    InlineChecklistFixture f({groupedChecklistRecord()});
    const InlineChecklist grouped = f.record();
    // The new row goes behind the whole group: "a" is row 0 and its subtasks are rows 1 and 2, so
    // it lands at 3. Directly behind "a" it would take the subtasks over.
    const std::optional<QUuid> afterParent =
        f.controller().addItem(grouped.id, grouped.items[0].id, 0, true);
    ASSERT_TRUE(afterParent);
    EXPECT_EQ(f.record().items[3].id, *afterParent);
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a", "  a1", "  a2", "", "b"}));
    // Behind a subtask the new row joins the group: it comes out with indent 1 although 0 was
    // passed.
    const std::optional<QUuid> afterSubtask =
        f.controller().addItem(grouped.id, grouped.items[1].id, 0, true);
    ASSERT_TRUE(afterSubtask);
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a", "  a1", "  ", "  a2", "", "b"}));
    // An unknown row id adds nothing and returns no id.
    EXPECT_FALSE(f.controller().addItem(grouped.id, QUuid::createUuid(), 0, true));

    QStringList many;
    for (int i = 0; i < 200; ++i)
        many.append(QString::number(i));
    InlineChecklistFixture full({inlineChecklistOf(many)});
    const InlineChecklist before = full.record();
    EXPECT_FALSE(full.controller().addItem(before.id, before.items[5].id, 0, false));
    // A refused add leaves the record equal in every field compared, so modifiedAt must not move
    // either.
    EXPECT_EQ(full.record(), before);
}

TEST(InlineChecklistControllerTest, DeletingPromotesSubtasksAndNeverEmptiesTheChecklist)
{
    InlineChecklistFixture f({groupedChecklistRecord(), inlineChecklistOf({"only"})});
    f.controller().deleteItem(f.record(0).id, f.record(0).items[0].id);
    // With their parent gone, the subtasks move up to indent 0 instead of being deleted with it.
    EXPECT_EQ(itemTexts(f.record(0)), QStringList({"a1", "a2", "b"}));
    const QUuid lastItem = f.record(1).items[0].id;
    f.controller().deleteItem(f.record(1).id, lastItem);
    ASSERT_EQ(f.record(1).items.size(), 1);
    // The last row is replaced by an empty one with a new id, so a checklist keeps at least one
    // row.
    EXPECT_NE(f.record(1).items[0].id, lastItem);
    EXPECT_EQ(f.record(1).items[0].text, "");
    endUndoStep();
    EXPECT_EQ(f.history().undoActionName(), "Delete Checklist Item");
}

TEST(InlineChecklistControllerTest, IndentRules)
{
    struct Case
    {
        qsizetype row;
        int delta;
        QStringList expected;
    };
    // Each case starts from the same group. A subtask moved out goes behind its remaining
    // siblings: for row 1 by -1, "a1" lands after "a2", since staying in place would make "a2" its
    // subtask.
    const Case cases[] = {
        {0, 1, {"a", "  a1", "  a2", "b"}},   // the first item
        {1, 1, {"a", "  a1", "  a2", "b"}},   // already a subtask
        {3, 1, {"a", "  a1", "  a2", "  b"}}, // after a group
        {1, -1, {"a", "  a2", "a1", "b"}},    // out of the middle of its group
        {2, -1, {"a", "  a1", "a2", "b"}},    // the group's last subtask
        {0, -1, {"a", "  a1", "  a2", "b"}},  // a top-level item
        {2, 1, {"a", "  a1", "  a2", "b"}},   // a subtask stays one level deep
    };
    for (const Case &c : cases) {
        InlineChecklistFixture f({groupedChecklistRecord()});
        const InlineChecklist before = f.record();
        f.controller().changeIndent(before.id, before.items[c.row].id, c.delta);
        EXPECT_EQ(itemTexts(f.record()), c.expected) << "row " << c.row << " by " << c.delta;
        endUndoStep();
        // Ties the history to the record: a refused move changes nothing and leaves no step, and a
        // real one leaves exactly one.
        EXPECT_EQ(f.history().stepCount(), f.record() == before ? 0 : 1);
    }
}

TEST(InlineChecklistControllerTest, ManualWidthIsClampedOrCleared)
{
    InlineChecklistFixture f({inlineChecklistOf({"one"})});
    const QUuid id = f.record().id;
    // The cases run on one record, so their order matters: each must differ from the width stored
    // before it for the first call to return true. 400 and 333 are there to give infinity and NaN
    // a width to clear.
    const struct
    {
        std::optional<double> given;
        std::optional<double> stored;
    } cases[] = {{100, 220}, {900, 720},
                 {400, 400}, {std::numeric_limits<double>::infinity(), std::nullopt},
                 {333, 333}, {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
    for (const auto &c : cases) {
        EXPECT_TRUE(f.controller().setManualWidth(id, c.given, true));
        EXPECT_EQ(f.record().manualWidth, c.stored);
        EXPECT_FALSE(f.controller().setManualWidth(id, c.stored, true)) << "the same again";
    }
}

TEST(InlineChecklistControllerTest, RecordsFollowTheOrderOfTheirMarkers)
{
    InlineChecklistFixture f({inlineChecklistOf({"first"}), inlineChecklistOf({"second"})});
    const InlineChecklist first = f.record(0);
    const InlineChecklist second = f.record(1);
    // Text: "Notes\n" <first> "\n" <second> "\nEnd". Moving the first marker after "End".
    QTextCursor cursor(f.view->document());
    cursor.setPosition(6);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    // Read while the marker is still selected, since this format carries the id that makes the
    // character inserted later a marker of the same checklist.
    const QTextCharFormat marker = cursor.charFormat();
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), marker);
    // The cursor edits only the document; this call makes the controller read the markers again
    // and reorder its records.
    f.controller().syncWithText();
    EXPECT_EQ(f.controller().checklists(), (QList<InlineChecklist>{second, first}));

    // A marker deleted from the text drops its record; a second marker of one id counts at its
    // later place.
    cursor.setPosition(int(f.controller().characterPositions(first.id).first()));
    cursor.deleteChar();
    cursor.setPosition(0);
    // The marker returns at the very start of the text, ahead of the second one, so the order
    // flips back.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), marker);
    f.controller().syncWithText();
    EXPECT_EQ(f.controller().checklists(), (QList<InlineChecklist>{first, second}));
    cursor.setPosition(int(f.view->textLength()));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), marker);
    f.controller().syncWithText();
    // The first checklist now has markers at the start and at the end. The later one decides, so
    // its record comes last.
    EXPECT_EQ(f.controller().checklists(), (QList<InlineChecklist>{second, first}));
}
