/*
 * Drives a stack's expand from a collapsed pile and checks where its notes land, how they fade in,
 * who gets the keyboard and what becomes of the bubble. The translation of a pile between displays
 * is tested first on bare rectangles, and the same numbers return later through the controller.
 * The stack tests start from collapsedPile, which opens the notes, stacks them and folds them by
 * hand, then call expandStack and read windows, layout and stored records. Time passes only as the
 * tests advance the scheduler, so fades can be checked at exact moments. A stack has to be
 * collapsed again before each further expand.
 */
#include "FormedSpring.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/displays/PileDisplayTranslation.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>

namespace {

// The displays meet at x = 1440, and each visible frame is 25 points shorter than its full frame.
// Free room is measured in the visible frame, so using the full one would change the expected y
// values.
const ScreenInfo leftScreen{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("DP-1")};
const ScreenInfo rightScreen{Rect(1440, 0, 1920, 1080), Rect(1440, 0, 1920, 1055),
                             QStringLiteral("DP-2")};

// One row of the table below: expected is the shift to add to the pile's origin, not the place
// where it ends up.
struct TranslationCase
{
    const char *name;
    Rect pile;
    // An empty target is handed over as a null pointer, meaning that no display was asked for.
    std::optional<ScreenInfo> target;
    Point expected;
};

} // namespace

// The pile's offset is taken as a fraction of the room left beside it on its old display, then
// applied to the room on the new one. The fraction stays within the room, and a pile too wide for
// the new display starts at its left edge.
TEST(PileDisplayTranslationTest, ThePileKeepsItsPlaceInTheRoomOfTheDisplayItGoesTo)
{
    ScreenInfo narrow = rightScreen;
    narrow.visibleFrame = Rect(1440, 0, 250, 1055);
    ScreenInfo resized = leftScreen;
    // Both rectangles change while "DP-1" stays, so a display has to count as the same one even
    // when its size differs.
    resized.frame = resized.visibleFrame = Rect(0, 0, 1280, 800);
    // 285 of the 1140 points the left display leaves beside a 300-point pile is a quarter;
    // 93 of 465 a fifth.
    const Rect pile(285, 93, 300, 410);
    // On the right display the room is 1920 - 300 = 1620 by 1055 - 410 = 645. A quarter and a
    // fifth of that are 405 and 129, so the pile goes to (1845, 129), a shift of (1560, 36). In
    // the last row the pile lies on neither display: it moves to (1140, 465), where its far edges
    // meet 1440 and 875 on the fallback, although the right display was asked for.
    const QList<TranslationCase> cases = {
        {"a quarter in, a fifth up", pile, rightScreen, {1440 + 405 - 285, 129 - 93}},
        {"wider than the new display: its left edge", pile, narrow, {1440 - 285, 129 - 93}},
        {"the same display, resized", pile, resized, {0, 0}},
        {"no display asked for", pile, std::nullopt, {0, 0}},
        {"beyond the start of the room", Rect(-50, -20, 300, 410), rightScreen, {1490, 20}},
        {"its display gone: just inside the fallback",
         Rect(4000, 900, 300, 410),
         rightScreen,
         {1440 - 4300, 875 - 1310}},
    };
    for (const TranslationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Point shift = PileDisplayTranslation::translation(
            c.pile, {leftScreen, rightScreen}, c.target ? &*c.target : nullptr, leftScreen);
        EXPECT_DOUBLE_EQ(shift.x, c.expected.x);
        EXPECT_DOUBLE_EQ(shift.y, c.expected.y);
    }
    // The pile lies on no listed display and there is no fallback either, so it must stay put
    // although a target is given.
    EXPECT_EQ(PileDisplayTranslation::translation(Rect(4000, 900, 300, 410), {leftScreen},
                                                  &rightScreen, std::nullopt),
              Point(0, 0))
        << "nowhere to fall back to";
}

