/*
 * Drives the ways a Spring comes to stand: a direct start from the fan bubble or from one bubble,
 * drops in both directions between them, and the delayed formation that a collapse or a request
 * schedules. The calls enter through the controller's dock, its bubble handling or the Spring
 * services, and the tests read the result from the shared Spring state, mainly its members and
 * whether it includes the fan bubble. Delayed work runs when a test advances the fixture's
 * scheduler. Changing the Spring setting is followed by showing the fan bubble again wherever a
 * shown one matters, so that a refusal has one cause.
 */
#include "FormedSpring.h"
#include "StackFanBubbleFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTooltipController.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <chrono>
#include <gtest/gtest.h>

// A Spring formed around the fan bubble or a single bubble, the tour's docking step and the
// formation a collapse schedules, on the real controller with the window manager's own fan
// bubble and the Spring switched on. What the anchor, docking and folding do is theirs: these
// tests look at what forming decides.
namespace {
// overFan lies 30 points in from this origin on both axes, so moving one constant means moving the
// other.
constexpr Point fanOrigin{600, 400};
// Inside the fan bubble's frame.
constexpr Point overFan{630, 430};

class SpringFormingTest : public StackFanBubbleFixture
{
protected:
    // The note is seeded before the launch, because two tests need it to have a window once the
    // launch is over. The Reduce Motion callback reads the field at each call, so a test can flip
    // it midway without installing it again.
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        seedNotes({openNote});
        launchWithFanBubble([](AppPreferences &preferences) { preferences.springEnabled = true; });
        setFlightsReduceMotion([this] { return reduceMotion; });
        // The Spring being on parked the bubble for its edge reveal; a drop needs it shown.
        showFan();
    }

    // The tooltip controller is shared by the whole process, so a tooltip left open would reach
    // into the next test. It is hidden while the fixture's windows still stand.
    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        StackFanBubbleFixture::TearDown();
    }

    // Undoes what hides the bubble or keeps it from taking a drop: the parking for the reveal, the
    // place, ignored mouse events, zero alpha and being ordered out. It needs an existing fan
    // bubble, so after hideFanBubble() a test has to call showFanBubble() first.
    void showFan()
    {
        springServices().resetFanReveal();
        fan->setOrigin(fanOrigin);
        fan->setIgnoresMouseEvents(false);
        fan->setAlpha(1);
        fan->orderFront();
    }

    // Changes one field of a copy and hands the whole back, which keeps the other preferences as
    // launched and sends the change through the store.
    void setSpringEnabled(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }

    SpringController &spring() { return controller().springState(); }

    // Seconds of the clock the controller reads.
    double now() const
    {
        // Gives plain seconds as a double, the unit of autoFormationNotBefore, so the two can be
        // compared directly.
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    bool reduceMotion = false;
    const NoteRecord openNote = note(QStringLiteral("open"), {200, 300, 300, 250});
};

} // namespace

// Each case breaks one condition for forming and the loop mends them all afterwards, so the cases
// don't depend on their order.
TEST_F(SpringFormingTest, TheFanBubbleFormsNoSpringWhenItCannot)
{
    StackController &stacks = controller();
    const SpringMemberRef note = noteMember({100, 100});
    const QUuid stacked = QUuid::createUuid();
    registeredStack({stacked, QUuid::createUuid()});
    // Left behind while its note joined the stack: the stack stands for the note now.
    noteBubble({200, 100}, stacked);

    // arrange runs right before the start. It captures the test's locals by reference, which works
    // because the table is used up within the test.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        SpringMemberRef member;
    };
    const Case cases[] = {
        {"the Spring off", [&] { setSpringEnabled(false); }, note},
        {"the fan bubble hidden", [&] { fan->orderOut(); }, note},
        {"no fan bubble", [&] { desktop->room<FanBubbleHost>().hideFanBubble(); }, note},
        {"a note in a stack", [] {}, SpringMemberRef::note(stacked)},
    };
    for (const Case &c : cases) {
        c.arrange();
        stacks.springDock().startSpringWithFan(c.member);
        EXPECT_TRUE(spring().members().isEmpty()) << c.name;
        EXPECT_FALSE(spring().includesFan) << c.name;
        // The setting comes back first, then the bubble itself, which one case removed, and last
        // its visibility, since turning the Spring on can park the bubble out of sight.
        setSpringEnabled(true);
        showFanBubble();
        showFan();
    }

    // A Spring that stands already takes the bubble by docking, not by forming again.
    const SpringMemberRef docked = noteMember({300, 100});
    const FormedSpring formed(stacks, scheduler, {docked});
    stacks.springDock().startSpringWithFan(note);
    EXPECT_EQ(spring().members(), QList{docked});
    EXPECT_FALSE(spring().includesFan);
}

