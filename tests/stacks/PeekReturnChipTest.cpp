/*
 * Checks the chip that appears by a peeked-out note and stands for returning it to its stack: its
 * place, fades, transparency and change of side. Tests alter the stack's peek bookkeeping, bump
 * the notes' state revision so the views react, then advance the scheduler past the fades and read
 * the coordinator. The coordinator's own visibility turns at once, while its panel can stay on
 * screen until a fade ends, so the two are checked apart. Y grows upward, with the visible top at
 * 900.
 */
#include "StacksFixture.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/peekchip/PeekReturnChipCoordinator.h"
#include "windows/peekchip/PeekReturnChipMount.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtTest/QTest>

namespace {

// Scheduler time long enough for the chip's fades to finish; checks made sooner may still see a
// fade under way.
constexpr double settleSeconds = 0.3;

} // namespace

// A stack of two notes on a 1440 x 900 screen whose second member the test marks as peeked out
// the way the stack does: in its peek bookkeeping, then telling the note's views.
class PeekReturnChipTest : public StacksFixture
{
protected:
    NoteRecord pile = note(QStringLiteral("pile"), {100, 100, 300, 400});
    NoteRecord peeked = note(QStringLiteral("peeked"), {500, 500, 300, 300});

    void SetUp() override
    {
        StacksFixture::SetUp();
        // The tests look at states halfway through a fade, so motion must not be reduced.
        AccessibilitySettings::setReduceMotion(false);
        seedNotes({pile, peeked});
        startStacks();
        // The chip is attached to a real note window, so both windows must be up before the stack
        // is registered and a peek begins.
        for (const QUuid &id : {pile.id, peeked.id})
            ASSERT_TRUE(desktop->window(id) && waitUntilExposed(*desktop->windowWidget(id)));
        stack = registeredStack({pile.id, peeked.id});
    }

    NoteWindow &peekedWindow() { return *desktop->window(peeked.id); }

    // Looks the mount up among the note window's children on each call, so it needs the peeked
    // note's window to be open.
    PeekReturnChipCoordinator &chip()
    {
        return asWidget(&peekedWindow())->findChild<PeekReturnChipMount *>()->coordinator();
    }

    void peekOut(PeekSide side)
    {
        // Appends without looking for an earlier entry, so a test that peeks out repeatedly
        // removes the id first. The revision bump comes last, because the views read the
        // bookkeeping when it arrives.
        stack->peekedOutIDs.append(peeked.id);
        stack->peek.peekedOutSide = side;
        desktop->bumpStateRevision({peeked.id});
    }

    void returnIntoPile()
    {
        stack->peekedOutIDs.removeAll(peeked.id);
        desktop->bumpStateRevision({peeked.id});
    }

    // The panel may not exist yet, as for a collapsed stack's member, hence the null check. This
    // is the panel's actual visibility, which outlasts chip().isVisible() during a fade-out.
    bool chipOnScreen() { return chip().panel() && chip().panel()->isVisible(); }

    Point chipCentre()
    {
        const Rect frame = chip().panelFrame();
        return {frame.midX(), frame.midY()};
    }

    NoteStack *stack = nullptr;
};

