/*
 * Drags a stack over a loose note or a second stack and checks which of them is picked as its
 * target. scanAt places the dragged pile and scans; the outcome is read from the state behind
 * absorb() and from the glow panel, which must agree: without a candidate there is no glow. That
 * state carries over between scans, so the order of scans in a test matters, and the same frame
 * can give another answer after another history. Glow strength changes through animations, which a
 * test lands before it reads opacities.
 */
#include "AbsorbFixture.h"
#include "model/preferences/AppPreferences.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/PileGeometry.h"
#include "store/NoteStore.h"

using Strength = StackGlowPanel::Strength;

// What a dragged stack would be absorbed into if let go now: candidates, arming, capacity and
// the glow around the target.
class StackAbsorbTest : public AbsorbFixture
{
protected:
    // Stroke first, shadow second, the same order as in the expected literals such as {0.5, 0.3}.
    static Strength strengthOf(const StackGlowPanel &panel)
    {
        return {panel.strokeOpacity(), panel.shadowOpacity()};
    }
    // insetBy with a negative amount moves the edges outward, so the result is the target's frame
    // plus glowMargin on each side.
    static Rect grown(const Rect &frame)
    {
        return frame.insetBy(-StackGlowPanel::glowMargin, -StackGlowPanel::glowMargin);
    }
};

// The shares come from a sideways shift out of a width of 1000: 700 leaves 300/1000 = 0.3. Winning
// and keeping have separate limits: 0.22 wins a new candidate and 0.18 does not, yet 0.18 holds
// one already won and 0.15 loses it. Small moves between the two limits therefore don't toggle the
// target.
TEST_F(StackAbsorbTest, ACandidateIsKeptDownToALowerOverlapThanANewOneNeeds)
{
    scanAt(shifted(loose, 700));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id) << "0.3";
    EXPECT_FALSE(absorb().absorbArmed);
    // A QPointer turns null when its panel is destroyed, which is how the end of the fade is seen
    // further down.
    const QPointer<StackGlowPanel> panel = glow();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->frame(), grown(loose.frame));
    ASSERT_FALSE(stacking.restacks.isEmpty());
    EXPECT_EQ(stacking.restacks.last().anchor, desktop->windowWidget(loose.id)->windowHandle());
    landAnimations(*panel);
    EXPECT_EQ(strengthOf(*panel), (Strength{0.5, 0.3})) << "faint while not armed";

    scanAt(shifted(loose, 820));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id) << "0.18 keeps it";
    EXPECT_EQ(glow(), panel);

    scanAt(shifted(loose, 850));
    EXPECT_EQ(absorb().absorbCandidateID, std::nullopt) << "0.15 lets it go";
    // The owner lets go of the panel at once, while the panel itself lives on until its fade has
    // landed.
    EXPECT_EQ(glow(), nullptr);
    landAnimations(*panel);
    EXPECT_TRUE(isDeleted(panel)) << "the glow faded out";

    scanAt(shifted(loose, 820));
    EXPECT_EQ(absorb().absorbCandidateID, std::nullopt) << "a new candidate at 0.18 is ignored";
    scanAt(shifted(loose, 780));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id) << "0.22 is enough";
}

TEST_F(StackAbsorbTest, ArmingNeedsMoreOverlapThanStayingArmedAndTheCentreInside)
{
    scanAt(shifted(loose, 400, 120));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id);
    EXPECT_FALSE(absorb().absorbArmed) << "0.36 does not arm";

    scanAt(shifted(loose, 400, 100));
    EXPECT_TRUE(absorb().absorbArmed) << "0.4 arms";
    landAnimations(*glow());
    EXPECT_EQ(strengthOf(*glow()), (Strength{0.98, 0.7})) << "strong once armed";

    scanAt(shifted(loose, 400, 120));
    EXPECT_TRUE(absorb().absorbArmed) << "0.36 stays armed";
    scanAt(shifted(loose, 450, 120));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id);
    EXPECT_FALSE(absorb().absorbArmed) << "0.33 disarms";
    landAnimations(*glow());
    EXPECT_EQ(strengthOf(*glow()), (Strength{0.5, 0.3}));
    scanAt(shifted(loose, 400, 120));
    EXPECT_FALSE(absorb().absorbArmed) << "0.36 does not arm again";

    // Overlapping 0.4 with neither centre inside the other frame.
    scanAt(shifted(loose, 600));
    // Shifted by 600, the dragged centre lies at 1100 of a target 1000 wide, and the target's own
    // centre at 500 lies before the dragged frame begins. The share of 0.4 is enough, so it is the
    // centre rule that prevents arming.
    EXPECT_EQ(absorb().absorbCandidateID, loose.id);
    EXPECT_FALSE(absorb().absorbArmed);
}

