/*
 * Checks how a pile lets go of a hover lift, using the notes front, middle and back. The tests
 * open the pile, raise a member with hoverOver, land its flight or leave it partway, and then run
 * a cleanup directly through PileHover, or indirectly by ending a stack drag or compressing the
 * pile. Results are read from window frames, from the flights kept in the controller's hover
 * state, from the in-flight counts kept on the stack, and from close button alphas. The lift must
 * be in place before the cleanup runs, since the cleanup works from that shared hover state.
 */
#include "MemberLiftFixture.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/stacks/StackDragSession.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteChromeState.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMenu>

// The pile back in its quiet state: the lift dropped, flights ended or settled, the buried close
// buttons hidden and the column heads' title hover kept with the pointer.
class MemberHoverLiftDropTest : public MemberLiftFixture
{
protected:
    bool titleHovered(const QUuid &noteID)
    {
        return desktop->room<NoteChromeStates>().chromeState(noteID)->stackTitleHovered();
    }
    // The assertion shows the button at full alpha as soon as the reveal returns, so no clock has
    // to advance. A failed ASSERT leaves only this helper; the calling test runs on.
    void showCloseButton(const QUuid &noteID)
    {
        revealTitleCloseButton(noteID, 0.18);
        ASSERT_EQ(closeButton(noteID).alphaValue(), 1);
    }
    // The centre of the note's title band, on screen.
    Point onTitleOf(const QUuid &noteID)
    {
        // The point is taken from the hover probe's own widget, so it follows the title band
        // wherever that is laid out. Qt's global coordinates grow downward while the pile's frames
        // grow upward, hence the conversion before the point is given to the pointer.
        const QWidget &probe =
            *NoteTitleStrip::of(*desktop->noteTextView(noteID)).embeddedTitleHoverProbe();
        return ScreenSpace::fromQt(QPointF(probe.mapToGlobal(probe.rect().center())));
    }
};

// Covers the two cases where snapping back cannot simply use the resting frame: the layout has no
// entry for the member, or the member is peeked out and its place must not be touched.
TEST_F(MemberHoverLiftDropTest, SnappingBackFallsBackOnTheLiftAndSparesAPeekedOutMember)
{
    openPile();
    hoverOver(middle.id);
    landFlightOf(middle.id);
    // Without a resting frame it drops by the lift it was given.
    QHash<QUuid, Rect> layout = controller().layout();
    // With the layout entry gone, the applied lift is the only thing left to undo. The window is
    // then placed at y 500, and the drop by 6 must bring it to 494 rather than to the old resting
    // place.
    layout.remove(middle.id);
    controller().setLayout(layout);
    const Rect moved(150, 500, 280, 400);
    placeWindow(middle.id, moved);
    controller().pileHover().clearMemberHoverLift(true, false, false);
    EXPECT_EQ(frameOf(middle.id), moved.offsetBy(0, -6));
    EXPECT_FALSE(controller().hover.hoveredMemberID);
    EXPECT_EQ(controller().hover.hoveredMemberAppliedLift, 0);

    hoverOver(back.id);
    landFlightOf(back.id);
    // The member is marked as peeked out only after it was lifted, because a peeked-out member
    // would not be lifted by the hover at all.
    stack->peekedOutIDs.append(back.id);
    const Rect peeked(700, 300, 320, 380);
    placeWindow(back.id, peeked);
    controller().pileHover().clearMemberHoverLift(true, true, false);
    EXPECT_EQ(frameOf(back.id), peeked);
    EXPECT_FALSE(controller().hover.hoveredMemberID);
}