// A pile of open notes on the left of two displays, collapsed as a collapse leaves it: the
// windows out of sight, the stack marked collapsed under a new generation.
class StackExpandTest : public StacksFixture
{
protected:
    // The first member is the front one and has the highest y; each later member sits 10 points
    // lower in y. Two members at the default origin have y = 103 and 93 and together cover (285,
    // 93, 300, 410), the pile of the translation test. Call it once per test, because ids is added
    // to and not cleared.
    NoteStack *collapsedPile(int members, Point frontOrigin = {285, 93})
    {
        screens = ScreenLayout{{leftScreen, rightScreen}, 0, Point(10, 10)};
        QList<NoteRecord> records;
        for (int i = 0; i < members; ++i)
            records.append(
                note(QStringLiteral("member %1").arg(i),
                     {frontOrigin.x, frontOrigin.y + 10.0 * (members - 1 - i), 300, 400}));
        openNotes(records);
        QList<std::pair<QUuid, Rect>> pile;
        for (const NoteRecord &record : std::as_const(records)) {
            ids.append(record.id);
            pile.append({record.id, record.frame});
        }
        NoteStack *stack = stackAt(pile);
        collapse(*stack);
        return stack;
    }

    // Folds the stack without the controller, so nothing is animated or saved and no bubble is
    // made. The new generation is what makes fades of an earlier expand stale. Content covers stay
    // as they are, which two of the tests below rely on.
    void collapse(NoteStack &stack)
    {
        ++stack.presentationTransitionGeneration;
        stack.isCollapsed = true;
        for (const QUuid &member : std::as_const(stack.orderedNoteIDs))
            orderWindowOut(member);
    }

    double alpha(const QUuid &noteID) const { return desktop->window(noteID)->alphaValue(); }
    bool covered(const QUuid &noteID) const
    {
        return desktop->room<NoteChromeStates>().contentCoverState(noteID)->isVisible();
    }
    bool shown(const QUuid &noteID) const { return desktop->window(noteID)->isVisible(); }
    // The lambda holds its own copy of the flag, so it stays valid after this method returns.
    // Tests that look at fades set it either way and don't lean on a default.
    void setReduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
    }

    // The members' ids in stack order, front first.
    QList<QUuid> ids;
};

// With two members the front goes from (285, 103) to (1845, 139). Window, layout and stored record
// must agree, or the next layout or launch would put the notes somewhere else.
TEST_F(StackExpandTest, OntoAnotherDisplayThePileLandsAtTheSamePlaceInTheFreeRoom)
{
    NoteStack *stack = collapsedPile(2);
    const Rect frontBefore = controller().layout().value(ids[0]);

    controller().stackBubbles().expandStack(*stack, false, false, &rightScreen);
    EXPECT_FALSE(stack->isCollapsed);
    const Point shift(1440 + 405 - 285, 129 - 93);
    for (const QUuid &member : std::as_const(ids)) {
        SCOPED_TRACE(qPrintable(member.toString()));
        const Rect moved = controller().layout().value(member);
        EXPECT_TRUE(shown(member));
        EXPECT_EQ(desktop->window(member)->frame(), moved);
        EXPECT_EQ(stored(member).frame, moved) << "the notes keep the pile's new place";
    }
    EXPECT_EQ(controller().layout().value(ids[0]), frontBefore.offsetBy(shift.x, shift.y));
}

TEST_F(StackExpandTest, OnItsOwnDisplayOrWithNoneAskedForTheFramesStayAsTheyWere)
{
    NoteStack *stack = collapsedPile(2);
    // Copied before the window is moved, so the comparison below is with the pile's own places.
    const QHash<QUuid, Rect> layout = controller().layout();
    // A member moved while out of sight goes back to its place in the pile.
    placeWindow(ids[1], Rect(900, 300, 300, 400));

    // The visible frame grows from 875 to 900 points high. Were the pile translated within its own
    // display, this difference would shift it.
    ScreenInfo sameDisplay = leftScreen;
    sameDisplay.visibleFrame = leftScreen.frame;
    controller().stackBubbles().expandStack(*stack, false, false, &sameDisplay);
    EXPECT_EQ(controller().layout(), layout);
    for (const QUuid &member : std::as_const(ids))
        EXPECT_EQ(desktop->window(member)->frame(), layout.value(member));

    collapse(*stack);
    controller().stackBubbles().expandStack(*stack, false, false);
    EXPECT_EQ(controller().layout(), layout);
}

