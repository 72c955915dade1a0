/*
 * Checks the controller's register of live stacks from registration to dissolving, together with
 * the saved entries, layout and member flags that must stay in step with it. A test seeds the
 * notes whose stored flags it reads, calls startStacks, registers stacks, and then sets the layout
 * or saved entries by hand. It reads the outcome back through the controller, the desktop or the
 * note store. Those stores are shared: one call on a stack can change the stack list, the layout,
 * the saved entries and the chrome at once. Saves are checked as a count of requests, so that work
 * done in one go asks for one save.
 */
#include "../windows/ZOrderSpy.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "model/note/NoteFolder.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/settings/StackWindowSettings.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/services/MemberWindowSettings.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

#include <limits>

class StackRegistryTest : public StacksFixture
{
protected:
    // gtest builds a new fixture for every test, so these ids are fresh each time and no state
    // keyed by them carries over.
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    // Lent by address to one window in the glued-members test, where the set of windows in it says
    // which ones stand on another desktop.
    StackTestDesktops desktops;
};

TEST_F(StackRegistryTest, RegisteringUniquesMembersRaisesTheirChromeAndAsksForOneSave)
{
    startStacks();
    // The repeated id is deliberate: registration must reduce {a, b, a} to {a, b}, keeping the
    // first place of each note.
    NoteStack *stack = makeStack({a, b, a});
    controller().registerStack(stack);
    // Registering the same stack again must change nothing. A second pass that did its work again
    // would show as a duplicate in the list, a revision of 2 or a second save request.
    controller().registerStack(stack);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a, b}));
    EXPECT_EQ(controller().stacks, QList<NoteStack *>{stack});
    EXPECT_EQ(membershipRevision(a), 1);
    EXPECT_EQ(membershipRevision(b), 1);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, 1);
    EXPECT_EQ(stack->ordinal, 1);
    EXPECT_EQ(controller().allStackedNoteIDs(), (QSet<QUuid>{a, b}));
    // With neither a name nor a folder set, the display name falls back to the ordinal, here 1.
    EXPECT_EQ(services().membership().stackDisplayName(stack->id), QStringLiteral("Stack 1"));
}

TEST_F(StackRegistryTest, OrdinalsSkipLiveAndSavedNumbersHoweverLargeTheStoredOnes)
{
    startStacks();
    EXPECT_EQ(controller().nextStackOrdinal(), 1);
    registeredStack({a});
    NoteStack *third = makeStack({b});
    // An ordinal set beforehand must survive registration. Were it replaced by the next free
    // number, the final answer below would not be 4.
    third->ordinal = 3;
    controller().registerStack(third);
    // The largest int rules out taking the highest number plus one, which would overflow. The
    // search takes the lowest free number instead: 1 and 3 are live, 2 is saved, so 4 comes next.
    controller().savedStacks.setEntries(
        {savedEntry({c}, 2), savedEntry({c}, std::numeric_limits<int>::max())});
    EXPECT_EQ(controller().nextStackOrdinal(), 4);
}

TEST_F(StackRegistryTest, RegisteringTakesItsNotesFromOtherSavedStacksButKeepsItsOwnEntry)
{
    startStacks();
    StackPersistenceFile::Entry other = savedEntry({a, c});
    StackPersistenceFile::Entry emptied = savedEntry({b});
    NoteStack *stack = makeStack({a, b});
    StackPersistenceFile::Entry own = savedEntry({a, b});
    // Sharing the stack's id marks this entry as the stack's own record, which exempts it from
    // giving up its notes.
    own.id = stack->id;
    controller().savedStacks.setEntries({other, emptied, own});

    controller().registerStack(stack);

    // A note belongs to one stack, so {a, c} loses a and becomes {c}. The entry {b} would be left
    // empty and is dropped, while the stack's own entry stays as it was.
    other.orderedNoteIDs = {c};
    EXPECT_EQ(controller().savedStacks.entries(), (QList<StackPersistenceFile::Entry>{other, own}));
}

