/*
 * Checks how the peek picks the note to act on and how it brings hidden bubbles, saved stacks and
 * arranged notes back into play. The choice falls through a chain of remembered targets, and one
 * that no longer holds is dropped on the way, so later answers depend on earlier calls. The tables
 * of steps and cases therefore either build on each other or set their state afresh in each round.
 * The last test uses the arrange fixture instead, since it needs notes that were really flown into
 * a row.
 */
#include "../ArrangeFixture.h"
#include "../NoteBubbleFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/Date.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/SpringController.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/window/NoteWindow.h"

#include <functional>

// What the peek acts on and puts back, on the pile of a, b and c and the loose note beside it.
class PeekTargetsTest : public NoteBubbleFixture
{
protected:
    void SetUp() override
    {
        NoteBubbleFixture::SetUp();
        startBubbles();
        // Reduce Motion is held off so that a bubble brought back starts clear and can be caught
        // before its fade ends.
        peek().reduceMotion = [] {
            return false;
        };
    }

    PeekController &peek() { return controller().peek(); }

    // The id of no note at all, used wherever a test needs one that has been deleted.
    const QUuid gone = QUuid::createUuid();
};

TEST_F(PeekTargetsTest, TheFirstTargetThatStillStandsIsPeeked)
{
    // Viewed after the launch showed the others.
    scheduler.advanceSeconds(1);
    desktop->recordLastViewed(loose.id);
    // Each fallback names a different note (`b` by the drag, `c` by the single peek, the loose one
    // by the last viewing), so the answer alone tells which was used.
    peek().lastStackDragPeekTarget = PeekController::StackDragPeekTarget{stack->id, b.id};
    peek().singleNoteID = c.id;
    const struct
    {
        const char *what;
        std::function<void()> change;
        std::optional<QUuid> candidate;
        QUuid expected;
    } steps[] = {
        {"the candidate", {}, a.id, a.id},
        {"a deleted candidate: the dragged stack's note", {}, gone, b.id},
        {"the dragged stack gone: the single peeked note",
         [&] {
             peek().lastStackDragPeekTarget =
                 PeekController::StackDragPeekTarget{QUuid::createUuid(), b.id};
         },
         gone, c.id},
        {"that note deleted: the note viewed last", [&] { peek().singleNoteID = gone; },
         std::nullopt, loose.id},
    };
    // The steps add up: a change made in one stays for the next, so each takes away one more
    // fallback and the order of the table matters.
    for (const auto &step : steps) {
        if (step.change)
            step.change();
        EXPECT_EQ(peek().resolvePeekTarget(step.candidate), step.expected) << step.what;
    }
    // The second step onwards pointed the target at a stack that does not exist, and resolving
    // cleared it in passing.
    EXPECT_FALSE(peek().lastStackDragPeekTarget);
}

TEST_F(PeekTargetsTest, AStaleStackDragTargetIsForgotten)
{
    const QUuid savedStackID = QUuid::createUuid();
    using Target = PeekController::StackDragPeekTarget;
    // A target holds if its own live stack has the note, or if the note is in no live stack and
    // the saved stack lists it with others. A note now in another live stack fails even though the
    // saved entry lists it.
    const struct
    {
        const char *what;
        Target target;
        QList<QUuid> savedMembers;
        std::optional<QUuid> expected;
    } cases[] = {
        {"its live stack holds the note", {stack->id, b.id}, {}, b.id},
        {"another stack holds it", {savedStackID, b.id}, {b.id, loose.id}, std::nullopt},
        {"dragged out into no stack, saved with two others",
         {savedStackID, loose.id},
         {a.id, loose.id, gone},
         loose.id},
        {"saved alone", {savedStackID, loose.id}, {loose.id}, std::nullopt},
        {"saved without it", {savedStackID, loose.id}, {a.id, b.id}, std::nullopt},
        {"the note deleted", {stack->id, gone}, {}, std::nullopt},
    };
    for (const auto &check : cases) {
        StackPersistenceFile::Entry saved = savedEntry(check.savedMembers);
        // The saved entry takes the id that the targets name, or the lookup would fail for that
        // reason and not for the one under test.
        saved.id = savedStackID;
        controller().savedStacks.setEntries({saved});
        peek().lastStackDragPeekTarget = check.target;

        EXPECT_EQ(peek().resolveStackDragPeekTarget(), check.expected) << check.what;
        // The answer and the memory go together: a target that gives no note is also forgotten, so
        // it is not tried again.
        EXPECT_EQ(peek().lastStackDragPeekTarget.has_value(), check.expected.has_value())
            << check.what;
    }
}