// The ref is taken from the old stack object before its replacement is registered, so it points at
// an object that has no bubble.
TEST_F(SpringFormingTest, TheFanBubbleLeadsASpringOfTheLiveFormOfTheBubble)
{
    NoteStack *old = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    const SpringMemberRef stale = SpringMemberRef::stack(*old);
    // Another object of the stack's id took its place and shows the bubble.
    auto *renewed = new NoteStack(old->id, desktop->windowsForStacks(), &controller());
    renewed->orderedNoteIDs = old->orderedNoteIDs;
    controller().registerStack(renewed);
    stackBubble(*renewed, {100, 100});

    controller().springDock().startSpringWithFan(stale);
    // Refs compare equal by what they identify, not by the object they hold, so this check alone
    // would not show which object was stored. The next one does.
    ASSERT_EQ(spring().members(), QList{stale});
    EXPECT_EQ(spring().members().constFirst().stackObject(), renewed);
    EXPECT_TRUE(spring().includesFan);
}

TEST_F(SpringFormingTest, ASingleBubbleFormsASpringWithoutTheFanBubble)
{
    StackController &stacks = controller();
    // Registered without a call to stackBubble(), so there is no panel the Spring could take in.
    NoteStack *bubbleless = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    stacks.springDock().startSpringWithBubble(SpringMemberRef::stack(*bubbleless));
    EXPECT_TRUE(spring().members().isEmpty()) << "a stack without a bubble forms nothing";

    const SpringMemberRef note = noteMember({100, 100});
    stacks.springDock().startSpringWithBubble(note);
    EXPECT_EQ(spring().members(), QList{note});
    EXPECT_FALSE(spring().includesFan) << "even with the fan bubble shown";
}

// Follows a drag as its two calls do: the update marks the target under the pointer, the drop
// forms the Spring and clears both marks, the one in the bubble handling and the one on the fan
// bubble's view.
TEST_F(SpringFormingTest, ABubbleDroppedOnTheFanBubbleFormsTheSpringAroundIt)
{
    StackController &stacks = controller();
    const SpringMemberRef note = noteMember({100, 100});
    // The calls below are given no position. The pointer of the faked screens decides what the
    // drag is over.
    screens.pointer = overFan;

    stacks.stackBubbles().updateBubbleDragHighlight(note.id(), nullptr);
    EXPECT_EQ(stacks.stackBubbles().bubbleDragHighlight(), BubbleDropTarget::fanBubble());
    EXPECT_TRUE(fan->bubbleView().isDropHighlighted());

    const bool taken = stacks.stackBubbles().performBubbleDrop(note.id(), nullptr);
    // The return value is compared with the Spring's own state instead of with true. The members
    // and the fan flag are checked separately below, so they have to be right either way.
    EXPECT_EQ(taken, springServices().isSpringFormed()) << "taken exactly when a Spring stands";
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());
    EXPECT_FALSE(fan->bubbleView().isDropHighlighted());
    EXPECT_EQ(spring().members(), QList{note});
    EXPECT_TRUE(spring().includesFan);
}