TEST_F(StackAbsorbTest, AnotherStackIsReachedOnlyThroughItsFrontMember)
{
    NoteStack *other = otherStack();
    scanAt(shifted(front, 0));
    EXPECT_EQ(absorb().absorbCandidateID, front.id);
    EXPECT_TRUE(absorb().absorbArmed);
    ASSERT_TRUE(glow());
    // One member names the candidate, but the glow goes round the frame of the whole pile.
    EXPECT_EQ(glow()->frame(), grown(*controller().pileGeometry().pileFrame(*other)));

    // With the front peeked out, the pile is named by the member now at its front.
    other->peekedOutIDs = {front.id};
    scanAt(shifted(front, 0));
    EXPECT_EQ(absorb().absorbCandidateID, back.id);
    other->peekedOutIDs = {back.id};
    scanAt(shifted(front, 0));
    EXPECT_EQ(absorb().absorbCandidateID, front.id) << "the peeked-out back never stands alone";
}

TEST_F(StackAbsorbTest, TheLargestOverlapThatShowsWins)
{
    otherStack();
    // A tall pile over both: all of the other stack, 5/6 of the loose note.
    const Rect tall(0, 150, 1000, 750);
    scanAt(tall);
    EXPECT_EQ(absorb().absorbCandidateID, front.id);

    // Another program's window over the shared part of the stack hides it.
    probe.topmostFirst.prepend({0xf0f0, StackedWindow::Kind::Foreign, front.frame});
    // The list runs from the top down, so prepending puts this window above both candidates.
    scanAt(tall);
    EXPECT_EQ(absorb().absorbCandidateID, loose.id);
    ASSERT_TRUE(glow());
    EXPECT_EQ(glow()->frame(), grown(loose.frame));
}

// Two steps call scanStackAbsorbTarget directly, because scanAt gives a fresh outcome however soon
// it follows the last one. After 0.05 s the move away to a.frame changes nothing yet; after 0.05 +
// 0.017 = 0.067 s the same frame clears the candidate.
TEST_F(StackAbsorbTest, TheFullScanRunsAtMostEvery66Milliseconds)
{
    scanAt(shifted(loose, 0));
    ASSERT_EQ(absorb().absorbCandidateID, loose.id);

    scheduler.advanceSeconds(0.05);
    controller().stackDrops().scanStackAbsorbTarget(*dragged, a.frame);
    EXPECT_EQ(absorb().absorbCandidateID, loose.id) << "the last outcome stands";
    scheduler.advanceSeconds(0.017);
    controller().stackDrops().scanStackAbsorbTarget(*dragged, a.frame);
    EXPECT_EQ(absorb().absorbCandidateID, std::nullopt);

    // A last scan at 0 asks for one at once.
    absorb().lastAbsorbScan = 0;
    controller().stackDrops().scanStackAbsorbTarget(*dragged, shifted(loose, 0));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id);
}

TEST_F(StackAbsorbTest, NothingIsTargetedWithStackingByDragTurnedOff)
{
    scanAt(shifted(loose, 0));
    ASSERT_TRUE(absorb().absorbArmed);
    AppPreferences preferences = store->preferences();
    preferences.stackNotesByDraggingEnabled = false;
    store->setPreferences(preferences);

    // The earlier scan left an armed candidate, so this one must clear old state and not merely
    // decline to set new state.
    scanAt(shifted(loose, 0));
    EXPECT_EQ(absorb().absorbCandidateID, std::nullopt);
    EXPECT_FALSE(absorb().absorbArmed);
    EXPECT_EQ(glow(), nullptr);
}

TEST_F(StackAbsorbTest, AGlowThatCannotBeOrderedTakesTheCandidateWithIt)
{
    // With the restack refused the glow cannot be placed, so even a full overlap leaves no target
    // behind.
    stacking.refuses = true;
    scanAt(shifted(loose, 0));
    EXPECT_EQ(absorb().absorbCandidateID, std::nullopt);
    EXPECT_FALSE(absorb().absorbArmed);
    EXPECT_EQ(glow(), nullptr);
}