TEST_F(PeekTargetsTest, ABubbleTouchedTwiceInARowIsTheSameAsLast)
{
    // Each call compares with the one before and then replaces it. Loose, loose, stack, loose
    // gives no, yes, no, no: the last is not a repeat because the stack came between.
    EXPECT_FALSE(peek().recordBubbleInteraction(BubblePeekTarget::note(loose.id), loose.id));
    EXPECT_TRUE(peek().recordBubbleInteraction(BubblePeekTarget::note(loose.id), loose.id));
    EXPECT_FALSE(peek().recordBubbleInteraction(BubblePeekTarget::stack(stack->id), a.id));
    // Every kind makes its note the single peeked note, and the one viewed last.
    EXPECT_EQ(peek().singleNoteID, a.id);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, a.id);
    EXPECT_FALSE(peek().recordBubbleInteraction(BubblePeekTarget::note(loose.id), loose.id));
    EXPECT_EQ(peek().lastBubbleInteractionNoteID, loose.id);
}

TEST_F(PeekTargetsTest, TheLastBubbleActionRepeatsOnlyForItsNoteAndAStandingBubble)
{
    orderWindowOut(loose.id);
    const QPointer<StackBubblePanel> panel = bubbleFor(loose.id, {400, 120});
    peek().recordBubbleInteraction(BubblePeekTarget::note(loose.id), loose.id);
    // The last action was on the loose note, so asking for `a` must neither match nor use up its
    // bubble.
    EXPECT_FALSE(peek().reopenLastBubbleTarget(a.id));
    EXPECT_TRUE(controller().bubbles.noteBubblePanels.contains(loose.id));

    // The expanded pile has no bubble to toggle.
    peek().recordBubbleInteraction(BubblePeekTarget::stack(stack->id), a.id);
    EXPECT_FALSE(peek().reopenLastBubbleTarget(a.id));
    EXPECT_FALSE(stack->isCollapsed);

    // Recorded again because the stack's interaction had replaced it, and just the latest one can
    // be repeated.
    peek().recordBubbleInteraction(BubblePeekTarget::note(loose.id), loose.id);
    EXPECT_TRUE(peek().reopenLastBubbleTarget(loose.id));
    ASSERT_TRUE(waitUntilExposed(windowOf(loose)));
    EXPECT_TRUE(controller().stackBubbles().isNoteWindowShowing(loose.id));
}

TEST_F(PeekTargetsTest, OnlyAClosedNoteOfASavedStackReopensItsStack)
{
    // Each call replaces the whole saved list, so an entry from an earlier check can't answer for
    // a later one.
    const auto opens = [this](const QUuid &noteID, const QList<QUuid> &savedMembers) {
        controller().savedStacks.setEntries({savedEntry(savedMembers)});
        return peek().openSavedStackForNote(noteID, true);
    };
    EXPECT_FALSE(opens(loose.id, {loose.id, gone})) << "its window shows";
    EXPECT_FALSE(opens(a.id, {a.id, loose.id})) << "it is stacked";
    // From here on the window is out of view and the note unstacked, so the next refusals can come
    // from the saved entry alone.
    orderWindowOut(loose.id);
    EXPECT_FALSE(opens(loose.id, {a.id, b.id})) << "no saved stack lists it";
    EXPECT_FALSE(opens(loose.id, {loose.id})) << "it is its saved stack's only member";
    // The deleted note still counts as a second listed member, which is enough to open the stack
    // where the entry with one member was refused.
    EXPECT_TRUE(opens(loose.id, {loose.id, gone}));
    EXPECT_TRUE(isWindowVisible(loose.id));
}