TEST_F(SpringFormingTest, TheFanBubbleTakesNoDropWhileTheSpringIsOffOrItIsFadedOut)
{
    StackController &stacks = controller();
    const SpringMemberRef note = noteMember({100, 100});
    screens.pointer = overFan;

    setSpringEnabled(false);
    // Shown again after the change, so the setting is the one reason left for refusing the drop.
    showFan();
    stacks.stackBubbles().updateBubbleDragHighlight(note.id(), nullptr);
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight()) << "the Spring off";

    setSpringEnabled(true);
    showFan();
    // The bubble keeps its place and stays ordered in, so the pointer is still over its frame.
    // Zero alpha alone must rule it out.
    fan->setAlpha(0);
    stacks.stackBubbles().updateBubbleDragHighlight(note.id(), nullptr);
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight()) << "faded out";
    EXPECT_FALSE(stacks.stackBubbles().performBubbleDrop(note.id(), nullptr));
    EXPECT_TRUE(spring().members().isEmpty());
}

TEST_F(SpringFormingTest, TheFanBubbleDroppedOnABubbleFormsTheSpringWithIt)
{
    StackController &stacks = controller();
    const SpringMemberRef note = noteMember({100, 100});
    // 20 points in from the note bubble's origin on both axes, so the note is what the dragged fan
    // bubble is over.
    screens.pointer = {120, 120};

    setSpringEnabled(false);
    showFan();
    springServices().updateFanBubbleDropHighlight();
    // In this direction the target is highlighted even with the Spring off. The setting is weighed
    // when the drag finishes, which then returns false and still clears the highlight.
    ASSERT_EQ(stacks.stackBubbles().bubbleDragHighlight(), BubbleDropTarget::note(note.id()));
    EXPECT_FALSE(springServices().finishFanBubbleDrop()) << "refused: the drag ends as a move";
    EXPECT_TRUE(spring().members().isEmpty());
    EXPECT_FALSE(stacks.stackBubbles().bubbleDragHighlight());

    setSpringEnabled(true);
    showFan();
    // The refused drop cleared the target, so the highlight is updated anew before the second
    // finish.
    springServices().updateFanBubbleDropHighlight();
    const bool taken = springServices().finishFanBubbleDrop();
    EXPECT_EQ(taken, springServices().isSpringFormed()) << "taken exactly when a Spring stands";
    EXPECT_EQ(spring().members(), QList{note});
    EXPECT_TRUE(spring().includesFan);
}

TEST_F(SpringFormingTest, ANoteWindowDroppedOnTheFanBubbleCollapsesIntoTheNewSpring)
{
    StackController &stacks = controller();
    // The note must start as a window. If it were a bubble already, the checks below would pass
    // without any collapse.
    ASSERT_TRUE(hasWindow(openNote.id));
    stacks.stackBubbles().dropNoteOnBubbleTarget(openNote.id, BubbleDropTarget::fanBubble());
    EXPECT_TRUE(springServices().hasBubbleForNote(openNote.id));
    EXPECT_EQ(spring().members(), QList{SpringMemberRef::note(openNote.id)});
    EXPECT_TRUE(spring().includesFan);
}

