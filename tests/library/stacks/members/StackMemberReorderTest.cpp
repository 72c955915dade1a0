/*
 * Drives the stack detail column's rows with real drop events and built menus, then reads the
 * result back from the saved-stack catalogue, the pane's state and the undo stack. Most tests
 * start from launchTrip(), which fills the fixture's members list and selects the stack. That list
 * is a fixed record of the launch order, so an index names the same note however the stack is
 * reordered later. The tests cover moves, removal, refused drops, a blocked save and the drop bar.
 */
#include "StackMembersFixture.h"
#include "library/stacks/members/StackMemberMenu.h"
#include "model/library/LibraryDragPayload.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtGui/QUndoStack>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <tuple>

using namespace Qt::StringLiterals;

// Moving and removing members through the rows' drops and menus, over the real controller.
class StackMemberReorderTest : public StackMembersFixture
{
protected:
    // Gives the item texts of one member's menu, with "--" for a separator. The index looks up the
    // launch-order list, not the row now at that place.
    QStringList menuItems(int index)
    {
        std::unique_ptr<QMenu> menu(StackMemberMenu::build(state(), members.at(index), nullptr));
        QStringList items;
        for (QAction *action : menu->actions())
            items.append(action->isSeparator() ? QStringLiteral("--") : action->text());
        return items;
    }

    // Triggers the item with this text. If no item has it, nothing is triggered and nothing fails
    // here, so the caller has to check the effect.
    void chooseFromMenu(int index, const QString &item)
    {
        std::unique_ptr<QMenu> menu(StackMemberMenu::build(state(), members.at(index), nullptr));
        for (QAction *action : menu->actions()) {
            if (action->text() == item)
                action->trigger();
        }
    }
};

TEST_F(StackMemberReorderTest, ADroppedMemberLandsAboveTheRowItIsDroppedOn)
{
    launchTrip();
    // The tuple copies the ids, so a to d stay as they are whatever happens to the list.
    const auto [a, b, c, d] = std::tuple(members[0], members[1], members[2], members[3]);
    ASSERT_EQ(list().rows().size(), 4);

    // A leaves B, C, D behind and goes in above D, which gives B, C, A, D: the dragged note lands
    // at index 2, not at the target's old index 3.
    EXPECT_TRUE(dropOn(row(3), makeLibraryDragPayload({a})));
    EXPECT_EQ(tripMembers(), (QList<QUuid>{b, c, a, d}));
    EXPECT_EQ(undo.undoText(), u"Reorder Stack");
    EXPECT_EQ(state().memberDropTarget(), std::nullopt) << "the bar goes with the drop";
    // The rows follow the new order and are the same rows.
    EXPECT_EQ(list().rows().at(2)->noteID(), a);

    undo.undo();
    EXPECT_EQ(tripMembers(), members);
    // The same rule upwards: D goes in above A and becomes the first.
    EXPECT_TRUE(dropOn(row(0), makeLibraryDragPayload({d})));
    EXPECT_EQ(tripMembers(), (QList<QUuid>{d, a, b, c}));
    undo.undo();

    // A member on its own row changes nothing; so do a stranger, two ids and plain text.
    const int steps = undo.count();
    // A drop on the member's own row is accepted though it does nothing, while the three below are
    // refused.
    EXPECT_TRUE(dropOn(row(1), makeLibraryDragPayload({b})));
    EXPECT_FALSE(dropOn(row(1), makeLibraryDragPayload({QUuid::createUuid()})));
    EXPECT_FALSE(dropOn(row(1), makeLibraryDragPayload({a, c})));
    EXPECT_FALSE(dropOn(row(1), QStringLiteral("milk")));
    EXPECT_EQ(tripMembers(), members);
    EXPECT_EQ(undo.count(), steps);
}

TEST_F(StackMemberReorderTest, MenuMovesToTheEndsAndRemovesFromTheStack)
{
    launchTrip();
    const auto [a, b, c, d] = std::tuple(members[0], members[1], members[2], members[3]);
    EXPECT_EQ(menuItems(0), (QStringList{u"Open Note"_s, u"Move to Front"_s, u"Move to Back"_s,
                                         u"--"_s, u"Remove from Stack"_s}));

    // A is selected before it moves, so the check below shows that the selection follows the id
    // and not the row.
    state().selectMember(a);
    chooseFromMenu(0, QStringLiteral("Move to Back"));
    EXPECT_EQ(tripMembers(), (QList<QUuid>{b, c, d, a}));
    EXPECT_EQ(undo.undoText(), u"Reorder Stack");
    EXPECT_EQ(state().memberSelection(), a) << "a moved member stays selected";

    // Index 0 still means A, although A is now the last in the stack.
    chooseFromMenu(0, QStringLiteral("Move to Front"));
    EXPECT_EQ(tripMembers(), (QList<QUuid>{a, b, c, d}));
    // Nothing has been undone here, so the count would grow by one if the idle move pushed a step.
    const int steps = undo.count();
    chooseFromMenu(0, QStringLiteral("Move to Front"));
    EXPECT_EQ(undo.count(), steps) << "the front member is already in front";

    // B is both hovered and selected first, so that its removal has two references to clear.
    state().memberHoverChanged(b, true);
    state().selectMember(b);
    chooseFromMenu(1, QStringLiteral("Remove from Stack"));
    EXPECT_EQ(tripMembers(), (QList<QUuid>{a, c, d}));
    EXPECT_EQ(undo.undoText(), u"Remove from Stack");
    EXPECT_EQ(state().memberSelection(), std::nullopt);
    EXPECT_EQ(state().hoveredMember(), std::nullopt);
    EXPECT_EQ(list().rows().size(), 3);
    // Undo puts B back in its old second place, not at the end.
    undo.undo();
    EXPECT_EQ(tripMembers(), members);
}