TEST_F(StackExpandTest, FiveMembersFadeInOneAfterAnotherBehindTheirCovers)
{
    NoteStack *stack = collapsedPile(5);
    setReduceMotion(false);
    controller().stackBubbles().expandStack(*stack, false, false);

    EXPECT_DOUBLE_EQ(alpha(ids[0]), 1) << "the front member shows at once";
    EXPECT_FALSE(covered(ids[0]));
    // The front is left out here: it needs neither fade nor cover, so something readable is on
    // screen from the first moment.
    for (const QUuid &other : ids.mid(1)) {
        EXPECT_TRUE(shown(other));
        EXPECT_DOUBLE_EQ(alpha(other), 0);
        EXPECT_TRUE(covered(other));
    }
    // The others start 0, 0.04, 0.08 and 0.12 s in; a fade's first frame comes a frame later.
    for (int started = 1; started <= 4; ++started) {
        // The checks fall at 0.02, 0.06, 0.10 and 0.14 s, each 0.02 s after one start and 0.02 s
        // before the next, so exactly one more member has begun to show each time.
        scheduler.advanceSeconds(started == 1 ? 0.02 : 0.04);
        SCOPED_TRACE(started);
        for (int other = 1; other <= 4; ++other) {
            if (other <= started)
                EXPECT_GT(alpha(ids[other]), 0);
            else
                EXPECT_DOUBLE_EQ(alpha(ids[other]), 0);
        }
    }
    // Each cover comes off 0.28 s after its member's start.
    scheduler.advanceSeconds(0.28 - 0.14 + 0.001);
    EXPECT_FALSE(covered(ids[1]));
    EXPECT_TRUE(covered(ids[4]));
    scheduler.advanceSeconds(0.2);
    for (const QUuid &member : std::as_const(ids)) {
        EXPECT_DOUBLE_EQ(alpha(member), 1);
        EXPECT_FALSE(covered(member));
    }
}

TEST_F(StackExpandTest, TwoMembersFadeAtOnceAndReduceMotionShowsAllWithoutCovers)
{
    NoteStack *stack = collapsedPile(2);
    setReduceMotion(false);
    controller().stackBubbles().expandStack(*stack, false, false);
    scheduler.advanceSeconds(0.02);
    EXPECT_GT(alpha(ids[1]), 0) << "a single other member fades in at once";

    // Collapsed again while its cover was on: the next expand takes the cover off.
    ASSERT_TRUE(covered(ids[1]));
    // The scheduler isn't advanced after the second expand, so full opacity and the removal of the
    // old cover must both happen within the call itself.
    collapse(*stack);
    setReduceMotion(true);
    controller().stackBubbles().expandStack(*stack, false, false);
    for (const QUuid &member : std::as_const(ids)) {
        EXPECT_TRUE(shown(member));
        EXPECT_DOUBLE_EQ(alpha(member), 1);
        EXPECT_FALSE(covered(member));
    }
}

TEST_F(StackExpandTest, CollapsingAgainDuringTheFadeSilencesWhatRemains)
{
    NoteStack *stack = collapsedPile(5);
    setReduceMotion(false);
    controller().stackBubbles().expandStack(*stack, false, false);
    // At 0.05 s the members starting at 0.08 and 0.12 s, ids[3] and ids[4], are still waiting. The
    // one that started at 0.04 s is barely under way and is left out of the checks.
    scheduler.advanceSeconds(0.05);
    const double fading = alpha(ids[1]);
    // If the fade had not begun, the later comparison would hold with 0 on both sides and prove
    // nothing.
    ASSERT_GT(fading, 0);

    collapse(*stack);
    // A full second passes the end of the whole sequence, so any step still alive would have run
    // by now.
    scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(alpha(ids[1]), fading) << "a fade under way writes no more frames";
    for (const QUuid &late : ids.mid(3))
        EXPECT_DOUBLE_EQ(alpha(late), 0) << "a fade not yet started never starts";
    EXPECT_TRUE(covered(ids[4])) << "the expand's covers are the collapse's to clear now";
}