TEST_F(StackRegistryTest, MemberFramesComeFromTheLayout)
{
    startStacks();
    NoteStack *stack = registeredStack({a, b});
    // The two sets overlap in a alone: b is a member without a frame, and c has a frame but is no
    // member. Just the overlap may come back.
    controller().setLayout({{a, {10, 20, 300, 400}}, {c, {0, 0, 1, 1}}});
    EXPECT_EQ(controller().memberFrames(*stack), (QHash<QUuid, Rect>{{a, {10, 20, 300, 400}}}));
}

TEST_F(StackRegistryTest, TheManagersStackQuestionsAnswerFromTheLayout)
{
    startStacks();
    NoteStack *stack = registeredStack({a, b, c});
    // A peeked-out member keeps its membership but has no pile frame. That is why c below has a
    // placement yet is neither buried nor in the layout.
    stack->peekedOutIDs = {c};
    // Both frames have the same size and b stands 10 points off, behind a, which is first in the
    // order. So b counts as buried and a does not.
    controller().setLayout({{a, {100, 100, 300, 400}}, {b, {100, 110, 300, 400}}});

    EXPECT_FALSE(desktop->isBuriedInStack(a));
    EXPECT_TRUE(desktop->isBuriedInStack(b));
    EXPECT_FALSE(desktop->isBuriedInStack(c)) << "peeked out of the pile";
    EXPECT_TRUE(desktop->isInStackLayout(a));
    EXPECT_FALSE(desktop->isInStackLayout(c));
    const std::optional<StackMemberPlacement> placement = desktop->stackPlacement(b);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->stackID, stack->id);
    EXPECT_EQ(placement->layoutFrame, Rect(100, 110, 300, 400));
    EXPECT_TRUE(desktop->stackPlacement(c)->peekedOut);
    // An id that no stack holds gives an empty placement, not a default one.
    EXPECT_FALSE(desktop->stackPlacement(QUuid::createUuid()));
}

TEST_F(StackRegistryTest, DissolvingReleasesTheMembersAndUnregisters)
{
    NoteRecord floating = note(QStringLiteral("floating"), {100, 100, 300, 400});
    // The stored flags start out set, so the checks after the dissolve can tell that they were
    // cleared.
    floating.isFloating = true;
    floating.showsOnAllSpaces = true;
    seedNotes({floating});
    startStacks();
    const QUuid f = floating.id;
    NoteStack *stack = registeredStack({f, b});
    controller().savedStacks.setEntries({savedEntry({c})});
    StackPersistenceFile::Entry own = savedEntry({f, b});
    own.id = stack->id;
    // The saved list now holds two entries, c's and the stack's own. The size of 1 expected later
    // means that the own entry went and the unrelated one stayed.
    controller().savedStacks.upsert(own);
    controller().setLayout({{f, {100, 100, 300, 400}}, {b, {100, 110, 300, 400}}});
    // Raises both kinds of chrome state on b, so that the dissolve has something to take down.
    controller().memberChrome().setNoteChromeFlag(true, b);
    desktop->room<NoteChromeStates>().setForceTitleVisible(true, b);
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;
    const QPointer<NoteStack> watched(stack);
    // Stands for an ordering retry still a second away. The dissolve has to cancel it, or it would
    // stay pending for a stack that is going away.
    const ScheduledWork retry = scheduler.schedule(Clock::seconds(1), stack, [] {});
    stack->ordering.orderingRetryWork = retry;

    // The last argument says whether the saved entry is kept; false drops it along with the stack.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);

    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_TRUE(controller().layout().isEmpty());
    EXPECT_FALSE(desktop->isBuriedInStack(b));
    EXPECT_FALSE(desktop->stackPlacement(f));
    EXPECT_FALSE(stored(f).isFloating);
    EXPECT_FALSE(stored(f).showsOnAllSpaces);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(b)->isSlidingPeek());
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(b));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().forceTitleVisibleNoteIDs().contains(b));
    EXPECT_EQ(controller().savedStacks.entries().size(), 1);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, savesBefore + 1);
    EXPECT_FALSE(retry.isPending());
    // A deferred delete waits in the event queue, and no event loop runs here. Sending those
    // events by hand lets the QPointer show that the stack is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(StackRegistryTest, DissolvingFinishesTheStacksHoverFlightsOnly)
{
    startStacks();
    NoteStack *dissolved = registeredStack({a, b});
    NoteStack *other = registeredStack({c});
    // The stack id inside the flight ties it to its stack, and that is how the dissolve can tell
    // b's flight from c's.
    const auto flight = [](const QUuid &noteID, const NoteStack &stack) {
        return StackMemberHoverFrameFlight{noteID, stack.id, {}, {}, 0, 0.2};
    };
    controller().hover.memberHoverFrameFlights = {{b, flight(b, *dissolved)},
                                                  {c, flight(c, *other)}};
    // The flight was put into the map directly, so its counters are set by hand to match.
    // Finishing it later then takes both from 1 to 0.
    other->inFlightAnimations = 1;
    other->hover.memberLiftInFlight = 1;

    controller().stackLifecycle().dissolveStack(dissolved, false, false, false);

    EXPECT_EQ(controller().hover.memberHoverFrameFlights.keys(), QList<QUuid>{c});
    EXPECT_EQ(other->inFlightAnimations, 1);

    // Finishing a flight takes it out of its stack's counters.
    controller().pileHover().finishMemberHoverFlight(c);
    EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
    EXPECT_EQ(other->inFlightAnimations, 0);
    EXPECT_EQ(other->hover.memberLiftInFlight, 0);
}

