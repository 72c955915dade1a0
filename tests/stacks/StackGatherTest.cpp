/*
 * Checks how stacks are brought onto one display: a settled pile moves as one into a cascade slot,
 * a dragged-away peek takes a slot of its own, and a collapsed or animating stack stays put and
 * uses none. The tests open notes through startWithPiles, change the stack state by hand, then
 * call the gathering or applyStackPlacement and compare layout, peek frames and windows. Y grows
 * upwards, so the slots step right and down from the top left corner.
 */
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/displays/StackDisplays.h"
#include "windows/placement/DisplayRecovery.h"

namespace {

const ScreenInfo display{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("L")};
const Size noteSize{300, 400};

} // namespace

// Gathering onto one display: the loose notes take the first cascade slots, the stacks the
// ones after.
class StackGatherTest : public StacksFixture
{
protected:
    void SetUp() override
    {
        StacksFixture::SetUp();
        // Set after the base set-up and before startStacks, so that the stacks start on this one
        // display.
        screens = ScreenLayout{{display}, 0, Point(10, 10)};
    }

    // Three loose notes and `piles` piles of two, each note far from the cascade.
    QList<NoteStack *> startWithPiles(int piles)
    {
        QList<NoteRecord> notes;
        for (int i = 0; i < 3 + 2 * piles; ++i)
            notes.append(note(QStringLiteral("note %1").arg(i),
                              {800.0 + 10 * i, 100.0 + 10 * i, noteSize.width, noteSize.height}));
        seedNotes(notes);
        startStacks();
        // The launch opens the windows in batches.
        scheduler.advanceSeconds(1);
        for (const NoteRecord &record : std::as_const(notes))
            EXPECT_TRUE(hasWindow(record.id));
        QList<NoteStack *> stacks;
        for (int p = 0; p < piles; ++p) {
            // With three piles there are nine notes: 0 to 2 stay loose and pile p owns 3 + 2p and
            // 4 + 2p, so pile 2 holds notes 7 and 8.
            const NoteRecord &front = notes.at(3 + 2 * p);
            const NoteRecord &back = notes.at(4 + 2 * p);
            stacks.append(
                stackAt({{front.id, front.frame}, {back.id, front.frame.offsetBy(0, 20)}}));
        }
        return stacks;
    }
    Rect windowFrame(const QUuid &noteID) const
    {
        // A missing window yields an empty rect off the slots, so the comparison fails instead of
        // reading an empty optional.
        return desktop->noteWindowFrame(noteID).value_or(Rect(-1, -1, 0, 0));
    }
    static Rect slot(int index, Size size = noteSize)
    {
        // Slot 0 is (24, 875 - 24 - 400) = (24, 451); slot 3 lies 84 points further right and
        // down, at (108, 367). The lower bound of 24 keeps a tall frame from sinking below the
        // display's bottom margin.
        const double step = 28.0 * index;
        return {24 + step, std::max(875 - 24 - size.height - step, 24.0), size.width, size.height};
    }
};

TEST_F(StackGatherTest, StacksContinueTheCascadeAfterTheNotes)
{
    const QList<NoteStack *> stacks = startWithPiles(3);
    NoteStack *collapsed = stacks.at(0);
    controller().stackBubbles().collapseStack(*collapsed, false);
    const Rect collapsedFront = controller().layout().value(collapsed->orderedNoteIDs.first());

    // The last stack's back member was peeked out and dragged far away; it has a display home.
    NoteStack *withPeek = stacks.at(2);
    const QUuid dragged = withPeek->orderedNoteIDs.at(1);
    withPeek->peekedOutIDs = {dragged};
    withPeek->dragPoppedIDs = {dragged};
    withPeek->peekedOutFrames = {{dragged, Rect(3000, 3000, 300, 1000)}};
    QHash<QUuid, Rect> layout = controller().layout();
    // While peeked out, the member has its frame in peekedOutFrames and none in the layout.
    layout.remove(dragged);
    controller().setLayout(layout);
    controller().stackDisplays().displacedStackDisplayHomes.insert(withPeek->id, {});

    desktop->room<DisplayRecovery>().gatherNotes(display);
    EXPECT_EQ(controller().layout().value(collapsed->orderedNoteIDs.first()), collapsedFront)
        << "a collapsed stack keeps its place and no slot";
    // The loose notes hold slots 0 to 2 and the collapsed stack is passed over, so the second pile
    // comes at slot 3.
    NoteStack *gathered = stacks.at(1);
    EXPECT_EQ(windowFrame(gathered->orderedNoteIDs.at(0)), slot(3));
    EXPECT_EQ(windowFrame(gathered->orderedNoteIDs.at(1)), slot(3).offsetBy(0, 20))
        << "the pile moves as one";
    EXPECT_EQ(windowFrame(withPeek->orderedNoteIDs.at(0)), slot(4));
    // The peek's height of 1000 is cut to 787.5 while its width stays 300. Its y would be 875 - 24
    // - 787.5 - 140 = -76.5, so the slot's lower bound puts it at 24. The window itself takes
    // whole points, 788 high.
    const Rect peekSlot = slot(5, {300, 0.9 * 875});
    EXPECT_EQ(withPeek->peekedOutFrames.value(dragged), peekSlot)
        << "a dragged-away peek takes a slot of its own, at most 90% of the screen high";
    EXPECT_EQ(windowFrame(dragged).size.height, std::round(peekSlot.size.height));
    EXPECT_FALSE(controller().stackDisplays().displacedStackDisplayHomes.contains(withPeek->id));
    // The return value is the next free slot: 7 + 2 + 1 = 10.
    EXPECT_EQ(controller().stackDisplays().gatherStacksOntoScreen(display, 7), 10)
        << "two stacks, one peek";
}