// The second argument of expandStack asks for focus and the third for activation. Four expands go
// through neither, focus alone, both, and both on a stack glued to the desktop.
TEST_F(StackExpandTest, FocusingTheFrontPullsMembersOverAndKeysTheFrontOnlyWhenAsked)
{
    NoteStack *stack = collapsedPile(3);
    StackTestDesktops desktops;
    for (const QUuid &member : std::as_const(ids))
        desktop->window(member)->virtualDesktops = &desktops;
    // Only the rearmost member is put on another desktop, so its entry in the set tells whether
    // the expand fetched it.
    desktops.elsewhere.insert(desktop->window(ids[2])->windowHandle());
    desktop->room<LastViewedNote>().lastViewedNoteID.reset();

    controller().stackBubbles().expandStack(*stack, false, false);
    EXPECT_TRUE(desktops.elsewhere.contains(desktop->window(ids[2])->windowHandle()))
        << "without focus the member stays on its desktop";
    EXPECT_FALSE(desktop->room<LastViewedNote>().lastViewedNoteID);

    collapse(*stack);
    controller().stackBubbles().expandStack(*stack, true, false);
    EXPECT_FALSE(desktops.elsewhere.contains(desktop->window(ids[2])->windowHandle()));
    EXPECT_TRUE(shown(ids[2]));
    EXPECT_FALSE(desktop->room<LastViewedNote>().lastViewedNoteID)
        << "the front takes the keyboard only with activation";

    collapse(*stack);
    controller().stackBubbles().expandStack(*stack, true, true);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, ids[0]);
    // The window system reports activation through events, so the test has to wait for it rather
    // than read it straight after the call.
    EXPECT_TRUE(processEventsUntil(
        [&] { return QApplication::activeWindow() == desktop->window(ids[0]); }));

    collapse(*stack);
    // The previous expand left the front's id here; without the reset the last check would see
    // that old value.
    desktop->room<LastViewedNote>().lastViewedNoteID.reset();
    stack->membersGluedToDesktop = true;
    controller().stackBubbles().expandStack(*stack, true, true);
    EXPECT_FALSE(desktop->room<LastViewedNote>().lastViewedNoteID)
        << "a glued stack's front is not keyed";
}

TEST_F(StackExpandTest, OnlyACollapsedStackWithoutASheetExpands)
{
    NoteStack *stack = collapsedPile(2);
    // Only the flag changes and the windows stay hidden, so a window that shows afterwards could
    // only come from an expand that should have done nothing.
    stack->isCollapsed = false;
    const quint64 generation = stack->presentationTransitionGeneration;
    controller().stackBubbles().expandStack(*stack, false, false);
    EXPECT_EQ(stack->presentationTransitionGeneration, generation) << "not collapsed: nothing";
    EXPECT_FALSE(shown(ids[0]));

    stack->isCollapsed = true;
    desktop->window(ids[1])->show();
    // The sheet hangs on the second member, not the front, so checking the front alone would not
    // be enough to hold the stack back.
    const QPointer<QMessageBox> sheet = showSheetOver(*desktop->window(ids[1]));
    controller().stackBubbles().expandStack(*stack, false, false);
    EXPECT_TRUE(stack->isCollapsed) << "a sheet on a member keeps the stack in its bubble";
    EXPECT_EQ(stack->presentationTransitionGeneration, generation);
    closeSheet(sheet);
}

