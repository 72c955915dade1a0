/*
 * Checks the operations on the items of a checklist panel: promoting, folding, adding, inserting,
 * deleting, counting progress and checking off. A test calls the panel directly, then reads its
 * record for the result and the undo history for the step it left. Changes gather in an open undo
 * step until endHostingUndoStep() closes it, so the tests close it before they read a step's name
 * or the number of steps. Deletions go through the fixture's confirmation hook, which notes what
 * it was asked and returns the test's answer.
 */
#include "FloatingChecklistFixture.h"

#include <gtest/gtest.h>

namespace {

using ChecklistPanelItemsTest = ChecklistPanelFixture;

// The list of items is flat: the indent alone makes this a subtask of the unindented item above
// it.
InlineChecklistItem subtask(const QString &text)
{
    InlineChecklistItem item = InlineChecklistItem::make(text);
    item.indent = 1;
    return item;
}

// Reads the record and not the row editors, so typing that is not yet committed does not show.
// Subtasks get a leading "-", which makes an empty subtask read "-" and an empty item "".
QStringList textsOf(const FloatingChecklistView &panel)
{
    QStringList texts;
    for (const InlineChecklistItem &item : panel.record().items)
        texts.append((item.indent > 0 ? u"-"_qs : QString()) + item.text);
    return texts;
}

} // namespace

TEST_F(ChecklistPanelItemsTest, EachOperationIsOneNamedStepAndTheLimitsRefuseWithoutOne)
{
    FloatingChecklist checklist = checklistOf({u"p"_qs});
    checklist.items.append(subtask(u"a"_qs));
    checklist.items.append(subtask(u"b"_qs));
    checklist.items.append(subtask(u"c"_qs));
    FloatingChecklistView &panel = load(checklist);
    const QUuid p = checklist.items[0].id;
    const QUuid b = checklist.items[2].id;

    // Closes the step gathered since the last call and returns its name, so one check covers one
    // operation.
    const auto step = [this] {
        endHostingUndoStep();
        return undo().undoActionName();
    };
    // The promoted item goes below the rest of its group. Left in its place between a and c, it
    // would have become the parent of c.
    panel.promoteSubtask(b);
    EXPECT_EQ(textsOf(panel), (QStringList{u"p"_qs, u"-a"_qs, u"-c"_qs, u"b"_qs}));
    EXPECT_EQ(step(), u"Promote Subtask"_qs);
    panel.toggleSubtasksCollapsed(p);
    EXPECT_EQ(step(), u"Collapse Subtasks"_qs);
    EXPECT_EQ(panel.layout().rows.size(), 2) << "the subtasks have no rows while folded";
    const std::optional<QUuid> added = panel.addSubtask(p);
    ASSERT_TRUE(added);
    EXPECT_FALSE(panel.record().items[0].subtasksCollapsed) << "adding one unfolds them";
    // The group holds p, a and c at 0 to 2, so its new end is index 3, ahead of b.
    EXPECT_EQ(panel.record().items[3].id, *added);
    EXPECT_EQ(step(), u"Add Subtask"_qs);
    EXPECT_FALSE(panel.addSubtask(*added)) << "no subtask under a subtask";
    EXPECT_TRUE(panel.insertItemAfter(p));
    EXPECT_EQ(step(), u"Add Checklist Item"_qs);
    EXPECT_EQ(textsOf(panel), (QStringList{u"p"_qs, u"-a"_qs, u"-c"_qs, u"-"_qs, u""_qs, u"b"_qs}))
        << "after the whole group";
    // Taken before the second load, so the comparison at the end also shows that loading adds no
    // step.
    const int steps = undo().stepCount();

    FloatingChecklist full = checklistOf({});
    // With 200 items the list is full, and all three ways of adding one are refused.
    for (int i = 0; i < 200; ++i)
        full.items.append(InlineChecklistItem::make(QString::number(i)));
    FloatingChecklistView &crowded = load(full);
    EXPECT_FALSE(crowded.insertItemAfter(full.items[0].id));
    EXPECT_FALSE(crowded.addSubtask(full.items[0].id));
    EXPECT_FALSE(crowded.appendItem());
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps) << "a refused item leaves no step";
}

TEST_F(ChecklistPanelItemsTest, StepsCountProgressAndCheckAtTheTotal)
{
    FloatingChecklist checklist = checklistOf({});
    checklist.items = {trackingItem(u"p"_qs, ChecklistProgressType::percent, 3, 100)};
    FloatingChecklistView &panel = load(checklist);
    const QUuid id = checklist.items[0].id;

    // A percent step is 5: 3 - 5 would be -2 and stops at 0. Further down, 98 + 5 stops at 100,
    // and 100 - 5 gives 95.
    panel.adjustProgress(id, false);
    EXPECT_EQ(panel.record().items[0].progressCurrent, 0);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Decrease Progress"_qs);

    checklist = panel.record();
    checklist.items[0].progressCurrent = 98;
    panel.applyRecord(checklist, std::nullopt);
    panel.adjustProgress(id, true);
    EXPECT_EQ(panel.record().items[0].progressCurrent, 100);
    // Reaching the total checks the item, and dropping below it clears the check again.
    EXPECT_TRUE(panel.record().items[0].isChecked);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Increase Progress"_qs);
    panel.adjustProgress(id, false);
    EXPECT_EQ(panel.record().items[0].progressCurrent, 95);
    EXPECT_FALSE(panel.record().items[0].isChecked);
}