// Clearing the lift must empty the flight registry and bring the counts back to zero in both
// modes. The modes differ only in where the windows end: at their resting frames, or where the
// last step left them.
TEST_F(MemberHoverLiftDropTest, DroppingTheLiftEndsThePilesFlightsSnappingThemOnlyWhenAsked)
{
    openPile();
    struct Case
    {
        bool snapToRest;
        bool refreshStrips;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        hoverOver(middle.id);
        landFlightOf(middle.id);
        // Moving the hover from the landed middle to back starts two flights at once, middle going
        // down and back going up, so the cleanup has more than one to end.
        hoverOver(back.id);
        const double startedAt = flightOf(back.id)->startedAt;
        // A step of 0.05 s puts both windows between their start and target frames. Without it,
        // the case that does not snap could not be told apart from one that does.
        controller().pileHover().stepMemberHoverFlights(startedAt + 0.05);
        const Rect middlePartway = frameOf(middle.id);
        const Rect backPartway = frameOf(back.id);

        controller().pileHover().clearMemberHoverLift(c.snapToRest, c.refreshStrips, false);
        EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty()) << c.snapToRest;
        EXPECT_EQ(stack->inFlightAnimations, 0);
        EXPECT_EQ(stack->hover.memberLiftInFlight, 0);
        EXPECT_EQ(flightDepthOf(middle.id), 0);
        EXPECT_EQ(flightDepthOf(back.id), 0);
        EXPECT_EQ(frameOf(middle.id), c.snapToRest ? middle.frame : middlePartway);
        EXPECT_EQ(frameOf(back.id), c.snapToRest ? back.frame : backPartway);
        // Puts the windows at rest for the next round, as a round without snapping leaves them
        // partway.
        placeWindow(middle.id, middle.frame);
        placeWindow(back.id, back.frame);
    }
}

// A flight is given some time past its planned end before it is forced to land: 0.2 s late is left
// alone, 0.3 s late is settled. The return value tells whether anything was changed.
TEST_F(MemberHoverLiftDropTest, OnlyFlightsPastTheirEndByMoreThanAQuarterSecondAreSettled)
{
    openPile();
    hoverOver(middle.id);
    // Copied by value, because settling removes the flight from the registry and its target frame
    // is still needed for the comparison afterwards.
    const StackMemberHoverFrameFlight flight = *flightOf(middle.id);
    const double plannedEnd = flight.startedAt + flight.duration;

    EXPECT_FALSE(
        controller().pileHover().settleOverdueMemberHoverFlights(*stack, plannedEnd + 0.2));
    EXPECT_TRUE(flightOf(middle.id));
    EXPECT_EQ(frameOf(middle.id), middle.frame);

    EXPECT_TRUE(controller().pileHover().settleOverdueMemberHoverFlights(*stack, plannedEnd + 0.3));
    EXPECT_FALSE(flightOf(middle.id));
    // No step was ever run for this flight, so settling alone has moved the window to its target.
    EXPECT_EQ(frameOf(middle.id), flight.targetFrame);
    EXPECT_EQ(stack->inFlightAnimations, 0);

    // A count no flight holds any more is given back.
    stack->inFlightAnimations = 3;
    // The two leaked lift flights are taken off both counts: 2 becomes 0, and 3 becomes 1. The
    // remaining 1 is not accounted for by hover lifts and must survive.
    stack->hover.memberLiftInFlight = 2;
    EXPECT_TRUE(controller().pileHover().settleOverdueMemberHoverFlights(*stack, plannedEnd + 0.3));
    EXPECT_EQ(stack->inFlightAnimations, 1);
    EXPECT_EQ(stack->hover.memberLiftInFlight, 0);
    // With the counts already corrected, a second pass finds nothing to do and says so.
    EXPECT_FALSE(
        controller().pileHover().settleOverdueMemberHoverFlights(*stack, plannedEnd + 0.3));
}

TEST_F(MemberHoverLiftDropTest, AnOpenTitleMenuKeepsItsCloseButtonWhileTheOthersHide)
{
    openPile(true);
    showCloseButton(middle.id);
    showCloseButton(back.id);
    // Sets back's title hover first, so that the check at the end proves the hiding pass clears it
    // along with the button.
    desktop->room<NoteChromeStates>().updateStackTitleHover(true, back.id);
    QMenu menu;
    menu.addAction(QStringLiteral("Rename"));
    bool middleKept = false;
    bool backHidden = false;
    // The zero timer fires once the menu's event loop is running, so the hiding pass happens while
    // the menu is open. Closing the menu from here lets popUpTitleMenu return; the results are
    // carried out in the two flags and checked after that.
    QTimer::singleShot(0, &menu, [&] {
        controller().pileHover().hideBuriedCloseButtons(*stack);
        middleKept = closeButton(middle.id).alphaTarget() == 1;
        backHidden = closeButton(back.id).alphaValue() == 0;
        menu.close();
    });
    NoteTitleStrip::of(*desktop->noteTextView(middle.id)).popUpTitleMenu(menu);
    EXPECT_TRUE(middleKept);
    EXPECT_TRUE(backHidden);
    EXPECT_FALSE(titleHovered(back.id));
}