TEST_F(SpringFormingTest, ACollapsedNoteFormsTheSpringByItselfOnceItsBubbleHasDocked)
{
    StackController &stacks = controller();
    ASSERT_TRUE(hasWindow(openNote.id));
    ASSERT_TRUE(stacks.stackBubbles().collapseNoteToBubble(openNote.id));
    // The two steps bracket the formation: nothing stands at 0.17 s, and by 0.17 + 0.02 = 0.19 s
    // the Spring has formed without a further call.
    scheduler.advanceSeconds(0.17);
    EXPECT_TRUE(spring().members().isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(spring().members(), QList{SpringMemberRef::note(openNote.id)});
    EXPECT_TRUE(spring().includesFan) << "around the shown fan bubble";
}

// Each request moves the formation's earliest time later, never earlier; only the last
// request's work may run.
TEST_F(SpringFormingTest, CloseRequestsMakeOneFormationAtTheLatestTimeAskedFor)
{
    StackController &stacks = controller();
    // Scheduling is refused until the launch restore has finished, so without this the loop would
    // fail for another reason.
    ASSERT_TRUE(stacks.persistence.hasFinishedInitialRestore);
    // after is the time that passes since the previous request, delay is what the request asks
    // for. runsAt below counts from the start of the case.
    struct Request
    {
        double after;
        double delay;
    };
    struct Case
    {
        const char *name;
        QList<Request> requests;
        double runsAt;
    };
    // The expected time is the larger of the time already set and now plus the delay, with a
    // negative delay taken as 0. Asking for 0 s at 0.1 gives max(0.18, 0.1) = 0.18, while asking
    // for 0.18 s at 0.1 gives max(0.18, 0.28) = 0.28.
    const Case cases[] = {
        {"0.18 s, then 0 s", {{0, 0.18}, {0, 0}}, 0.18},
        {"0 s, then 0.18 s", {{0, 0}, {0, 0.18}}, 0.18},
        {"0 s asked 0.1 s into 0.18 s", {{0, 0.18}, {0.1, 0}}, 0.18},
        {"0.18 s asked again 0.1 s later", {{0, 0.18}, {0.1, 0.18}}, 0.28},
        {"a negative delay counts as none", {{0, -1}}, 0},
    };
    for (const Case &c : cases) {
        const double start = now();
        QList<ScheduledWork> works;
        double elapsed = 0;
        for (const Request &request : c.requests) {
            scheduler.advanceSeconds(request.after);
            elapsed += request.after;
            stacks.springDock().scheduleSpringAutoFormation(request.delay);
            // Keeps a handle of each request's work, because the next request overwrites the field
            // and the replaced work could no longer be asked whether it is pending.
            works.append(spring().autoFormationWork);
        }
        EXPECT_NEAR(spring().autoFormationNotBefore, start + c.runsAt, 1e-9) << c.name;
        for (qsizetype i = 0; i + 1 < works.size(); ++i)
            EXPECT_FALSE(works.at(i).isPending()) << c.name << ": request " << i << " replaced";
        // Stops 5 ms short of the due time, then the 10 ms step below passes it. With 0.08 s left
        // the checks fall at 0.075 and 0.085. Where nothing is left to wait for, the early check
        // is skipped.
        if (c.runsAt - elapsed > 0.005) {
            scheduler.advanceSeconds(c.runsAt - elapsed - 0.005);
            EXPECT_TRUE(works.constLast().isPending()) << c.name << ": not before its time";
        }
        scheduler.advanceSeconds(0.01);
        EXPECT_FALSE(works.constLast().isPending()) << c.name;
        // Zero stands for no formation waiting. Were the old time kept, it could hold back the
        // requests of the next case, which uses the same controller.
        EXPECT_EQ(spring().autoFormationNotBefore, 0) << c.name << ": ran and starts over";
    }
}

TEST_F(SpringFormingTest, NoFormationIsScheduledWhileTheSpringIsOffOrTheLaunchRestores)
{
    StackController &stacks = controller();
    // Gives a formation something to form, so the empty member list at the end shows that none
    // ran.
    noteMember({100, 100});
    setSpringEnabled(false);
    stacks.springDock().scheduleSpringAutoFormation(0);
    EXPECT_FALSE(spring().autoFormationWork.isPending()) << "the Spring off";

    setSpringEnabled(true);
    stacks.persistence.hasFinishedInitialRestore = false;
    stacks.springDock().scheduleSpringAutoFormation(0);
    EXPECT_FALSE(spring().autoFormationWork.isPending()) << "during the launch restore";
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(spring().members().isEmpty());
}

TEST_F(SpringFormingTest, AFormationThatFindsASpringStandingLeavesEverythingAsItIs)
{
    StackController &stacks = controller();
    const SpringMemberRef member = noteMember({100, 100});
    const SpringMemberRef free = noteMember({200, 100});
    const FormedSpring formed(stacks, scheduler, {member});

    stacks.springDock().scheduleSpringAutoFormation(0);
    // Lets the scheduled work run. The standing Spring then makes it leave the free bubble alone
    // instead of gathering it.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(spring().members(), QList{member});
    EXPECT_TRUE(stacks.bubbles.noteBubblePanels.contains(free.id())) << "left free";
}

TEST_F(SpringFormingTest, TheToursDockingCancelsTheFormationAndCompletesOnceTheColumnIsSeen)
{
    StackController &stacks = controller();
    const SpringMemberRef first = noteMember({100, 100});
    const SpringMemberRef second = noteMember({200, 100});
    const FormedSpring formed(stacks, scheduler, {first, second});

    struct Case
    {
        const char *name;
        bool includesFan;
        QList<SpringMemberRef> pinned;
        bool reduceMotion;
        // Seconds; 0 for at once.
        double completesAfter;
    };
    // The column counts the fan bubble and the members that aren't pinned. One panel gives (1 − 1)
    // × 0.04 + 0.63 = 0.63, and with both members pinned and no fan bubble the wait is 0.3. Under
    // Reduce Motion three panels take 0.08 instead of 0.71.
    const Case cases[] = {
        // (3 − 1) × 0.04 + 0.3 + 0.03 + 0.3
        {"the fan bubble and two members", true, {}, false, 0.71},
        {"one member", false, {second}, false, 0.63},
        {"no column panel", false, {first, second}, false, 0.3},
        {"Reduce Motion", true, {}, true, 0.08},
    };
    for (const Case &c : cases) {
        // Each case sets all three values, so nothing carries over from the one before.
        spring().includesFan = c.includesFan;
        spring().pinnedMembers = c.pinned;
        reduceMotion = c.reduceMotion;
        // Gives the docking something to cancel. The handle is copied so the work can still be
        // asked about afterwards.
        stacks.springDock().scheduleSpringAutoFormation(0.18);
        const ScheduledWork formation = spring().autoFormationWork;
        int completions = 0;
        stacks.springDock().dockBubbleForTour(first, [&completions] { ++completions; });
        EXPECT_FALSE(formation.isPending()) << c.name << ": the formation is cancelled";
        EXPECT_EQ(spring().autoFormationNotBefore, 0) << c.name;
        // Checks 5 ms before and 5 ms after the expected time, for instance 0.705 and 0.715. The
        // callback holds a reference to this round's counter, so it has to have run before the
        // round ends.
        scheduler.advanceSeconds(c.completesAfter - 0.005);
        EXPECT_EQ(completions, 0) << c.name;
        scheduler.advanceSeconds(0.01);
        EXPECT_EQ(completions, 1) << c.name;
    }

    // Nothing to show: the tour goes on at once.
    int completions = 0;
    // The id belongs to no bubble. The scheduler isn't advanced from here on, so the callback must
    // have run before the call returns, or the tour would be left waiting.
    stacks.springDock().dockBubbleForTour(SpringMemberRef::note(QUuid::createUuid()),
                                          [&completions] { ++completions; });
    EXPECT_EQ(completions, 1) << "a bubble that is gone";
    setSpringEnabled(false);
    stacks.springDock().dockBubbleForTour(first, [&completions] { ++completions; });
    EXPECT_EQ(completions, 2) << "the Spring off";
}

TEST_F(SpringFormingTest, PreparingForTheTourDropsTheArrivalsWaitingToPlay)
{
    // The waiting arrival is built by hand: a ref, work due in 0.3 s and a running flourish. The
    // generations are noted to see that the preparation raises them, by whatever amount.
    SpringController &state = spring();
    const SpringMemberRef arriving = noteMember({100, 100});
    state.arrivalPulseRefs = {arriving};
    bool pulsed = false;
    state.arrivalPulseWork =
        scheduler.schedule(Clock::seconds(0.3), &controller(), [&pulsed] { pulsed = true; });
    state.flourishActive = true;
    const quint64 flourish = state.flourishGeneration;
    const quint64 pulse = state.arrivalPulseGeneration;

    springServices().prepareSpringForTour();
    // Goes well past the 0.3 s, so an unset flag means the work was dropped and isn't merely still
    // waiting.
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(state.tourPreparationActive);
    EXPECT_FALSE(pulsed);
    EXPECT_TRUE(state.arrivalPulseRefs.isEmpty());
    EXPECT_FALSE(state.flourishActive);
    EXPECT_GT(state.flourishGeneration, flourish);
    EXPECT_GT(state.arrivalPulseGeneration, pulse);
}