TEST_F(StackGatherTest, APileTallerThanTheScreenPlacesItsAnchorInstead)
{
    NoteStack *stack = startWithPiles(1).first();
    const QUuid front = stack->orderedNoteIDs.at(0);
    const QUuid back = stack->orderedNoteIDs.at(1);
    // The back member's top edge stands 900 points above the front's.
    QHash<QUuid, Rect> layout = controller().layout();
    // The pile now spans 400 + 900 = 1300 points against 875 on the display. The front member goes
    // to the slot and the offset of 900 survives, even though the back lands above the screen.
    layout.insert(back, layout.value(front).offsetBy(0, 900));
    controller().setLayout(layout);
    EXPECT_EQ(controller().stackDisplays().gatherStacksOntoScreen(display, 0), 1);
    EXPECT_EQ(controller().layout().value(front), slot(0));
    EXPECT_EQ(controller().layout().value(back), slot(0).offsetBy(0, 900));
}

TEST_F(StackGatherTest, ABusyStackKeepsItsPlaceAndUsesNoSlot)
{
    NoteStack *stack = startWithPiles(1).first();
    const QHash<QUuid, Rect> before = controller().memberFrames(*stack);
    stack->inFlightAnimations = 1;
    // Getting the start slot back unchanged tells the caller that the next stack may use it.
    EXPECT_EQ(controller().stackDisplays().gatherStacksOntoScreen(display, 4), 4);
    EXPECT_EQ(controller().memberFrames(*stack), before);
}

TEST_F(StackGatherTest, APlacementSetsTheLayoutThePeeksAndTheWindows)
{
    NoteStack *stack = startWithPiles(1).first();
    const QUuid front = stack->orderedNoteIDs.at(0);
    const QUuid back = stack->orderedNoteIDs.at(1);
    const QUuid windowless = QUuid::createUuid();
    stack->orderedNoteIDs.append(windowless);
    stack->peekedOutIDs = {windowless};
    stack->peekedOutFrames = {{windowless, Rect(5, 5, 10, 10)}};
    stack->ordering.pendingMovedIDs = {front};
    // A far-off time, so that a placement overwriting it with a nearer one would show.
    stack->ordering.spaceDetachSuppressedUntil = 1e12;

    const Rect frontFrame{100, 100, 300, 400};
    controller().stackDisplays().applyStackPlacement(
        {{front, frontFrame}, {windowless, Rect(1, 2, 3, 4)}}, {}, *stack);
    EXPECT_EQ(controller().layout().value(front), frontFrame);
    EXPECT_EQ(windowFrame(front), frontFrame);
    EXPECT_EQ(controller().layout().value(windowless), Rect(1, 2, 3, 4))
        << "a member without a window still gets its frame";
    EXPECT_FALSE(controller().layout().contains(back)) << "absent members lose their frame";
    EXPECT_TRUE(stack->peekedOutFrames.isEmpty()) << "the peek frames are replaced whole";
    EXPECT_TRUE(stack->ordering.pendingMovedIDs.isEmpty());
    EXPECT_EQ(stack->ordering.spaceDetachSuppressedUntil, 1e12) << "never shortened";
}