TEST_F(StackRegistryTest, DissolvingACollapsedStackShowsItsMembersUnlessItsEntryIsKept)
{
    const NoteRecord kept = note(QStringLiteral("kept"), {100, 100, 300, 400});
    const NoteRecord shown = note(QStringLiteral("shown"), {500, 100, 300, 400});
    seedNotes({kept, shown});
    startStacks();
    NoteStack *preserved = registeredStack({kept.id});
    NoteStack *released = registeredStack({shown.id});
    StackPersistenceFile::Entry own = savedEntry({kept.id});
    // Makes the entry the preserved stack's own record, the one that the keep argument is about.
    own.id = preserved->id;
    controller().savedStacks.setEntries({own});
    for (NoteStack *stack : {preserved, released}) {
        stack->isCollapsed = true;
        // Members of a collapsed stack have hidden windows, so the test puts them in that state
        // before dissolving.
        desktop->window(stack->orderedNoteIDs.first())->hide();
    }

    // Both calls match except in the last argument. Keeping the entry leaves the note hidden with
    // its record; dropping it must bring the window back, since no stack would be left to show the
    // note.
    controller().stackLifecycle().dissolveStack(preserved, true, false, true);
    controller().stackLifecycle().dissolveStack(released, true, false, false);

    EXPECT_FALSE(desktop->window(kept.id)->isVisible());
    EXPECT_TRUE(desktop->window(shown.id)->isVisible());
    EXPECT_EQ(controller().savedStacks.entries(), QList<StackPersistenceFile::Entry>{own});
    // The ids listed for preservation matter during the call alone; one left behind would still
    // shield its entry later.
    EXPECT_TRUE(controller().stackLifecycle().preservingSavedStackIDs.isEmpty());
}

TEST_F(StackRegistryTest, FloatingOnTopUngluesAndClearsTheMembersOwnFlags)
{
    NoteRecord glued = note(QStringLiteral("glued"), {100, 100, 300, 400});
    glued.isGluedToDesktop = true;
    seedNotes({glued});
    startStacks();
    NoteStack *stack = registeredStack({glued.id, b});
    stack->membersGluedToDesktop = true;
    int announced = 0;
    // The signal is counted to tell a real change from a call that sets the value already in
    // force.
    QObject::connect(&controller(), &StackController::stackSettingsWillChange,
                     [&announced] { ++announced; });

    // One member's id is enough to set the whole stack. Floating and being glued exclude each
    // other, so the stack's glued flag and the note's own stored one both go.
    desktop->stack().memberSettings().setMembersFloatOnTop(glued.id, true);

    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(stack->membersFloatOnTop);
    EXPECT_FALSE(stack->membersGluedToDesktop);
    EXPECT_FALSE(stored(glued.id).isGluedToDesktop);
    EXPECT_EQ(desktop->stack().memberSettings().membersFloatOnTop(glued.id), true);
    EXPECT_TRUE(desktop->stackPlacement(glued.id)->membersFloatOnTop);

    // The value already holds, so the count must stay at 1.
    desktop->stack().memberSettings().setMembersFloatOnTop(glued.id, true);
    EXPECT_EQ(announced, 1);
}

