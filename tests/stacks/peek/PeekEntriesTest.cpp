/*
 * Drives the peek's entry points for a loose note, a stack member and a hidden stack, and checks
 * which windows end up shown, faded, moved or ordered out. Each case first brings up the notes
 * with start, directly or through collapsedPile, and then moves fades forward by set amounts on
 * the manual scheduler. What a press does depends on shared state: the pending hides, the stack's
 * collapsed flag, its bubble and the desktop's set of user-hidden stacks. The last suite runs one
 * check of revealHiddenStack over a table of such states.
 */
#include "../../windows/AskedOwner.h"
#include "../BubblesFixture.h"
#include "TestShell.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/peek/PeekController.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/NoteWindow.h"

#include <functional>

using namespace Qt::StringLiterals;

// The peek shortcut's entries on the real peek, stacks and window manager, with offscreen
// windows and the manual scheduler; a pile on the left of two displays where a test asks.
namespace {

// The displays stand side by side: the left one covers x from 0 to 1440, the right one from 1440
// to 3360. A window whose x is at least 1440 is therefore on the right one.
const ScreenInfo leftScreen{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), u"DP-1"_s};
const ScreenInfo rightScreen{Rect(1440, 0, 1920, 1080), Rect(1440, 0, 1920, 1055), u"DP-2"_s};

} // namespace

class PeekEntriesTest : public BubblesFixture
{
protected:
    NoteRecord loose = note(u"loose"_s, {700, 200, 330, 480});
    // Both frames end at x 285 + 300 = 585, well inside the left display, so a move to the right
    // one cannot be missed.
    NoteRecord a = note(u"a"_s, {285, 113, 300, 400});
    NoteRecord b = note(u"b"_s, {285, 93, 300, 400});
    AskedOwner owner;

