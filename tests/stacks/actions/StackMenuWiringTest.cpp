#include "StackMenuPresentationFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowTitleBand.h"

using namespace Qt::StringLiterals;

// The places a stack menu is asked for reach the stack's own menus: a member's title band, a
// peeked-out member's close and a stack bubble. The bar, the rail and the strips are tried with
// their owners.
class StackMenuWiringTest : public StackMenuPresentationFixture
{
protected:
    // A right click in the top of the note's window, where its title band lies.
    std::function<void()> rightClickTitleOf(const NoteRecord &record)
    {
        return [this, &record] {
            const QPoint inBand(40, 8);
            const QPoint global = desktop->windowWidget(record.id)->mapToGlobal(inBand);
            pointTo(ScreenSpace::fromQt(QPointF(global)));
            handleNoteWindowTitleBandRightClick(*desktop->window(record.id), QPointF(global));
        };
    }
};

TEST_F(StackMenuWiringTest, AMemberInItsPileAnswersItsTitleWithTheStacksMenu)
{
    EXPECT_FALSE(services().showStackMenuForMember(loose.id));

    controller().stackTitleTaps().pendingStackTitleTapNoteID = back.id;
    const std::optional<PoppedStackMenu> shown = popMenu(rightClickTitleOf(back));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, u"stackMenu"_s) << "not the note's own title menu";
    EXPECT_FALSE(controller().stackTitleTaps().pendingStackTitleTapNoteID)
        << "a pending title tap is cancelled";

    // Peeked out, the member shows its own title menu; once closed its pile orders again.
    stack->peekedOutIDs = {back.id};
    stacking.restacks.clear();
    const std::optional<PoppedStackMenu> own = popMenu(rightClickTitleOf(back));
    ASSERT_TRUE(own);
    EXPECT_NE(own->name, u"stackMenu"_s);
    EXPECT_FALSE(stacking.restacks.isEmpty());
}

TEST_F(StackMenuWiringTest, APeekedMembersCloseAndAStackBubbleShowTheirShortMenus)
{
    stack->peekedOutIDs = {back.id};
    const std::optional<PoppedStackMenu> peeked = popMenu([&] { showPeekedCloseMenu(back.id); });
    ASSERT_TRUE(peeked);
    EXPECT_EQ(peeked->name, u"peekedMemberMenu"_s);

    StackBubblePanel panel(
        StackBubbleView::makeStackBubble(controller().bubbleViewOwner(), *stack, scheduler));
    bool tracked = false;
    const std::optional<PoppedStackMenu> bubble =
        popMenu([&] { panel.bubbleView().accessibilityShowMenu(); }, std::nullopt,
                [&] { tracked = controller().bubbles.bubbleMenuTracking; });
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->name, u"stackBubbleMenu"_s);
    EXPECT_TRUE(tracked);
    EXPECT_FALSE(controller().bubbles.bubbleMenuTracking);

    // A bubble whose stack is gone shows none.
    controller().unregisterStack(stack);
    EXPECT_FALSE(popMenu([&] { panel.bubbleView().accessibilityShowMenu(); }));
}