TEST_F(StackMemberReorderTest, ASavedStacksRowsOnlyOpenAndTakeNoDrop)
{
    // launchTrip() would make a library stack, so this test launches its own two notes and saves
    // them as a bookmark instead.
    QList<NoteRecord> records{closedNote(QStringLiteral("One")), closedNote(QStringLiteral("Two"))};
    launch(records);
    const Entry saved = namedEntry({records[0].id, records[1].id}, QStringLiteral("Kept"));
    savedStacks().setBookmarks({saved});
    showPane();
    state().selectStack(saved.id);
    // The row and menu helpers look ids up in this list, which launchTrip() would otherwise have
    // filled.
    members = saved.orderedNoteIDs;

    EXPECT_EQ(menuItems(0), QStringList{u"Open Note"_s});
    // The payload names a real member of this stack, so the refusal comes from the kind of stack
    // and not from the id.
    EXPECT_FALSE(dropOn(row(1), makeLibraryDragPayload({members[0]})));
    EXPECT_EQ(state().memberDropTarget(), std::nullopt);
    EXPECT_EQ(savedStacks().bookmarks().first().orderedNoteIDs, members);
    // Its members can still be dragged out.
    EXPECT_EQ(LibraryStacksPaneState::memberDragPayload(members[0]),
              members[0].toString(QUuid::WithoutBraces).toUpper());
    // Asks whether the button would show if the column did, so the answer does not depend on the
    // window being on screen.
    EXPECT_FALSE(detail().addNotesButton()->isVisibleTo(&detail()));
}

TEST_F(StackMemberReorderTest, AFailedMoveShowsTheErrorAndKeepsTheOrder)
{
    launchTrip();
    // With writes blocked the move cannot be saved; the block is lifted before the checks, and the
    // message outlasts it.
    stackPersistence().stackPersistenceWritesBlocked = true;
    EXPECT_TRUE(dropOn(row(3), makeLibraryDragPayload({members[0]})))
        << "the drop is taken even when the move fails";
    stackPersistence().stackPersistenceWritesBlocked = false;
    ASSERT_TRUE(state().errorMessage());
    EXPECT_TRUE(state().errorMessage()->startsWith(u"Your stack changes could not be saved."));
    EXPECT_EQ(tripMembers(), members);
    // The launch pushes no step and neither does the failed move, so there is nothing to undo.
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(StackMemberReorderTest, TheDropBarMarksTheRowADragHovers)
{
    launchTrip();
    state().memberDropTargetChanged(true, members[2]);
    EXPECT_TRUE(row(2).showsDropIndicator());
    // A leave clears the target only when it names the current one, so a leave from B cannot take
    // the bar off C.
    state().memberDropTargetChanged(false, members[1]);
    EXPECT_EQ(state().memberDropTarget(), members[2]) << "another row's leave keeps it";
    state().memberDropTargetChanged(false, members[2]);
    EXPECT_FALSE(row(2).showsDropIndicator());
}

TEST_F(StackMemberReorderTest, RemovingANoteTakesItOutOfEveryLibraryStack)
{
    launchTrip();
    // Work shares B, C and D with Trip, but only Trip is selected in the pane.
    const Entry work = namedEntry({members[1], members[2], members[3]}, QStringLiteral("Work"));
    savedStacks().setEntries({trip, work});
    // Index 2 is C. Trip goes from A, B, C, D to A, B, D, and Work from B, C, D to B, D.
    chooseFromMenu(2, QStringLiteral("Remove from Stack"));
    EXPECT_EQ(tripMembers(), (QList<QUuid>{members[0], members[1], members[3]}));
    EXPECT_EQ(membersOf(work.id), (QList<QUuid>{members[1], members[3]}));
    EXPECT_EQ(undo.undoText(), u"Remove from Stack");
}