TEST_F(StackRegistryTest, ADeletedFolderLeavesTheStacksThatShowedItsName)
{
    startStacks();
    const NoteFolder folder = store->createFolder(QStringLiteral("Work"), std::nullopt);
    NoteStack *stack = registeredStack({a});
    stack->folderID = folder.id;
    StackPersistenceFile::Entry filed = savedEntry({b});
    filed.folderID = folder.id;
    const StackPersistenceFile::Entry loose = savedEntry({c});
    controller().savedStacks.setEntries({filed, loose});
    EXPECT_EQ(services().membership().stackDisplayName(stack->id), QStringLiteral("Work"));
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;

    // An id that no stack or entry refers to must not cause a save.
    controller().detachStacksFromDeletedFolder(QUuid::createUuid());
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, savesBefore);

    // The deletion goes through the store alone, so the controller has to learn of it from there.
    // The live stack and the saved entry both lose the folder, for a single save request.
    store->deleteFolder(folder.id);

    EXPECT_FALSE(stack->folderID);
    EXPECT_FALSE(controller().savedStacks.entries().first().folderID);
    EXPECT_EQ(controller().savedStacks.entries().last(), loose);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, savesBefore + 1);
    EXPECT_EQ(services().membership().stackDisplayName(stack->id), QStringLiteral("Stack 1"));
}

TEST_F(StackRegistryTest, GluedMembersGoBackOnlyFromTheDesktopInView)
{
    const NoteRecord member = note(QStringLiteral("member"), {100, 100, 300, 400});
    seedNotes({member});
    startStacks();
    NoteStack *stack = registeredStack({member.id});
    controller().setLayout({{member.id, member.frame}});
    stack->membersGluedToDesktop = true;
    NoteWindow &noteWindow = *desktop->window(member.id);
    noteWindow.virtualDesktops = &desktops;
    ZOrderSpy spy;
    // The spy sees the window's events and counts changes of stacking order, which is how the test
    // notices a window being sent back.
    noteWindow.installEventFilter(&spy);

    struct Case
    {
        const char *name;
        bool elsewhere;
        bool joinsEveryDesktop;
        bool visible;
        bool orderedBack;
    };
    // A window is sent back when it is visible and in view. Joining every desktop puts it in view
    // even while it is listed elsewhere, as the third case shows.
    const QList<Case> cases = {
        {"here", false, false, true, true},
        {"on another desktop", true, false, true, false},
        {"on another desktop, joining every one", true, true, true, true},
        {"hidden", false, false, false, false},
    };
    for (const Case &c : cases) {
        // All cases share one window, so what the previous case set has to be undone first.
        desktops.elsewhere.clear();
        if (c.elsewhere)
            desktops.elsewhere.insert(noteWindow.windowHandle());
        // The first argument adds behaviour and the second removes it. Naming the flag in one of
        // the two fixes its state whatever the last case left.
        noteWindow.updateCollectionBehavior(
            c.joinsEveryDesktop ? CollectionBehavior::canJoinAllSpaces : 0,
            c.joinsEveryDesktop ? 0 : CollectionBehavior::canJoinAllSpaces);
        noteWindow.setVisible(c.visible);
        // Reset after the visibility change, because showing the window can itself alter the
        // stacking order and be counted.
        spy.changes = 0;

        controller().stackWindowSettings().sendGluedMembersBack(stack);

        EXPECT_EQ(spy.changes > 0, c.orderedBack) << c.name;
    }
}
