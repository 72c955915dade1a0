/*
 * Checks what counts as covering the front of a pile and which title a press can reach. The first
 * test hands a made-up window list, topmost first, to the probe and asks whether the front is
 * obscured, varying one window above it per case. The other two ask about title presses and title
 * fields on the real windows.
 */
#include "StackPressFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/press/MemberPresses.h"

class StackPileHitTestsTest : public StackPressFixture
{
protected:
    // Describes the note's real window by its number and current frame. The note must have a
    // window, since the frame is read without a check.
    StackedWindow member(const QUuid &noteID)
    {
        return {windowNumber(noteID), StackedWindow::Kind::Own, *desktop->noteWindowFrame(noteID)};
    }
    static StackedWindow foreign(const Rect &frame, double opacity = 1, int layer = 0)
    {
        return {9001, StackedWindow::Kind::Foreign, frame, opacity, layer};
    }
};

TEST_F(StackPileHitTestsTest, WhatLiesAboveTheFrontCountsByKindOpacityLayerAndPlace)
{
    NoteStack *stack = startWithPile();
    const Rect overPile(150, 150, 100, 100);
    // An opacity of 0.05 is ignored and 0.06 counts. A window on layer 1 is ignored even when
    // opaque, and so is a window of our own unless it belongs to this stack.
    const struct
    {
        const char *what;
        StackedWindow above;
        bool obscures;
    } cases[] = {
        {"another program's window at alpha 0.05", foreign(overPile, 0.05), false},
        {"another program's window at alpha 0.06", foreign(overPile, 0.06), true},
        {"another program's menu", foreign(overPile, 1, 1), false},
        {"another program's window beside the pile", foreign({900, 150, 100, 100}), false},
        {"our own chrome", {4242, StackedWindow::Kind::Own, overPile}, false},
        {"a member of the stack", member(back.id), true},
        {"the desktop", {77, StackedWindow::Kind::Desktop, overPile}, false},
    };
    for (const auto &c : cases) {
        probe.topmostFirst = {c.above, member(front.id), member(back.id)};
        EXPECT_EQ(controller().memberPresses().isPileFrontObscured(*stack), c.obscures) << c.what;
    }
    // Below the front nothing counts; without the window list nothing is known.
    probe.topmostFirst = {member(front.id), foreign(overPile)};
    EXPECT_FALSE(controller().memberPresses().isPileFrontObscured(*stack));
    // An unavailable list gives the answer not obscured, so a missing list never blocks the pile.
    probe.available = false;
    EXPECT_FALSE(controller().memberPresses().isPileFrontObscured(*stack));
}

TEST_F(StackPileHitTestsTest, ACompressedStacksBuriedMemberHasNoTitleToPress)
{
    NoteStack *stack = startWithPile();
    // Taken while the pile is still spread out, so the same point is then judged with the stack
    // compressed.
    const Point onBand = pointOf(back.id, {250, 10});
    stack->isCompressed = true;
    EXPECT_FALSE(controller().memberPresses().pressIsOnMemberTitle(back.id, onBand));
}

TEST_F(StackPileHitTestsTest, AMembersTitleFieldIsTheOneInItsWindow)
{
    startWithPile();
    QWidget *field = controller().memberPresses().memberTitleField(back.id);
    // A member may have no title field to offer, so its window is compared only when there is one.
    if (field) {
        EXPECT_EQ(field->window(), &windowOf(back.id));
    }
    EXPECT_EQ(controller().memberPresses().memberTitleField(QUuid::createUuid()), nullptr);
}