TEST_F(PeekTargetsTest, HiddenBubblesFadeBackInAndAFoldedSpringShowsOnlyItsPins)
{
    const QPointer<StackBubblePanel> hidden = bubbleFor(loose.id, {400, 120});
    const QPointer<StackBubblePanel> docked = bubbleFor(c.id, {500, 120});
    const QPointer<StackBubblePanel> shown = bubbleFor(b.id, {600, 120});
    shown->orderFront();
    // The three bubbles differ on purpose: the loose note's is hidden by the user and pinned
    // below, the one for `c` is neither in view nor pinned, and the one for `b` is in view
    // already.
    desktop->room<LaunchVisibility>().userHiddenBubbleNoteIDs.insert(loose.id);
    SpringController &spring = controller().springState();
    spring.isCollapsed = true;
    spring.pinnedMembers = {SpringMemberRef::note(loose.id)};
    spring.snoozedUntil = Date(launchTime + 600);

    peek().reshowNoteBubbles();
    // The user's hides are let go even while the snooze keeps the bubbles from showing, so the
    // next call has no hide left to lift.
    EXPECT_TRUE(desktop->room<LaunchVisibility>().userHiddenBubbleNoteIDs.isEmpty());
    EXPECT_FALSE(hidden->isVisible()) << "a snoozed Spring shows none";

    spring.snoozedUntil.reset();
    peek().reshowNoteBubbles();
    ASSERT_TRUE(hidden->isVisible());
    // Visible but still clear: the panel is ordered in first and then faded up, so the flag alone
    // does not mean that it can be seen.
    EXPECT_DOUBLE_EQ(hidden->alpha(), 0);
    EXPECT_FALSE(docked->isVisible());
    scheduler.advanceSeconds(PeekFade::in().seconds + 0.05);
    EXPECT_DOUBLE_EQ(hidden->alpha(), 1);
    EXPECT_DOUBLE_EQ(shown->alpha(), 1);

    // Once the Spring is unfolded the pins no longer matter, and the bubble that was held back
    // comes into view too.
    spring.isCollapsed = false;
    peek().reshowNoteBubbles();
    EXPECT_TRUE(docked->isVisible());
}

// The notes the arrangement of visible notes put in a row, as the all-notes peek finds them.
class PeekArrangedGroupTest : public ArrangeFixture
{};

TEST_F(PeekArrangedGroupTest, TheGroupHoldsWithinTwoPointsOfWhereItWasPut)
{
    const NoteRecord left = note(QStringLiteral("left"), {100, 100, 300, 300});
    const NoteRecord right = note(QStringLiteral("right"), {500, 100, 300, 300});
    start({left, right});
    PeekController &peek = controller().peek();
    EXPECT_FALSE(peek.isArrangedPeekGroupIntact()) << "nothing arranged yet";

    controller().arrangeCommands().arrangeVisibleNotes();
    landAll();
    const QHash<QUuid, Rect> arranged = flownTargets();
    ASSERT_EQ(arranged.size(), 2);
    // The group keeps the frames the notes were sent to, and later checks compare the windows with
    // those and not with where they started.
    EXPECT_EQ(peek.arrangedPeekGroup, arranged);
    EXPECT_TRUE(peek.isArrangedPeekGroupIntact());

    const Rect put = arranged.value(left.id);
    // Each row starts from the arranged frame. An offset of 2 in x, y, width or height still
    // passes, even in all four at once, while 3 in a single one fails.
    const struct
    {
        Rect moved;
        bool intact;
    } cases[] = {
        {Rect(put.x() + 2, put.y(), put.width(), put.height()), true},
        {Rect(put.x() - 2, put.y() + 2, put.width() + 2, put.height() - 2), true},
        {Rect(put.x() + 3, put.y(), put.width(), put.height()), false},
        {Rect(put.x(), put.y() - 3, put.width(), put.height()), false},
        {Rect(put.x(), put.y(), put.width() + 3, put.height()), false},
        {Rect(put.x(), put.y(), put.width(), put.height() - 3), false},
    };
    for (const auto &check : cases) {
        placeWindow(left.id, check.moved);
        EXPECT_EQ(peek.isArrangedPeekGroupIntact(), check.intact)
            << check.moved.x() << ", " << check.moved.y() << ", " << check.moved.width() << ", "
            << check.moved.height();
    }

    // Put back in place first, so that being stacked is the one thing left that can break the
    // group.
    placeWindow(left.id, put);
    registeredStack({left.id, right.id});
    EXPECT_FALSE(peek.isArrangedPeekGroupIntact()) << "stacked since";
}
