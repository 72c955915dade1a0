/*
 * Checks what starting a title edit does to a member that is lifted by hovering.
 * startWithLiftedMember builds the stack and then enters the lift by hand, in the window's
 * position and in the controller's hover state, which have to agree. beginEditing then either
 * drops the lift at once and puts the window back at backRest, or refuses and leaves both as they
 * were.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "editor/title/MirvoTitleField.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/window/reach/NoteWindowFrame.h"

class StackTitleEditingStartTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});
    NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});
    // Where the hovered member rests; its window stands lifted above it.
    const Rect backRest{100, 120, 300, 400};

    NoteStack *startWithLiftedMember()
    {
        back.title = QStringLiteral("Plans");
        seedNotes({front, back, loose});
        startStacks();
        store->setTitleVisible(back.id, true);
        scheduler.advanceSeconds(1);
        EXPECT_TRUE(processEventsUntil([this] { return titleField(back.id); }));
        // Installed after the start has settled, so that its legs hold only flights begun from
        // here on.
        animator = installFakeAnimator();
        NoteStack *stack = stackAt({{front.id, front.frame}, {back.id, backRest}});
        // 8 units off the resting frame, 128 against 120, matching hoveredMemberAppliedLift below.
        placeWindow(back.id, {100, 128, 300, 400});
        controller().hover.hoveredMemberID = back.id;
        controller().hover.hoveredMemberAppliedLift = 8;
        return stack;
    }

    void beginEditing(const QUuid &noteID, NoteStack &stack)
    {
        controller().stackTitleEditing().beginMemberTitleEditing(
            noteID, stack, {Point(150, 500), false, 2, false});
    }

    bool liftDropped() { return !controller().hover.hoveredMemberID; }

    FakeFrameAnimator *animator = nullptr;
};

TEST_F(StackTitleEditingStartTest, AnEditableMemberDropsItsHoverLiftBeforeEditing)
{
    NoteStack *stack = startWithLiftedMember();
    beginEditing(back.id, *stack);
    EXPECT_TRUE(liftDropped());
    EXPECT_EQ(controller().hover.hoveredMemberAppliedLift, 0);
    EXPECT_EQ(noteWindowFrame(*desktop->window(back.id)), backRest)
        << "at once, before the editor opens";
    // No flight was begun: the window jumps back to rest, so the editor is not laid over a title
    // still in motion.
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(StackTitleEditingStartTest, OnlyAMemberWhoseTitleMayBeEditedGetsAnEditor)
{
    NoteStack *stack = startWithLiftedMember();
    // Not a member of this stack, then a title locked against editing.
    beginEditing(loose.id, *stack);
    EXPECT_FALSE(liftDropped());
    auto *field = qobject_cast<MirvoTitleField *>(titleField(back.id));
    ASSERT_NE(field, nullptr);
    // Makes sure the lock below goes on the field in the note's own window.
    EXPECT_EQ(field->window(), desktop->windowWidget(back.id));
    field->setAllowsTitleEditing(false);
    beginEditing(back.id, *stack);
    EXPECT_FALSE(liftDropped());
    // The refusal comes before the lift is touched, so the window still stands 8 units off its
    // rest.
    EXPECT_NE(noteWindowFrame(*desktop->window(back.id)), backRest);
}
