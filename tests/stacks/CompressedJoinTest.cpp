#include "FakeFrameAnimator.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drop/StackDrops.h"
#include "windows/window/NoteWindow.h"

// A note dropped on a compressed stack through the real controller and window manager: the
// cascade grows around its back-most member; flights go to a fake animator the test lands.
class CompressedJoinTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {700, 100, 330, 480});
    // A cascade 8 points a step whose back-most member's top is at 800; each its own size.
    NoteRecord b = note(QStringLiteral("b"), {100, 784 - 360, 280, 360});
    NoteRecord c = note(QStringLiteral("c"), {100, 792 - 380, 290, 380});
    NoteRecord d = note(QStringLiteral("d"), {100, 800 - 400, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    StackTestDesktops desktops;

    NoteStack *start()
    {
        seedNotes({a, b, c, d});
        startStacks();
        animator = installFakeAnimator();
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < 4; ++turn)
            scheduler.advanceSeconds(0.1);
        for (const QUuid &id : desktop->openWindowIDs())
            desktop->window(id)->virtualDesktops = &desktops;
        NoteStack *stack = stackAt({{b.id, b.frame}, {c.id, c.frame}, {d.id, d.frame}});
        stack->isCompressed = true;
        stack->compress.compressedFrames = controller().layout();
        stack->compress.compressedRestore = QHash<QUuid, Rect>{{b.id, {0, 0, 300, 400}}};
        return stack;
    }
};

TEST_F(CompressedJoinTest, TheDroppedNoteFrontsTheCascadeAtTheBackMostMembersSize)
{
    NoteStack *stack = start();
    controller().stackDrops().commitNoteDrop(a.id, c.id, nullptr, a.frame);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id, d.id}));
    EXPECT_EQ(stack->preStackFrames.value(a.id), a.frame);
    EXPECT_TRUE(stack->isCompressed);
    // Tops 776, 784, 792, 800 at the back-most member's x; the others keep their sizes.
    const Rect joined(100, 776 - 400, 300, 400);
    const QHash<QUuid, Rect> cascade{
        {a.id, joined}, {b.id, b.frame}, {c.id, c.frame}, {d.id, d.frame}};
    for (auto frame = cascade.cbegin(); frame != cascade.cend(); ++frame)
        EXPECT_EQ(controller().layout().value(frame.key()), frame.value());
    EXPECT_EQ(stack->compress.compressedFrames, cascade);
    // The next expand lays a fresh pile out.
    EXPECT_FALSE(stack->compress.compressedRestore);

    // Only the newcomer was away from its place.
    ASSERT_EQ(animator->legs.size(), 1);
    ASSERT_EQ(animator->legs[0].moves.size(), 1);
    EXPECT_EQ(animator->legs[0].moves[0].window, desktop->window(a.id));
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.45);
    animator->landNew();
    EXPECT_EQ(desktop->window(a.id)->frame(), joined);
}

TEST_F(CompressedJoinTest, WithEveryMemberPeekedOutTheStackTakesTheNoteAsAPile)
{
    NoteStack *stack = start();
    stack->peekedOutIDs = stack->orderedNoteIDs;
    controller().stackDrops().addDroppedNote(a.id, *stack, nullptr, a.frame);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id, d.id}));
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(stack->compress.compressedFrames);
    EXPECT_FALSE(stack->compress.compressedRestore);
}
