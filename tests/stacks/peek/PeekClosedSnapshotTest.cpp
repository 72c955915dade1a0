#include "../StackPeekFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/ClosedStackSnapshotOfStack.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistence.h"

// The snapshot of a live pile of a, b and c (front first) on the real controller.
class PeekClosedSnapshotTest : public StackPeekFixture
{
protected:
    void SetUp() override
    {
        StackPeekFixture::SetUp();
        startPile();
    }

    ClosedStackSnapshot snapshot() { return closedStackSnapshot(*stack, controller()); }
};

TEST_F(PeekClosedSnapshotTest, EachMemberSitsWhereItRestsOrWhereItPeeksOut)
{
    const Rect away(900, 500, 300, 400);
    const Rect peekedFrame(560, 240, 320, 420);
    // c's window is elsewhere for now; the pile frame is where it rests.
    placeWindow(c.id, away);
    // b peeked out with its place remembered, a peeked out without one.
    stack->peekedOutIDs = {b.id, a.id};
    stack->peekedOutFrames = {{b.id, peekedFrame}};
    placeWindow(a.id, Rect(40, 60, 300, 400));
    const QUuid closedMember = QUuid::createUuid();
    stack->orderedNoteIDs.append(closedMember);

    const ClosedStackSnapshot taken = snapshot();

    EXPECT_EQ(taken.memberIDs, (QList{a.id, b.id, c.id, closedMember}));
    EXPECT_EQ(taken.frames.value(c.id), c.frame);
    EXPECT_EQ(taken.frames.value(b.id), peekedFrame);
    // Not the pile frame: a peeked-out member without a remembered place is where its window is.
    EXPECT_EQ(taken.frames.value(a.id), Rect(40, 60, 300, 400));
    // Listed, but with no frame to go back to.
    EXPECT_FALSE(taken.frames.contains(closedMember));
    EXPECT_EQ(taken.frames.size(), 3);
}

TEST_F(PeekClosedSnapshotTest, CopiesTheStacksOwnStateAndTravelsInItsSavedEntry)
{
    stack->name = QStringLiteral("Trip");
    stack->folderID = QUuid::createUuid();
    stack->membersGluedToDesktop = true;
    stack->preStackFrames = {{a.id, Rect(5, 6, 300, 400)}};
    stack->peekedOutIDs = {c.id};
    stack->peek.peekedOutSide = PeekSide::Left;
    stack->peekSizes = {{c.id, Size{320, 410}}};
    stack->dragPoppedIDs = {c.id};
    stack->isCompressed = true;
    stack->compress.compressedRestore = QHash<QUuid, Rect>{{b.id, Rect(1, 2, 3, 4)}};

    const ClosedStackSnapshot taken = snapshot();

    EXPECT_EQ(taken.stackID, stack->id);
    EXPECT_EQ(taken.name, stack->name);
    EXPECT_EQ(taken.ordinal, stack->ordinal);
    EXPECT_EQ(taken.folderID, stack->folderID);
    EXPECT_TRUE(taken.membersGluedToDesktop);
    EXPECT_EQ(taken.preStackFrames, stack->preStackFrames);
    EXPECT_EQ(taken.peekedOutIDs, stack->peekedOutIDs);
    EXPECT_EQ(taken.peekedOutSide, PeekSide::Left);
    EXPECT_EQ(taken.peekSizes, stack->peekSizes);
    EXPECT_EQ(taken.dragPoppedIDs, stack->dragPoppedIDs);
    EXPECT_TRUE(taken.isCompressed);
    EXPECT_EQ(taken.compressedRestore, stack->compress.compressedRestore);
    EXPECT_FALSE(taken.compressedFrames);

    // The stacks file keeps how each live stack stands.
    const std::optional<StackPersistenceFile::Entry> entry =
        controller().stackPersistence().persistenceEntry(*stack);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->presentation, taken);
}

TEST_F(PeekClosedSnapshotTest, ClosingTheStackKeepsItForReopening)
{
    const ClosedStackSnapshot before = snapshot();
    const QUuid stackID = stack->id;

    controller().savedStackOpening().closeStack(*stack);
    scheduler.advanceSeconds(0.5); // the members fade out first

    EXPECT_EQ(controller().peek().lastClosedStack, before);
    const std::optional<StackPersistenceFile::Entry> saved =
        controller().savedStacks.entryWithID(stackID);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->presentation, before);
}