TEST_F(StackExpandTest, TheStackIsSavedExpandedAndOnlyASpringMemberKeepsItsBubble)
{
    NoteStack *stack = collapsedPile(2);
    // Gives the stack a bubble with a displaced home recorded under the panel's address. The
    // QPointer returned turns null once the panel is deleted, which tells a hidden panel from a
    // destroyed one.
    const auto bubbleFor = [&] {
        auto *panel = new StackBubblePanel(
            StackBubbleView::makeStackBubble(controller().bubbleViewOwner(), *stack, scheduler));
        stack->bubblePanel = panel;
        controller().bubbles.displacedBubbleHomes.insert(panel, Point(5000, 5000));
        return QPointer<StackBubblePanel>(panel);
    };
    const QPointer<StackBubblePanel> bubble = bubbleFor();
    const qint64 saves = controller().persistence.scheduledSaveRequests;

    controller().stackBubbles().expandStack(*stack, false, false);
    EXPECT_GT(controller().persistence.scheduledSaveRequests, saves);
    const std::optional<StackPersistenceFile::Entry> entry =
        controller().stackPersistence().persistenceEntry(*stack);
    ASSERT_TRUE(entry);
    // The flag is optional in the entry, and a missing one counts as expanded.
    EXPECT_FALSE(entry->isCollapsed.value_or(false));
    EXPECT_TRUE(stack->bubblePanel.isNull()) << "no Spring: the bubble goes";
    EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(bubble.data()));
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->isVisible());
    // The panel is deleted later rather than at once, and deferred deletions run only when they
    // are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(bubble) << "nothing else keeps it";

    collapse(*stack);
    const QPointer<StackBubblePanel> docked = bubbleFor();
    {
        // The Spring lasts for this block only, so the stack is still a member while the expand
        // decides about the bubble.
        const FormedSpring spring(controller(), scheduler, {SpringMemberRef::stack(*stack)});
        controller().stackBubbles().expandStack(*stack, false, false);
        EXPECT_EQ(stack->bubblePanel, docked) << "a Spring member keeps its bubble";
        EXPECT_TRUE(controller().springDock().isSpringMember(SpringMemberRef::stack(*stack)));
    }
    // The expand kept this panel, so the test deletes it, after the Spring has gone.
    delete docked.data();
}

TEST_F(StackExpandTest, HandingAPileToAnotherDisplayExpandsItThere)
{
    NoteStack *stack = collapsedPile(2);
    controller().stackBubbles().expandStack(*stack, false, false);
    // Collapsing needs the Desktop Spring.
    AppPreferences preferences = store->preferences();
    preferences.springEnabled = true;
    store->setPreferences(preferences);
    const Rect frontBefore = controller().layout().value(ids[0]);

    ASSERT_TRUE(controller().stackMonitoring().bringStackToScreen(*stack, rightScreen, {}));
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(stack->isCollapsed);
    EXPECT_TRUE(shown(ids[0]));
    EXPECT_EQ(controller().layout().value(ids[0]), frontBefore.offsetBy(1560, 36));
    EXPECT_EQ(desktop->window(ids[0])->frame(), frontBefore.offsetBy(1560, 36));

    // A click on the stack's bubble on the first display brings the pile back over there.
    controller().stackBubbles().makeStackBubblePanel(*stack, true, Point(600, 500));
    // Held separately because the stack may let go of its panel during the collapse and expand
    // that follow.
    const QPointer<StackBubblePanel> bubble = stack->bubblePanel.data();
    controller().stackBubbles().toggleStackCollapse(*stack);
    EXPECT_TRUE(stack->isCollapsed) << "folded where it stood";
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(stack->isCollapsed);
    EXPECT_TRUE(shown(ids[0]));
    // The way back turns 129 of 645 into a fifth again, a fraction that binary floating point
    // can't hold exactly, so the place is compared with a small tolerance.
    EXPECT_NEAR(desktop->window(ids[0])->frame().x(), frontBefore.x(), 1e-9);
    EXPECT_NEAR(desktop->window(ids[0])->frame().y(), frontBefore.y(), 1e-9);
    delete bubble.data();
}