// A join of two stacks counts the distinct notes of both: live members and the closed ones
// their saved entries list.
struct CapacityCase
{
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *name;
    // The live counts include two real notes of each stack, so they must be at least 2.
    int draggedLive;
    int targetLive;
    int draggedClosed;
    int targetClosed;
    // Closed notes both saved entries list.
    int sharedClosed;
    bool refused;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in messages instead of
// the raw bytes.
void PrintTo(const CapacityCase &capacity, std::ostream *out)
{
    *out << capacity.name;
}

class StackAbsorbCapacityTest : public StackAbsorbTest,
                                public ::testing::WithParamInterface<CapacityCase>
{
protected:
    // The entry lists the live members as well as the closed ones, so a live note occurs both in
    // the stack and in its entry and must still count once. The entry takes the stack's id so that
    // the two belong together.
    void saveEntry(const NoteStack &stack, const QList<QUuid> &closed)
    {
        StackPersistenceFile::Entry entry = savedEntry(stack.orderedNoteIDs + closed);
        entry.id = stack.id;
        controller().savedStacks.upsert(entry);
    }
};

TEST_P(StackAbsorbCapacityTest, RefusesAJoinPastThirtyNotes)
{
    const CapacityCase &c = GetParam();
    NoteStack *other = otherStack();
    // The back members stay real notes: the glow takes the back's colour.
    dragged->orderedNoteIDs = QList{a.id} + unopened(c.draggedLive - 2) + QList{b.id};
    other->orderedNoteIDs = QList{front.id} + unopened(c.targetLive - 2) + QList{back.id};
    // Made once and put into both entries, so both list the same ids; separate calls of unopened
    // give different ones.
    const QList<QUuid> shared = unopened(c.sharedClosed);
    saveEntry(*dragged, unopened(c.draggedClosed) + shared);
    saveEntry(*other, unopened(c.targetClosed) + shared);

    scanAt(shifted(front, 0));

    if (c.refused) {
        // A refusal is recorded apart from the candidate, so the full stack is still known
        // although nothing is targeted.
        EXPECT_EQ(absorb().absorbCapacityRefusalTargetID, front.id);
        EXPECT_EQ(absorb().absorbCandidateID, std::nullopt);
        EXPECT_FALSE(absorb().absorbArmed);
        EXPECT_EQ(glow(), nullptr) << "no glow over a full stack";
    } else {
        EXPECT_EQ(absorb().absorbCapacityRefusalTargetID, std::nullopt);
        EXPECT_EQ(absorb().absorbCandidateID, front.id);
        EXPECT_TRUE(absorb().absorbArmed);
        EXPECT_TRUE(glow());
    }
}

// The limit of 30 is inclusive: 15 + 15 = 30 is allowed, and one closed note on either side makes
// 31. In the last case 15 + 14 + 1 shared = 30 passes, whereas counting the shared note for each
// side would give 31.
INSTANTIATE_TEST_SUITE_P(
    Joins, StackAbsorbCapacityTest,
    ::testing::Values(CapacityCase{"TwentyAndTwenty", 20, 20, 0, 0, 0, true},
                      CapacityCase{"FifteenAndFifteen", 15, 15, 0, 0, 0, false},
                      CapacityCase{"TargetsClosedNoteIsTheThirtyFirst", 15, 15, 0, 1, 0, true},
                      CapacityCase{"DraggedClosedNoteIsTheThirtyFirst", 15, 15, 1, 0, 0, true},
                      CapacityCase{"AClosedNoteBothListCountsOnce", 15, 14, 0, 0, 1, false}),
    [](const ::testing::TestParamInfo<CapacityCase> &info) { return info.param.name; });

TEST_F(StackAbsorbTest, ALooseNoteCountsAsOneMore)
{
    // The dragged stack starts with two notes: 2 + 27 + the loose one = 30, which still fits. The
    // id appended below makes it 31.
    dragged->orderedNoteIDs.append(unopened(27));
    scanAt(shifted(loose, 0));
    EXPECT_EQ(absorb().absorbCandidateID, loose.id) << "30 with the note";

    dragged->orderedNoteIDs.append(QUuid::createUuid());
    scanAt(shifted(loose, 0));
    EXPECT_EQ(absorb().absorbCandidateID, std::nullopt);
    EXPECT_EQ(absorb().absorbCapacityRefusalTargetID, loose.id);
    EXPECT_EQ(glow(), nullptr);
}