// Front heads the column. Its title hover and close button follow the pointer, while middle, being
// lifted, and back, having a pending title tap, are exempt from the hiding.
TEST_F(MemberHoverLiftDropTest, AColumnHeadKeepsItsTitleHoverWhileThePointerIsOnItsTitle)
{
    openPile(true);
    hoverOver(middle.id);
    showCloseButton(back.id);
    controller().stackTitleTaps().pendingStackTitleTapNoteID = back.id;
    // The refresh is given no point, so the pointer has to be moved before it is called.
    pointer.moveTo(onTitleOf(front.id));

    controller().pileHover().refreshColumnHeadTitleHover(*stack);
    EXPECT_TRUE(titleHovered(front.id));
    EXPECT_EQ(closeButton(front.id).alphaValue(), 1);
    EXPECT_TRUE(NoteTitleStrip::of(*desktop->noteTextView(front.id))
                    .embeddedTitleHoverProbe()
                    ->isMouseInside());
    // The lifted member and the one whose tap is being decided are left as they are.
    EXPECT_EQ(closeButton(middle.id).alphaValue(), 1);
    EXPECT_EQ(closeButton(back.id).alphaValue(), 1);

    pointer.moveTo(Point(1000, 100));
    // Ending the pending tap removes back's exemption, so its button goes in the next refresh.
    // Middle is still the lifted member and keeps its own.
    controller().stackTitleTaps().pendingStackTitleTapNoteID.reset();
    controller().pileHover().refreshColumnHeadTitleHover(*stack);
    EXPECT_FALSE(titleHovered(front.id));
    EXPECT_EQ(closeButton(front.id).alphaValue(), 0) << "at once";
    EXPECT_FALSE(NoteTitleStrip::of(*desktop->noteTextView(front.id))
                     .embeddedTitleHoverProbe()
                     ->isMouseInside());
    EXPECT_EQ(closeButton(back.id).alphaValue(), 0);
    EXPECT_EQ(closeButton(middle.id).alphaValue(), 1);
}

// The end of a drag has to bring title hover up to date by itself, since no further pointer
// movement follows to do it.
TEST_F(MemberHoverLiftDropTest, AStackDragEndsWithTheTitleHoverWhereThePointerRests)
{
    openPile(true);
    showCloseButton(back.id);
    // Let go without travel, the pointer on the front's title.
    const Point title = onTitleOf(front.id);
    QHash<QUuid, Rect> frames;
    for (const NoteRecord *record : members())
        frames.insert(record->id, controller().layout().value(record->id));
    // The session starts at the very point where the pointer is then placed, so the drag has zero
    // travel when it is settled.
    stack->drag.dragSession =
        StackDragSession::begin(title, std::nullopt, stack->orderedNoteIDs, frames);
    pointer.moveTo(title);

    controller().stackDrag().settleStackDrag(*stack);
    EXPECT_TRUE(titleHovered(front.id));
    EXPECT_EQ(closeButton(front.id).alphaValue(), 1);
    EXPECT_EQ(closeButton(back.id).alphaValue(), 0);
}

TEST_F(MemberHoverLiftDropTest, CompressingAndExpandingDropTheLiftAndHideTheBuriedCloseButtons)
{
    openPile(true);
    // The order matters: the second round expands the pile that the first one left compressed.
    for (const bool compress : {true, false}) {
        hoverOver(middle.id);
        if (compress) {
            showCloseButton(back.id);
        } else {
            // The compressed pile holds its buried members' buttons back from a reveal; one
            // left showing still goes as the pile spreads out.
            revealTitleCloseButton(back.id, 0.18);
            EXPECT_EQ(closeButton(back.id).alphaValue(), 0);
            // Sets the alpha directly, because the compressed pile has just refused the reveal.
            closeButton(back.id).setAlphaValue(1);
        }
        if (compress)
            controller().stackCompression().compressStack(*stack, false);
        else
            controller().stackCompression().decompressStack(*stack, false);
        EXPECT_EQ(stack->isCompressed, compress);
        EXPECT_FALSE(controller().hover.hoveredMemberID) << compress;
        EXPECT_EQ(closeButton(middle.id).alphaValue(), 0) << compress;
        EXPECT_EQ(closeButton(back.id).alphaValue(), 0) << compress;
    }
}