TEST_F(ChecklistPanelItemsTest, ADeletionThatAsksAndIsDeclinedLeavesNoStep)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs});
    checklist.items[0].footnoteID = QUuid::createUuid();
    FloatingChecklistView &panel = load(checklist);
    const QUuid a = checklist.items[0].id;

    answer = false;
    EXPECT_FALSE(panel.deleteItem(a));
    ASSERT_EQ(asked.size(), 1);
    // The first index picks the question, the second the object it was about.
    EXPECT_TRUE(asked[0][0].hasFootnote);
    EXPECT_EQ(asked[0][0].reminderAnchor,
              (ReminderAnchor{ReminderAnchor::Kind::floatingChecklistItem, checklist.id, a}));
    EXPECT_EQ(panel.record().items.size(), 2);
    // The footnote is removed only after a yes, so a declined deletion leaves both it and the item
    // alone.
    EXPECT_TRUE(footnotes.removed.isEmpty());
    endHostingUndoStep();
    EXPECT_FALSE(undo().canUndo());

    answer = true;
    EXPECT_TRUE(panel.deleteItem(a));
    EXPECT_EQ(footnotes.removed, QList{*checklist.items[0].footnoteID});
    EXPECT_EQ(textsOf(panel), QStringList{u"b"_qs});
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), 1) << "the footnote and the item go in one step";
    EXPECT_EQ(undo().undoActionName(), u"Delete Checklist Item"_qs);
    undo().undo();
    EXPECT_EQ(hosting.panel(checklist.id)->record().items, checklist.items);
}

TEST_F(ChecklistPanelItemsTest, DeletingTheOnlyItemLeavesAnEmptyOneAndAParentsSubtasksStay)
{
    FloatingChecklist checklist = checklistOf({u"p"_qs});
    checklist.items.append(subtask(u"a"_qs));
    checklist.items.append(subtask(u"b"_qs));
    FloatingChecklistView &panel = load(checklist);
    panel.deleteItem(checklist.items[0].id);
    // The subtasks lose their indent along with their parent and become items of their own.
    EXPECT_EQ(textsOf(panel), (QStringList{u"a"_qs, u"b"_qs}));

    FloatingChecklistView &single = load(checklistOf({u"only"_qs}));
    const QUuid only = single.record().items[0].id;
    EXPECT_TRUE(single.deleteItem(only));
    ASSERT_EQ(single.record().items.size(), 1);
    EXPECT_TRUE(single.record().items[0].text.isEmpty());
    // The new id shows that the item was replaced by a fresh one and not just emptied.
    EXPECT_NE(single.record().items[0].id, only);
    // One question came from the parent and one from the only item: the hook is called without a
    // footnote too, and the status tells it so.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_FALSE(asked[1][0].hasFootnote) << "nothing to ask about";
}

TEST_F(ChecklistPanelItemsTest, ToggleCommitsTheRowBeingTypedAndMovesCompletedItemsDown)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs});
    checklist.moveCompletedItemsToBottom = true;
    FloatingChecklistView &panel = load(checklist);
    const QUuid a = checklist.items[0].id;
    const QUuid b = checklist.items[1].id;
    panel.beginEditingItem(b, std::nullopt);
    // This changes the row's editor only; the record still says "b" until something commits the
    // typing.
    panel.itemTextView(b)->setPlainText(u"bee"_qs);

    // The toggle first commits "bee", then checks a and moves it below the open item. Both changes
    // land in the same step, which carries the toggle's name.
    panel.toggleItem(a);
    EXPECT_EQ(textsOf(panel), (QStringList{u"bee"_qs, u"a"_qs}));
    EXPECT_TRUE(panel.record().items[1].isChecked);
    EXPECT_FALSE(panel.isEditingItemText(b));
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Toggle Checklist Item"_qs);
    undo().undo();
    EXPECT_EQ(textsOf(panel), (QStringList{u"a"_qs, u"b"_qs}))
        << "the click's step holds the typing it committed";
    EXPECT_EQ(panel.adjacentItemID(a, ChecklistPanelTextHost::Direction::forward), b);
    EXPECT_EQ(panel.adjacentItemID(b, ChecklistPanelTextHost::Direction::forward), std::nullopt);
}
