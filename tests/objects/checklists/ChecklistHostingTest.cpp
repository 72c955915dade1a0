/*
 * Checks how the checklist hosting deletes lists, manages item footnotes and commits open edits on
 * selection. A delete passes the deleteConfirmation hook first, then the question asked through
 * the view's floating selection, and only then changes the records and footnotes. The fixture
 * answers that question itself and swaps in a recording footnote store, so the tests can compare
 * what was asked, created, shown and removed. Work put off to the next turn runs when the
 * scheduler is told to.
 */
#include "FloatingChecklistFixture.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "objects/hosting/host/FloatingHostReach.h"

#include <gtest/gtest.h>

namespace {

// Items get ids but no text and no footnotes; a test adds those it needs before loading the list.
FloatingChecklist checklistWithItems(int count)
{
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    for (int i = 0; i < count; ++i) {
        InlineChecklistItem item;
        item.id = QUuid::createUuid();
        checklist.items.append(item);
    }
    return checklist;
}

// The base is built first, so host() is usable in the member initialisers, and the constructor
// body runs once footnotes exists. The hook captures this, so a fixture has to stay where it was
// built.
struct ChecklistFixture : NoteTextViewFixture
{
    ChecklistFixture()
    {
        standInFootnotes(host(), &footnotes);
        floatingSelection(*view).confirmFloatingObjectDeletion = [this](const auto &statuses) {
            asked.append(statuses);
            return answer;
        };
    }

    ChecklistHosting &checklists = *ChecklistHosting::of(host());
    TestKindSlotOf<ChecklistHosting::Slot> slot{host()};
    RecordingChecklistFootnotes footnotes;
    QList<QList<FloatingObjectDeletionAttachmentStatus>> asked;
    bool answer = true;
};

} // namespace

// The result tells whether the id was known, not whether the list is gone: a vetoed and a declined
// delete both return true and keep the record.
TEST(ChecklistHostingTest, DeleteAnswersWhetherTheRequestWasHandled)
{
    ChecklistFixture f;
    const FloatingChecklist list = checklistWithItems(1);
    f.checklists.reload({list});
    endHostingUndoStep();

    EXPECT_FALSE(f.checklists.deleteChecklist(QUuid::createUuid()));
    EXPECT_TRUE(f.asked.isEmpty());

    f.checklists.deleteConfirmation = [](const FloatingChecklist &) {
        return false;
    };
    EXPECT_TRUE(f.checklists.deleteChecklist(list.id)) << "vetoed";
    EXPECT_TRUE(f.asked.isEmpty()) << "no question after a veto";
    // With the veto still in place, the next delete would never get as far as the question.
    f.checklists.deleteConfirmation = nullptr;

    f.answer = false;
    EXPECT_TRUE(f.checklists.deleteChecklist(list.id)) << "declined";
    EXPECT_EQ(f.slot.records().size(), 1);
    endHostingUndoStep();
    // This also relies on reload leaving nothing to undo, since the list was loaded in this same
    // test.
    EXPECT_FALSE(f.undo().canUndo()) << "a declined delete leaves no step";
    ASSERT_EQ(f.asked.size(), 1);
    const FloatingObjectDeletionAttachmentStatus expected{
        false, ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, list.id, {}}};
    EXPECT_EQ(f.asked.first(), QList{expected});
}

TEST(ChecklistHostingTest, DeletingTakesTheFootnotesAlongInOneStep)
{
    ChecklistFixture f;
    FloatingChecklist list = checklistWithItems(2);
    list.footnoteID = QUuid::createUuid();
    list.items[1].footnoteID = QUuid::createUuid();
    f.checklists.reload({list});
    f.checklists.select(list.id);
    endHostingUndoStep();

    EXPECT_TRUE(deleteSelectedFloatingObject(f.host())) << "the Delete key's rule";
    EXPECT_TRUE(f.asked.first().first().hasFootnote);
    // The list's own footnote comes first, then those of the items in order; the first item has
    // none and adds no entry.
    EXPECT_EQ(f.footnotes.removed, (QList<QUuid>{*list.footnoteID, *list.items[1].footnoteID}));
    EXPECT_EQ(f.footnotes.dismissed, f.footnotes.removed);
    EXPECT_TRUE(f.slot.records().isEmpty());
    EXPECT_EQ(f.slot.selectedID(), std::nullopt);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Checklist"));
    // One undo has to bring back the whole record, including both footnote ids, for the comparison
    // to hold.
    f.undo().undo();
    EXPECT_EQ(f.slot.records(), QList{list});
}

TEST(ChecklistHostingTest, ItemFootnotesAreAddedOnceShownAndRemoved)
{
    ChecklistFixture f;
    const FloatingChecklist list = checklistWithItems(1);
    const QUuid item = list.items[0].id;
    f.checklists.reload({list});
    endHostingUndoStep();

    // The footnote is created and its id stored in the item at once; only showing it waits for the
    // scheduler.
    f.checklists.addItemFootnote(list.id, item);
    ASSERT_EQ(f.footnotes.created.size(), 1);
    const QUuid footnote = f.footnotes.created.first();
    EXPECT_EQ(f.slot.records()[0].items[0].footnoteID, footnote);
    EXPECT_TRUE(f.footnotes.shown.isEmpty()) << "the balloon opens on the next turn";
    f.scheduler.runDue();
    EXPECT_EQ(f.footnotes.shown, QList{footnote});
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Add Checklist Item Footnote"));

    // The second call neither creates a footnote nor adds a step, and it shows the existing one
    // directly, without another runDue.
    f.checklists.addItemFootnote(list.id, item);
    EXPECT_EQ(f.footnotes.created.size(), 1) << "it already has one: only shown";
    EXPECT_EQ(f.footnotes.shown.size(), 2);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);

    f.checklists.removeItemFootnote(list.id, item);
    EXPECT_EQ(f.footnotes.removed, QList{footnote});
    EXPECT_EQ(f.slot.records()[0].items[0].footnoteID, std::nullopt);

    // One id of each pair is valid: first a known list with an unknown item, then an unknown list
    // with a known item.
    f.checklists.addItemFootnote(list.id, QUuid::createUuid());
    f.checklists.openItemFootnote(QUuid::createUuid(), item);
    EXPECT_EQ(f.footnotes.created.size(), 1) << "unknown ids do nothing";
}

TEST(ChecklistHostingTest, SelectingCommitsOpenEditsEvenWhenAlreadySelected)
{
    ChecklistFixture f;
    const FloatingChecklist list = checklistWithItems(1);
    f.checklists.reload({list});
    FloatingChecklistView &panel = *f.checklists.panel(list.id);
    const QUuid item = list.items[0].id;
    // The second pass starts with the list already selected by the first, so select may not return
    // early before it has committed the text. The same panel is used in both passes and has to
    // outlive the first commit.
    for (const QString &typed : {QStringLiteral("first"), QStringLiteral("second")}) {
        panel.beginEditingItem(item, std::nullopt);
        panel.itemTextView(item)->setPlainText(typed);
        f.checklists.select(list.id);
        EXPECT_EQ(f.slot.records()[0].items[0].text, typed);
        EXPECT_FALSE(panel.isEditingItemText(item));
    }
    EXPECT_EQ(f.slot.selectedID(), list.id);
}
