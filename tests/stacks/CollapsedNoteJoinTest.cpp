#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/members/MemberMoves.h"
#include "windows/window/NoteWindow.h"

// A note collapsed to its title band joining a stack, on the real controller and window
// manager: the stack remembers the note's full frame, not its band.
class CollapsedNoteJoinTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {120, 130, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {700, 200, 260, 380});

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }
};

TEST_F(CollapsedNoteJoinTest, ANoteCollapsedToItsTitleJoinsWithItsFullFrameAndLeavesAtIt)
{
    c.isCollapsed = true;
    openNotes({a, b, c});
    FakeFrameAnimator *animator = installFakeAnimator();
    const Rect band = window(c).frame();
    ASSERT_LT(band.height(), 100);
    // The stored expanded frame, hanging from the band's top edge.
    const Rect full = store->noteByID(c.id)->frame;
    ASSERT_EQ(full.maxY(), band.maxY());

    NoteStack *stack = registeredStack({a.id, b.id, c.id});
    EXPECT_EQ(stack->preStackFrames.value(c.id), full);
    EXPECT_EQ(stack->preStackFrames.value(a.id), window(a).frame()) << "a shown body is as it is";
    EXPECT_EQ(stack->peekSizes.value(c.id), full.size) << "peeked out at its full size";
    EXPECT_EQ(stack->peekSizes.value(a.id), window(a).frame().size);

    // Laid out in a pile, then unstacked: each member flies out at its size from before.
    QHash<QUuid, Rect> layout;
    for (const QUuid &id : stack->orderedNoteIDs)
        layout.insert(id, Rect(100, 100, 300, 400));
    controller().setLayout(layout);
    EXPECT_EQ(controller().memberMoves().departureFrame(c.id)->size, full.size);
    controller().arrangeCommands().unstackNoteStack(c.id);
    scheduler.runDue();
    std::optional<Rect> flownTo;
    for (const FakeFrameAnimator::Leg &leg : std::as_const(animator->legs)) {
        for (const FrameMove &move : leg.moves) {
            if (move.window == &window(c))
                flownTo = move.to;
        }
    }
    ASSERT_TRUE(flownTo);
    EXPECT_EQ(flownTo->size, full.size) << "back at its own size, not the band's";
}

TEST_F(CollapsedNoteJoinTest, APeekSizeChosenInTheStackBeforeSurvivesTheJoin)
{
    openNotes({a, b, c});
    NoteStack *stack = registeredStack({a.id, b.id});
    stack->peekSizes.insert(c.id, Size{222, 333});
    stack->orderedNoteIDs.append(c.id);
    controller().stackBubbles().absorbBubbledNoteIntoStack(c.id, *stack);
    EXPECT_EQ(stack->peekSizes.value(c.id), (Size{222, 333}));
    EXPECT_EQ(stack->preStackFrames.value(c.id), window(c).frame());
}