TEST_F(PeekReturnChipTest, TheChipStandsAboveTheInnerEdgeOrBesideTheTopWithoutRoomAbove)
{
    struct Case
    {
        const char *name;
        double noteTop;
        PeekSide side;
        double centreX; // from the note's frame
        double centreY;
    };
    // The visible frame's top is 900; the disc keeps 2 points clear of it.
    const Case cases[] = {
        {"peeked right, 100 points below the top", 800, PeekSide::Right, 0 + 20.5, 800 + 20.5},
        {"peeked right, no room above", 880, PeekSide::Right, 0 - 21.5, 880 - 14.5},
        {"peeked left, 100 points below the top", 800, PeekSide::Left, 300 - 20.5, 800 + 20.5},
        {"peeked left, no room above", 880, PeekSide::Left, 300 + 21.5, 880 - 14.5},
        {"top edge of the disc exactly 2 points under the top", 900 - 37, PeekSide::Right, 20.5,
         900 - 37 + 20.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Rect frame(500, c.noteTop - 300, 300, 300);
        placeWindow(peeked.id, frame);
        ASSERT_EQ(noteWindowFrame(peekedWindow()), frame);
        // Clears the old entry without a revision bump, so the views see only the new peek and no
        // fade-out starts between cases.
        stack->peekedOutIDs.removeAll(peeked.id);
        peekOut(c.side);
        scheduler.advanceSeconds(settleSeconds);

        EXPECT_EQ(chipCentre(), (Point{frame.minX() + c.centreX, c.centreY}));
        EXPECT_EQ(chip().panelFrame().size, (Size{60, 60}));
        EXPECT_TRUE(chipOnScreen());
        EXPECT_EQ(chip().panel()->attachedWindow(), asWidget(&peekedWindow()));
        const StackPeekActionChipView *view = chip().returnChip();
        EXPECT_EQ(view->kind(), StackPeekActionChipView::Kind::ReturnToStack);
        EXPECT_EQ(view->chipDiameter(), 29);
        EXPECT_TRUE(view->prominentShadow());
        // The arrow points back to the pile: a note peeked out to the right has it on its left.
        EXPECT_EQ(view->symbolName(),
                  c.side == PeekSide::Right ? u"chevron.left" : u"chevron.right");
        EXPECT_EQ(chip().panelAlpha(), 1);
    }
}

TEST_F(PeekReturnChipTest, TheChipFollowsTheNoteWindowsMovesResizesAndVisibility)
{
    placeWindow(peeked.id, {500, 500, 300, 300});
    peekOut(PeekSide::Right);
    scheduler.advanceSeconds(settleSeconds);
    ASSERT_TRUE(chipOnScreen());

    placeWindow(peeked.id, {640, 420, 300, 300});
    EXPECT_EQ(chipCentre(), (Point{640 + 20.5, 720 + 20.5}));
    const QRect placed = chip().panel()->geometry();
    // The panel's geometry is in whole pixels, so its centre can differ from 660.5 by a fraction.
    EXPECT_NEAR(placed.center().x(), 640 + 20.5, 1);
    // The note's top is now 870, and a disc above it would reach 905, past the limit of 898.
    placeWindow(peeked.id, {640, 420, 300, 450});
    EXPECT_EQ(chipCentre(), (Point{640 - 21.5, 870 - 14.5})) << "grown up to the top: beside";

    asWidget(&peekedWindow())->hide();
    EXPECT_FALSE(chipOnScreen()) << "a child window of ours does not hide with its note";
    asWidget(&peekedWindow())->show();
    EXPECT_TRUE(chipOnScreen());
}

TEST_F(PeekReturnChipTest, AReturnedNoteLosesItsChipAfterTheFadeAndAQuickPeekKeepsIt)
{
    peekOut(PeekSide::Right);
    scheduler.advanceSeconds(settleSeconds);
    ASSERT_TRUE(chip().isVisible());
    ASSERT_TRUE(controller().memberPeeks().peekChipDirectionSinks.contains(peeked.id));

    returnIntoPile();
    // The logical state and the direction sink go at once, before the panel has faded.
    EXPECT_FALSE(chip().isVisible());
    EXPECT_FALSE(controller().memberPeeks().peekChipDirectionSinks.contains(peeked.id));
    scheduler.advanceSeconds(PeekReturnChipCoordinator::fadeOutSeconds / 2);
    EXPECT_TRUE(chipOnScreen()) << "fading out";
    // Peeking again halfway through must cancel the pending removal; otherwise the old fade's end
    // would take the panel away from the new peek.
    peekOut(PeekSide::Right);
    scheduler.advanceSeconds(settleSeconds);
    EXPECT_TRUE(chipOnScreen()) << "shown again within the fade: the panel stays";
    EXPECT_EQ(chip().panel()->attachedWindow(), asWidget(&peekedWindow()));
    EXPECT_EQ(chip().panelAlpha(), 1);

    returnIntoPile();
    scheduler.advanceSeconds(settleSeconds);
    EXPECT_FALSE(chipOnScreen());
    // The panel is kept but let go from its note window, and its alpha is back at 1 so a later
    // peek does not start from a faded one.
    EXPECT_EQ(chip().panel()->attachedWindow(), nullptr);
    EXPECT_EQ(chip().panelAlpha(), 1) << "kept for the next peek";
    EXPECT_FALSE(chip().monitorsInteraction());
}

TEST_F(PeekReturnChipTest, TheChipTakesItsNotesTransparencyAndHidesWhenItIsGone)
{
    peekOut(PeekSide::Right);
    scheduler.advanceSeconds(settleSeconds);
    ASSERT_EQ(chip().panelAlpha(), 1);

    setNoteWindowAlpha(peekedWindow(), 0.4);
    EXPECT_NEAR(chip().panelAlpha(), 0.4, 1e-9) << "at once";
    QTest::mouseClick(asWidget(&peekedWindow()), Qt::LeftButton, {}, QPoint(150, 150));
    scheduler.advanceSeconds(settleSeconds);
    EXPECT_NEAR(chip().panelAlpha(), 0.4, 1e-9) << "a click does not raise it above the note";

    // Above zero, yet low enough that the panel is taken off the screen instead of being drawn at
    // that alpha.
    setNoteWindowAlpha(peekedWindow(), 0.005);
    EXPECT_FALSE(chipOnScreen()) << "no compositor would show it whole; none would let clicks by";
    setNoteWindowAlpha(peekedWindow(), 1);
    EXPECT_TRUE(chipOnScreen());
}

TEST_F(PeekReturnChipTest, TwoSideChangesDuringTheFadeOutTurnTheChipOnceToTheLast)
{
    placeWindow(peeked.id, {500, 500, 300, 300});
    peekOut(PeekSide::Right);
    scheduler.advanceSeconds(settleSeconds);
    ASSERT_TRUE(controller().memberPeeks().peekChipDirectionSinks.contains(peeked.id));
    // Calling the sink directly reports a side change to the chip alone; the stack's own
    // peekedOutSide stays as it was.
    const auto sideChange = controller().memberPeeks().peekChipDirectionSinks.value(peeked.id);

    sideChange(PeekSide::Left);
    EXPECT_EQ(chip().pendingDirection(), PeekSide::Left);
    scheduler.advanceSeconds(PeekReturnChipCoordinator::sideFadeOutSeconds / 2);
    // Each request replaces the pending side, so only the last one counts when the fade ends. The
    // whole fade time advanced next passes that end whether or not these calls restart it.
    sideChange(PeekSide::Right);
    sideChange(PeekSide::Left);
    EXPECT_EQ(chip().peekedOutSide(), PeekSide::Right) << "nothing turns before the fade ends";
    scheduler.advanceSeconds(PeekReturnChipCoordinator::sideFadeOutSeconds);
    EXPECT_EQ(chip().peekedOutSide(), PeekSide::Left);
    EXPECT_FALSE(chip().pendingDirection());
    EXPECT_EQ(chip().returnChip()->symbolName(), u"chevron.right");
    EXPECT_EQ(chipCentre(), (Point{800 - 20.5, 800 + 20.5}));
    scheduler.advanceSeconds(settleSeconds);
    EXPECT_EQ(chip().panelAlpha(), 1);
    EXPECT_TRUE(chipOnScreen());

    // Hidden before a side fade ends, the chip still takes the side.
    sideChange(PeekSide::Right);
    // Returning the note cuts the side fade short, so the pending side is applied at once and not
    // lost with the timer.
    returnIntoPile();
    EXPECT_EQ(chip().peekedOutSide(), PeekSide::Right);
    EXPECT_FALSE(chip().pendingDirection());
}

TEST_F(PeekReturnChipTest, AMemberOfACollapsedStackShowsNoChip)
{
    // Set before the peek, since the revision bump is what makes the chip look at the stack. The
    // panel is then not even created, and the member reports no side although its id is in
    // peekedOutIDs.
    stack->isCollapsed = true;
    peekOut(PeekSide::Right);
    scheduler.advanceSeconds(settleSeconds);
    EXPECT_FALSE(chip().isVisible());
    EXPECT_EQ(chip().panel(), nullptr);
    EXPECT_EQ(controller().memberPeeks().peekedOutSide(peeked.id), std::nullopt);
    EXPECT_EQ(controller().memberPeeks().peekedOutSide(pile.id), std::nullopt) << "not peeked out";
}
