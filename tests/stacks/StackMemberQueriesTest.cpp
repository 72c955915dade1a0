/*
 * Stands four note windows at chosen heights, registers them as a stack and checks whether
 * adoptWindowFramesAsPile finds a regular pile, and what it then leaves in the layout, the forced
 * titles, the badge strips and the hover trackers. The rule for a regular pile is tested through
 * windows and also directly on frames. The last tests check that forcing a title twice publishes
 * once, that window numbers keep the registry's order, and which side is assumed when there is no
 * pile to measure.
 */
#include "StacksFixture.h"
#include "model/stacks/RestoredPileGeometry.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

// What the stack feature asks about members, and taking a stack over from its windows' frames,
// on the real controller and window manager.
class StackMemberQueriesTest : public StacksFixture
{
protected:
    // Each top is 17 points above the one before: 100, 117, 134, 151. Windows left where they are
    // seeded therefore form a regular pile.
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 117, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {100, 134, 300, 400});
    NoteRecord d = note(QStringLiteral("d"), {100, 151, 300, 400});

    void SetUp() override
    {
        StacksFixture::SetUp();
        // Set before seeding, so that the seeded note is pinned and has a badge to show.
        d.isPinned = true;
        seedNotes({a, b, c, d});
        startStacks();
        // Clears the forced titles after the start, so a title found forced later was forced by
        // the test's own calls.
        desktop->room<NoteChromeStates>().setForceTitleVisibleNoteIDs({});
    }

    // Moves the window alone and leaves the layout as it is, so a matching layout afterwards has
    // to come from the adoption.
    void place(const NoteRecord &record, const Rect &frame)
    {
        desktop->window(record.id)->setFrame(frame);
    }
};

struct PileRises
{
    // Also used as the name of the generated test, so it may hold only letters, digits and
    // underscores.
    const char *name;
    // Each rise is measured from the member before it, not from the bottom of the pile.
    double second;
    double third;
    double fourth;
    bool regular;
};

class StackAdoptPileTest : public StackMemberQueriesTest,
                           public ::testing::WithParamInterface<PileRises>
{
};

TEST_P(StackAdoptPileTest, TheWindowsFramesBecomeTheLayoutAndTellWhetherTheyFormAPile)
{
    const PileRises &r = GetParam();
    place(b, {100, 100 + r.second, 300, 400});
    place(c, {100, 100 + r.second + r.third, 300, 400});
    // The tops are running sums: rises of 17, 17 and 19 give 117, 134 and 153. This window also
    // stands one point to the right, which does not stop the first row from counting as regular.
    place(d, {101, 100 + r.second + r.third + r.fourth, 300, 400});
    NoteStack *stack = registeredStack({a.id, b.id, c.id, d.id});
    EXPECT_EQ(controller().stackLifecycle().adoptWindowFramesAsPile(*stack, false), r.regular);
    // Checked for the irregular rows as well: the layout takes over the windows' frames as they
    // stand, whatever the verdict.
    for (const NoteRecord *record : {&a, &b, &c, &d})
        EXPECT_EQ(controller().layout().value(record->id), desktop->window(record->id)->frame());
}

// The last rise of 19 is 2 off the first rise of 17 and passes, while 20 is 3 off and fails. Three
// rises of 16 agree with each other but stay below the least step of 16.5.
INSTANTIATE_TEST_SUITE_P(
    Rises, StackAdoptPileTest,
    ::testing::Values(PileRises{"EvenWithinTolerance", 17, 17, 19, true},
                      PileRises{"OneRiseTooFarOut", 17, 17, 20, false},
                      PileRises{"RisesBelowTheLeastStep", 16, 16, 16, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Windows stand on whole points; the rule itself takes fractions.
TEST(StackAdoptPileRule, RisesMatchTheFirstWithinTwoPointsAndReachSixteenAndAHalf)
{
    const auto pile = [](QList<double> rises) {
        QList<Rect> frames{Rect(100, 100, 300, 400)};
        for (double rise : rises)
            frames.append(frames.last().offsetBy(0, rise));
        return RestoredPileGeometry::isRegularPile(frames);
    };
    // 18.9 is 1.9 away from the first rise and passes; 19.1 is 2.1 away and fails.
    EXPECT_TRUE(pile({17, 17, 18.9}));
    EXPECT_FALSE(pile({17, 17, 19.1}));
    // A single rise has nothing to differ from, so only the least step can turn it down.
    EXPECT_FALSE(pile({16.4}));
}

TEST_F(StackMemberQueriesTest, AdoptingForcesTuckedTitlesBadgesThePeekedAndTracksHover)
{
    NoteStack *stack = registeredStack({a.id, b.id, c.id, d.id});
    stack->peekedOutIDs = {d.id};
    QHash<QUuid, Rect> layout = controller().layout();
    // Gives the peeked member a layout entry first, so that its absence afterwards shows that
    // adopting removed it.
    layout.insert(d.id, d.frame);
    controller().setLayout(layout);

    // The verdict rests on the three tucked members, at 100, 117 and 134.
    EXPECT_TRUE(controller().stackLifecycle().adoptWindowFramesAsPile(*stack, false));
    EXPECT_FALSE(controller().layout().contains(d.id));
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(record->id));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(d.id));
    // The pinned note shows its badges while its title is hidden.
    EXPECT_TRUE(stack->peek.peekBadgeOverlays.contains(d.id));
    // Three trackers for a stack of four with one member peeked out.
    EXPECT_EQ(stack->hover.hoverTrackers.size(), 3);
}

TEST_F(StackMemberQueriesTest, AdoptingWithOneOpenMemberWindowChangesNothing)
{
    // The second id has no window, which leaves one frame, too few for a pile. Unlike an irregular
    // pile, this writes nothing to the layout.
    NoteStack *stack = registeredStack({a.id, QUuid::createUuid()});
    EXPECT_FALSE(controller().stackLifecycle().adoptWindowFramesAsPile(*stack, false));
    EXPECT_FALSE(controller().layout().contains(a.id));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(a.id));
}

TEST_F(StackMemberQueriesTest, ForcingATitleAlreadyForcedPublishesNothing)
{
    QSignalSpy changed(desktop->room<NoteChromeStates>().chromeState(a.id),
                       &NoteChromeState::changed);
    controller().memberChrome().forceTitlesVisible({a.id});
    EXPECT_EQ(changed.size(), 1);
    // The call mixes a title already forced with a new one: b becomes forced while a's count stays
    // at 1.
    controller().memberChrome().forceTitlesVisible({a.id, b.id});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(b.id));
}

TEST_F(StackMemberQueriesTest, WindowNumbersFollowTheRegistryAndTheRightSideIsTheFallback)
{
    QList<quint64> expected;
    // Built in the registry's order and compared as a list, so the order of the numbers matters as
    // well as their values.
    for (const QUuid &noteID : desktop->noteWindowIDs())
        expected.append(windowNumber(noteID));
    EXPECT_EQ(controller().stackZOrder().noteWindowNumbers(), expected);
    // Makes sure the comparison above was not between two empty lists.
    EXPECT_EQ(expected.size(), 4);

    // In no stack; a member without a window.
    EXPECT_TRUE(controller().pileGeometry().memberSitsRightOfPile(a.id));
    const QUuid closed = QUuid::createUuid();
    registeredStack({b.id, closed});
    EXPECT_TRUE(controller().pileGeometry().memberSitsRightOfPile(closed));
}