    void start(const QList<NoteRecord> &records)
    {
        seedNotes(records);
        startStacks([this](TestShell &shell) { shell.deletion.authentication = &owner; });
        const auto allOpen = [&] {
            return std::ranges::all_of(
                records, [this](const NoteRecord &record) { return hasWindow(record.id); });
        };
        // Windows open as the scheduler runs, so it is stepped until each note has one, for at
        // most 50 turns of 0.1 s, or 5 s. The assertion after the loop tells a timeout from
        // success.
        for (int turn = 0; turn < 50 && !allOpen(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_TRUE(allOpen());
        scheduler.advanceSeconds(1);
        // Set after the start, since the peek is reached through the running controller. Reduce
        // Motion is fixed to off so that the fades measured below take place on whatever desktop
        // runs the tests.
        peek().reduceMotion = [] {
            return false;
        };
    }

    PeekController &peek() { return controller().peek(); }
    // The window is dereferenced unchecked here and in the two helpers below, so they are only for
    // notes that have one; start asserts that for the notes it is given.
    NoteWindow &window(const QUuid &noteID) { return *desktop->window(noteID); }
    double alpha(const QUuid &noteID) { return window(noteID).alphaValue(); }
    bool shown(const QUuid &noteID) { return window(noteID).isVisible(); }

    // The pile of a and b on the left display, folded away as a collapse leaves it.
    NoteStack &collapsedPile()
    {
        // The pointer starts at (10, 10), on the left display with the pile. A stack that opens on
        // the right display was led there by its bubble or by a pointer the test moved.
        screens = ScreenLayout{{leftScreen, rightScreen}, 0, Point(10, 10)};
        start({a, b});
        NoteStack &stack = *stackAt({{a.id, a.frame}, {b.id, b.frame}});
        // The collapsed state is set by hand, without running a collapse: the generation moves on,
        // the flag is set and both windows are ordered out. No bubble is made, so a test that
        // needs one adds it.
        ++stack.presentationTransitionGeneration;
        stack.isCollapsed = true;
        orderWindowOut(a.id);
        orderWindowOut(b.id);
        return stack;
    }
};

TEST_F(PeekEntriesTest, ALooseNoteFadesOutOnAForcedPressAndIsOrderedOutOnlyFromAnotherProgram)
{
    start({loose});
    ASSERT_FALSE(desktop->room<PeekShortcut>().appWasAlreadyActive());
    ASSERT_EQ(alpha(loose.id), 1.0);

    // The unforced press. 0.5 s is well past the 0.18 s of a fade-out, so a hide started by
    // mistake would have finished by the checks.
    peek().peekNote(loose.id, false);
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(shown(loose.id)) << "another program in front: brought forward, not hidden";
    EXPECT_EQ(alpha(loose.id), 1.0);
    EXPECT_TRUE(peek().pendingLooseHides.isEmpty());

    // The forced press records the hide at once but leaves the window up until the fade ends: at
    // 0.09 s it is halfway, at 0.09 + 0.1 = 0.19 s it is over.
    peek().peekNote(loose.id, true);
    EXPECT_TRUE(peek().pendingLooseHides.contains(loose.id));
    EXPECT_EQ(peek().singleNoteID, loose.id) << "a press without a note acts on it again";
    scheduler.advanceSeconds(0.09);
    EXPECT_GT(alpha(loose.id), 0.0);
    EXPECT_LT(alpha(loose.id), 1.0);
    EXPECT_TRUE(shown(loose.id));
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(shown(loose.id)) << "faded out over 0.18 s, then ordered out";
    EXPECT_TRUE(peek().pendingLooseHides.isEmpty());
}

TEST_F(PeekEntriesTest, APressDuringTheFadeTakesTheHideBackAndItsEndOrdersNothingOut)
{
    start({loose});
    peek().peekNote(loose.id, true);
    scheduler.advanceSeconds(0.09);
    const double halfway = alpha(loose.id);

    // The same call again, but it now finds a pending hide. Removing that entry is what keeps the
    // end of the first fade from ordering the window out.
    peek().peekNote(loose.id, true);
    EXPECT_TRUE(peek().pendingLooseHides.isEmpty());
    EXPECT_NEAR(alpha(loose.id), halfway, 0.01) << "the fade in starts where the note stands";
    // A fade moves a frame at a time: the last frame lands at most a frame late.
    scheduler.advanceSeconds(PeekFade::in().seconds + 1.0 / 60);
    EXPECT_TRUE(shown(loose.id));
    EXPECT_DOUBLE_EQ(alpha(loose.id), 1.0) << "back in full, not left part-clear";
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(shown(loose.id)) << "the first fade's end orders nothing out";
}

TEST_F(PeekEntriesTest, AnUnlockedNoteIsLockedAgainWhenThePeekHidesIt)
{
    const NoteRecord sealed = sealedNote(note(u"secret"_s, {100, 100, 330, 480}), crypto);
    start({sealed});
    desktop->room<NoteLocks>().unlockNote(sealed.id, u"Unlock note"_s);
    ASSERT_TRUE(processEventsUntil([&] { return !owner.reasons.isEmpty(); }));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(desktop->isNoteUnlocked(sealed.id));

    peek().peekNote(sealed.id, true);
    // No scheduler step comes before these checks: the note is sealed again within the press, not
    // when its window has gone.
    EXPECT_FALSE(desktop->isNoteUnlocked(sealed.id));
    EXPECT_TRUE(desktop->isNoteSealed(sealed.id));
}

TEST_F(PeekEntriesTest, ACollapsedStacksMemberExpandsItOnTheScreenOfItsBubble)
{
    NoteStack &stack = collapsedPile();
    // x 2400 is on the right display, while the pointer and the members' old frames are on the
    // left, so only the bubble can lead the stack there.
    stackBubble(stack, {2400, 500});

    peek().peekNote(a.id, false);
    EXPECT_FALSE(stack.isCollapsed) << "another program in front or not";
    for (const QUuid &member : {a.id, b.id}) {
        SCOPED_TRACE(qPrintable(member.toString()));
        EXPECT_TRUE(shown(member));
        EXPECT_GE(window(member).frame().x(), rightScreen.frame.x());
    }
}

TEST_F(PeekEntriesTest, HeldDownTheShortcutExpandsABubblelessStackUnderThePointerWithoutActivating)
{
    NoteStack &stack = collapsedPile();
    // Without a bubble the pointer decides: x 2000 is on the right display.
    screens.pointer = Point(2000, 500);
    // Compared with the count before the press, so activations during the start do not matter.
    const int activationsBefore = activations;

    peek().peekNoteKeepingDrag(b.id);
    EXPECT_FALSE(stack.isCollapsed);
    EXPECT_GE(window(a.id).frame().x(), rightScreen.frame.x());
    EXPECT_EQ(activations, activationsBefore) << "the drag in front goes on";
}

TEST_F(PeekEntriesTest, PeekLastNoteOnADeletedNoteDoesNothing)
{
    start({a});
    // An id the stack lists but no note stands behind. Being listed is not enough to take the
    // hidden mark away.
    const QUuid deleted = QUuid::createUuid();
    NoteStack &stack = *registeredStack({a.id, deleted});
    desktop->userHiddenStacks().insert(stack.id);

    peek().revealNote(deleted);
    EXPECT_TRUE(desktop->userHiddenStacks().contains(stack.id));
    peek().revealNote(a.id);
    EXPECT_FALSE(desktop->userHiddenStacks().contains(stack.id)) << "a live member shows it";
}

// Declared ahead because the case's function takes the fixture, and the fixture takes the case as
// its parameter.
class PeekRevealHiddenStackTest;

struct HiddenStackCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    // Puts the stack of a and b (open, shown, expanded) into the case's state.
    std::function<void(PeekRevealHiddenStackTest &, NoteStack &)> arrange;
    // True where revealHiddenStack must leave the stack in the user-hidden set, false where it
    // must take it out.
    bool keepsHiddenMark;
};

class PeekRevealHiddenStackTest : public PeekEntriesTest,
                                  public ::testing::WithParamInterface<HiddenStackCase>
{
public:
    // These helpers are public because the table's lambdas stand outside the class and cannot
    // reach the protected members they use.
    void bubbled(NoteStack &stack) { stackBubble(stack, {700, 500}); }
    void memberOutOfView() { orderWindowOut(b.id); }
    void peekedOut(const NoteStack &stack)
    {
        // The subscript makes the stack's entry if there is none. Only the peek's record changes;
        // the members' windows stay in view.
        peek().changeWholeStackPeek([&stack](PeekController::WholeStackPeeks &peeks) {
            peeks[stack.id].isPeekedOut = true;
        });
    }
    void unregister(NoteStack &stack) { controller().unregisterStack(&stack); }
};

TEST_P(PeekRevealHiddenStackTest, ShowHiddenNotesBringsBackOnlyAStackWithSomethingOutOfView)
{
    start({a, b});
    NoteStack &stack = *stackAt({{a.id, a.frame}, {b.id, b.frame}});
    // Copied before arrange runs, since one case unregisters the stack; from then on the test uses
    // only the id.
    const QUuid stackID = stack.id;
    GetParam().arrange(*this, stack);
    desktop->userHiddenStacks().insert(stackID);

    peek().revealHiddenStack(stackID);
    EXPECT_EQ(desktop->userHiddenStacks().contains(stackID), GetParam().keepsHiddenMark);
}

// The mark goes when a stack is collapsed with no bubble, is recorded as peeked out, or has a
// member's window ordered out. It stays when a bubble stands for the stack, when every member is
// in view, or when the stack is no longer registered. The empty first argument leaves the suite
// without a name prefix.
INSTANTIATE_TEST_SUITE_P(
    , PeekRevealHiddenStackTest,
    ::testing::Values(
        HiddenStackCase{"CollapsedWithItsBubbleShowing",
                        [](PeekRevealHiddenStackTest &t, NoteStack &s) { t.bubbled(s); }, true},
        HiddenStackCase{"CollapsedWithoutABubble",
                        [](PeekRevealHiddenStackTest &, NoteStack &s) { s.isCollapsed = true; },
                        false},
        HiddenStackCase{"HiddenByThePeekWithEveryMemberInView",
                        [](PeekRevealHiddenStackTest &t, NoteStack &s) { t.peekedOut(s); }, false},
        HiddenStackCase{"EveryMemberInView", [](PeekRevealHiddenStackTest &, NoteStack &) {}, true},
        HiddenStackCase{"AMemberOutOfView",
                        [](PeekRevealHiddenStackTest &t, NoteStack &) { t.memberOutOfView(); },
                        false},
        HiddenStackCase{"NoLongerLive",
                        [](PeekRevealHiddenStackTest &t, NoteStack &s) { t.unregister(s); }, true}),
    [](const ::testing::TestParamInfo<HiddenStackCase> &info) { return info.param.name; });
