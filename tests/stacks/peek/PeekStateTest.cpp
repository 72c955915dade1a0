/*
 * Seeds the peek's state by hand, makes one call on the controller or the window manager, and
 * reads the outcome back from the same state, the window opacities, the covers and the stored
 * defaults. The first fixture opens four notes but stacks none, so a test that needs a live stack
 * piles three of them itself. The second fixture writes the two default keys before the stacks
 * start, because the stack-drag target is read at launch. Fades and settling move on as the tests
 * advance the scheduler, so a transition can be caught halfway or run to its end.
 */
#include "../StacksFixture.h"
#include "model/values/Identifier.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/PeekController.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

// The peek's own records: whole-stack records and their bookkeeping, the single peek's raised
// opacity, the stack-drag target kept in the user defaults and the member order, on the real
// stack controller and window manager with offscreen windows and the manual scheduler.
namespace {

class PeekStateTest : public StacksFixture
{
protected:
    // The three frames share x and size and step up by 30, and y is the bottom edge, so `a` (300)
    // lies lowest and `c` (360) highest. The loose note stands 600 to the right, clear of the
    // pile.
    NoteRecord a = note(u"a"_s, {200, 300, 300, 250});
    NoteRecord b = note(u"b"_s, {200, 330, 300, 250});
    NoteRecord c = note(u"c"_s, {200, 360, 300, 250});
    NoteRecord loose = note(u"loose"_s, {800, 300, 300, 250});

    void SetUp() override
    {
        StacksFixture::SetUp();
        openNotes({a, b, c, loose});
        // Gives whatever opening the notes scheduled time to run out, so a test starts from
        // settled windows.
        scheduler.advanceSeconds(10);
    }

    PeekController &peek() { return controller().peek(); }
    // Builds the stack on the spot, so a test calls this once and keeps the reference. `a` is
    // listed first, and the target tests below expect it as the note the peek aims at.
    NoteStack &pile() { return *stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}}); }
    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }
    bool covered(const NoteRecord &record)
    {
        return desktop->room<NoteChromeStates>().contentCoverState(record.id)->isVisible();
    }
    // Reads the defaults and not the controller's field, so a check through here proves that the
    // target was really written out.
    std::optional<QString> storedTarget(const char *key) const
    {
        return defaults.value<QString>(key);
    }
};

} // namespace

TEST_F(PeekStateTest, CancellingAHiddenStackShowsItLetsItsHideGoAndWrapsTheGeneration)
{
    NoteStack &stack = pile();
    const QUuid shownStack = QUuid::createUuid();
    peek().changeWholeStackPeek([&](auto &peeks) {
        peeks[stack.id].isPeekedOut = true;
        // The largest 64-bit value, so that the next step of the generation has to wrap: 2^64 - 1
        // plus one is 0.
        peeks[stack.id].transitionGeneration = std::numeric_limits<quint64>::max();
        peeks[stack.id].noteIDs = {a.id, b.id};
        peeks[shownStack].transitionGeneration = 5;
    });
    // The user's hide is set for both stacks though only the first has a peeked-out record, which
    // lets one cancel release its own hide and the other leave the set alone.
    desktop->userHiddenStacks() = {stack.id, shownStack};
    // The hide was cut short: one member half faded and covered, one already out of view.
    setWindowAlpha(window(a), 0.4);
    showContentCover(a.id);
    orderWindowOut(b.id);
    setWindowAlpha(window(b), 0);
    // Made after the seeding above, so it counts just the signals that the cancels cause.
    QSignalSpy libraryChanged(&controller().savedStacks, &SavedStackLibrary::entriesChanged);

    peek().cancelWholeStackPeekTransition(stack.id);
    const PeekController::WholeStackPeekState record = peek().wholeStackPeek().value(stack.id);
    EXPECT_EQ(record.transitionGeneration, 0u);
    EXPECT_FALSE(record.isPeekedOut);
    EXPECT_EQ(desktop->userHiddenStacks(), QSet<QUuid>{shownStack});
    EXPECT_EQ(libraryChanged.size(), 1);
    // `a` was caught at 0.4 and is still in view, so the cancel has to put it back to full opacity
    // itself; no later fade would.
    EXPECT_DOUBLE_EQ(window(a).windowOpacity(), 1.0);
    EXPECT_FALSE(covered(a));
    // A window out of view keeps its alpha until it is shown.
    EXPECT_DOUBLE_EQ(window(b).windowOpacity(), 0.0);

    // A stack already shown keeps the user's hide and the library hears of nothing.
    peek().cancelWholeStackPeekTransition(shownStack);
    // The generation moves on even for a stack that was not hidden, 5 to 6, so steps already
    // scheduled under 5 can tell they are out of date.
    EXPECT_EQ(peek().wholeStackPeek().value(shownStack).transitionGeneration, 6u);
    EXPECT_EQ(desktop->userHiddenStacks(), QSet<QUuid>{shownStack});
    EXPECT_EQ(libraryChanged.size(), 1);

    const QUuid unknown = QUuid::createUuid();
    peek().cancelWholeStackPeekTransition(unknown);
    // A cancel must not create a record as a side effect. The check uses contains, since value
    // would hand back a default record for a missing key.
    EXPECT_FALSE(peek().wholeStackPeek().contains(unknown));
}

TEST_F(PeekStateTest, ACancelStopsAFadeStillRunning)
{
    NoteStack &stack = pile();
    // With Reduce Motion on there might be no running fade to stop, so it is held off here.
    peek().reduceMotion = [] { return false; };
    peek().changeWholeStackPeek([&](auto &peeks) {
        peeks[stack.id].isPeekedOut = true;
        peeks[stack.id].noteIDs = {a.id};
    });
    peek().fadeWindow(window(a), PeekFade::out());
    scheduler.advanceSeconds(0.06);

    peek().cancelWholeStackPeekTransition(stack.id);
    // Half a second more would let a surviving fade go on writing lower opacities. Ending at 1.0
    // therefore shows both that the window was restored and that the fade was stopped.
    scheduler.advanceSeconds(0.5);
    EXPECT_DOUBLE_EQ(window(a).windowOpacity(), 1.0);
}

TEST_F(PeekStateTest, AHiddenStackKeepsTheUsersHideAndShowingItLetsItGo)
{
    NoteStack &stack = pile();
    desktop->userHiddenStacks() = {stack.id};
    QSignalSpy libraryChanged(&controller().savedStacks, &SavedStackLibrary::entriesChanged);

    // No cancel is involved here: writing the record is itself what tells the library and, when
    // the flag falls, lets go of the user's hide.
    peek().changeWholeStackPeek([&](auto &peeks) { peeks[stack.id].isPeekedOut = true; });
    EXPECT_EQ(desktop->userHiddenStacks(), QSet<QUuid>{stack.id});
    peek().changeWholeStackPeek([&](auto &peeks) { peeks[stack.id].isPeekedOut = false; });
    EXPECT_TRUE(desktop->userHiddenStacks().isEmpty());
    // One signal for the change to hidden and one for the change back to shown.
    EXPECT_EQ(libraryChanged.size(), 2);
}

TEST_F(PeekStateTest, ADragResetLeavesACollapsedStackAlone)
{
    NoteStack &stack = pile();
    // The flag is set directly, without a real collapse, so the windows and the cover stay as the
    // test left them and any change must come from the reset.
    stack.isCollapsed = true;
    showContentCover(b.id);
    const qint64 coverGeneration = controller().memberChrome().contentCoverGen.value(stack.id);

    peek().resetWholeStackPeekForDrag(stack);
    // The reset returns before it touches anything: no record, no cover lowered, no new cover
    // generation.
    EXPECT_FALSE(peek().wholeStackPeek().contains(stack.id));
    EXPECT_TRUE(covered(b));
    EXPECT_EQ(controller().memberChrome().contentCoverGen.value(stack.id), coverGeneration);
}

TEST_F(PeekStateTest, ADragResetShowsTheStackUncoveredAndOpaque)
{
    NoteStack &stack = pile();
    stack.peekedOutIDs = {c.id};
    showContentCover(b.id);
    showContentCover(c.id);
    // The members start in three different states: `a` fully clear, `b` covered, `c` covered, half
    // faded and peeked out. The reset has to bring them to the same one.
    setWindowAlpha(window(a), 0);
    setWindowAlpha(window(c), 0.3);
    const qint64 coverGeneration = controller().memberChrome().contentCoverGen.value(stack.id);

    peek().resetWholeStackPeekForDrag(stack);
    const PeekController::WholeStackPeekState fresh = peek().wholeStackPeek().value(stack.id);
    // There was no record before, so the generation counts from 0 to 1.
    EXPECT_EQ(fresh.transitionGeneration, 1u);
    EXPECT_FALSE(fresh.isPeekedOut);
    EXPECT_TRUE(fresh.noteIDs.isEmpty() && fresh.editNoteIDs.isEmpty());
    // A new cover generation takes the covers away from an earlier transition, whose end would
    // otherwise still act on them.
    EXPECT_GT(controller().memberChrome().contentCoverGen.value(stack.id), coverGeneration);
    EXPECT_FALSE(covered(b) || covered(c));
    EXPECT_DOUBLE_EQ(window(a).windowOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(window(c).windowOpacity(), 1.0);

    // Over a record mid-transition: the opacities to write back stay, the rest goes.
    peek().changeWholeStackPeek([&](auto &peeks) {
        // The fields in order are the peeked notes, the notes peeked for editing, the opacities to
        // write back, the peeked-out flag and the generation.
        peeks[stack.id] = {{a.id}, {c.id}, {{a.id, 0.3}}, true,
                           std::numeric_limits<quint64>::max()};
    });
    peek().resetWholeStackPeekForDrag(stack);
    const PeekController::WholeStackPeekState again = peek().wholeStackPeek().value(stack.id);
    EXPECT_EQ(again.transitionGeneration, 0u);
    EXPECT_FALSE(again.isPeekedOut);
    EXPECT_TRUE(again.noteIDs.isEmpty() && again.editNoteIDs.isEmpty());
    // The 0.3 has to survive the reset: it is the record of what `a` looked like before its
    // opacity was raised, and dropping it would leave nothing to restore from.
    EXPECT_EQ(again.originalOpacities, (QHash<QUuid, double>{{a.id, 0.3}}));
}

TEST_F(PeekStateTest, ANoteLeavingThePeekLeavesEveryRecordButTheRecordsStay)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    peek().changeWholeStackPeek([&](auto &peeks) {
        // `a` stands twice in the edit list, so the removal has to take out each occurrence and
        // not stop at the first.
        peeks[first] = {{a.id, b.id}, {a.id, b.id, a.id}, {{a.id, 0.2}, {b.id, 0.4}}, true, 3};
        peeks[second] = {{a.id}, {}, {}, false, 1};
    });

    peek().removeNoteFromWholeStackPeeks(a.id);
    const PeekController::WholeStackPeekState kept = peek().wholeStackPeek().value(first);
    EXPECT_EQ(kept.noteIDs, QSet<QUuid>{b.id});
    EXPECT_EQ(kept.editNoteIDs, QList<QUuid>{b.id});
    EXPECT_EQ(kept.originalOpacities, (QHash<QUuid, double>{{b.id, 0.4}}));
    EXPECT_TRUE(kept.isPeekedOut);
    EXPECT_EQ(kept.transitionGeneration, 3u);
    // The second record held nothing but `a`. It stays, emptied, so its generation is not lost and
    // does not start over.
    ASSERT_TRUE(peek().wholeStackPeek().contains(second));
    EXPECT_TRUE(peek().wholeStackPeek().value(second).noteIDs.isEmpty());
    // The opacity was not written back.
    EXPECT_DOUBLE_EQ(stored(a.id).opacity, a.opacity);
}

TEST_F(PeekStateTest, ClosingANoteTakesItOutOfThePeek)
{
    const QUuid stackID = QUuid::createUuid();
    // The records, the single note and the all-notes set each name the loose note, so a closing
    // that forgets one of them shows up below.
    peek().changeWholeStackPeek(
        [&](auto &peeks) { peeks[stackID] = {{loose.id, a.id}, {loose.id}, {}, true, 1}; });
    peek().singleNoteID = loose.id;
    peek().allNoteIDs = {loose.id, a.id};

    // Goes through the window manager and not the peek, so this also covers the link from a
    // closing note to the peek's clean-up.
    desktop->closeNote(loose.id, false, false);
    EXPECT_EQ(peek().wholeStackPeek().value(stackID).noteIDs, QSet<QUuid>{a.id});
    EXPECT_TRUE(peek().wholeStackPeek().value(stackID).editNoteIDs.isEmpty());
    EXPECT_FALSE(peek().singleNoteID);
    EXPECT_EQ(peek().allNoteIDs, QSet<QUuid>{a.id});
}

TEST_F(PeekStateTest, TheSingleBoostEndsOnceAndOnlyForAnotherNoteShown)
{
    peek().singleNoteID = a.id;
    // The boost pairs the raised note with the opacity it goes back to.
    peek().singleOpacityBoost = PeekController::OpacityBoost{a.id, 0.3};

    // The peeked note itself shown keeps its raised opacity.
    desktop->noteDidShow(a.id);
    EXPECT_EQ(peek().singleNoteID, a.id);
    ASSERT_TRUE(peek().singleOpacityBoost);

    desktop->noteDidShow(b.id);
    EXPECT_FALSE(peek().singleNoteID);
    EXPECT_FALSE(peek().singleOpacityBoost);
    // Taken after the boost has ended, so the second call below can be seen to write nothing more
    // to the note.
    const double opacity = stored(a.id).opacity;
    peek().endSingleOpacityBoost();
    EXPECT_FALSE(peek().singleOpacityBoost);
    EXPECT_DOUBLE_EQ(stored(a.id).opacity, opacity);
}

TEST_F(PeekStateTest, AnotherNoteShownEndsTheRaiseWhateverNoteTheSinglePeekIsOn)
{
    // The single peek on no note (a bubble hide cleared it) or on the very note now shown.
    for (const std::optional<QUuid> &single : {std::optional<QUuid>(), std::optional(b.id)}) {
        SCOPED_TRACE(single ? "on the note shown" : "on no note");
        // The store gets the raised opacity first, as a real boost would leave it; otherwise the
        // return to 0.3 would not show as a change from a known value.
        store->updateNote(a.id, true,
                          [](NoteRecord &note) { note.opacity = PeekController::boostedOpacity; });
        peek().singleNoteID = single;
        peek().singleOpacityBoost = PeekController::OpacityBoost{a.id, 0.3};

        desktop->noteDidShow(b.id);
        EXPECT_FALSE(peek().singleOpacityBoost);
        EXPECT_DOUBLE_EQ(stored(a.id).opacity, 0.3);
        // The end of the boost clears the single peek when that was on another note than the one
        // shown, as in the test above. On no note, or on the one shown, it stays as it was.
        EXPECT_EQ(peek().singleNoteID, single);
    }
}

TEST_F(PeekStateTest, MembersSortByTheirBottomEdgeKeepingTiesInOrder)
{
    const QUuid low = QUuid::createUuid();
    const QUuid tieFirst = QUuid::createUuid();
    const QUuid tieSecond = QUuid::createUuid();
    const QUuid high = QUuid::createUuid();
    // The bottom edges are 500, 200, -50 and 200, so the order becomes -50, 200, 200, 500. The
    // tied notes differ in x and height and must still keep the order they came in, which takes a
    // stable sort.
    QList<std::pair<QUuid, Rect>> members{{high, {0, 500, 100, 100}},
                                          {tieFirst, {300, 200, 100, 400}},
                                          {low, {0, -50, 100, 100}},
                                          {tieSecond, {0, 200, 50, 50}}};
    PeekController::sortMembersByBottomEdge(members);
    QList<QUuid> order;
    for (const auto &[id, frame] : members)
        order.append(id);
    EXPECT_EQ(order, (QList<QUuid>{low, tieFirst, tieSecond, high}));
}

TEST_F(PeekStateTest, DraggingAStackMakesItTheTargetKeptInTheDefaults)
{
    NoteStack &stack = pile();
    // A clear member shows that starting a drag also resets the stack's peek: its opacity returns
    // to 1 and a first record is written at generation 1.
    setWindowAlpha(window(b), 0);

    controller().stackDrag().dragStack(stack, true, {300, 400});
    ASSERT_TRUE(peek().lastStackDragPeekTarget);
    EXPECT_EQ(*peek().lastStackDragPeekTarget,
              (PeekController::StackDragPeekTarget{stack.id, a.id}));
    EXPECT_EQ(storedTarget(PeekController::stackDragTargetStackKey), Identifier::text(stack.id));
    EXPECT_EQ(storedTarget(PeekController::stackDragTargetNoteKey), Identifier::text(a.id));
    EXPECT_EQ(peek().wholeStackPeek().value(stack.id).transitionGeneration, 1u);
    EXPECT_DOUBLE_EQ(window(b).windowOpacity(), 1.0);
    // The drag is settled and given two seconds to finish before notes are viewed, so that its own
    // steps don't mix with the checks below.
    controller().stackDrag().settleStackDrag(stack);
    scheduler.advanceSeconds(2);

    // Viewing a member keeps it; viewing a note outside the stack forgets it.
    desktop->recordLastViewed(b.id);
    EXPECT_TRUE(peek().lastStackDragPeekTarget);
    desktop->recordLastViewed(loose.id);
    EXPECT_FALSE(peek().lastStackDragPeekTarget);
    EXPECT_FALSE(defaults.contains(PeekController::stackDragTargetStackKey));
    EXPECT_FALSE(defaults.contains(PeekController::stackDragTargetNoteKey));
}

TEST_F(PeekStateTest, AMemberOfAnotherStackForgetsTheTarget)
{
    NoteStack &stack = pile();
    NoteStack &other = *registeredStack({loose.id});
    peek().lastStackDragPeekTarget = PeekController::StackDragPeekTarget{stack.id, a.id};
    // The field was set directly, so this call is what fills the defaults. Without it the last
    // check would not show that the key was removed.
    peek().persistStackDragPeekTarget();

    peek().forgetStackDragPeekTargetUnlessMember(c.id);
    EXPECT_TRUE(peek().lastStackDragPeekTarget);
    // Being stacked is not enough to keep the target: the loose note is a member, but of the other
    // stack.
    peek().forgetStackDragPeekTargetUnlessMember(other.orderedNoteIDs.constFirst());
    EXPECT_FALSE(peek().lastStackDragPeekTarget);
    EXPECT_FALSE(defaults.contains(PeekController::stackDragTargetNoteKey));
}

TEST_F(PeekStateTest, ForgettingTheLastViewedNoteForgetsTheTarget)
{
    // The stack id belongs to no live stack, so forgetting must work without looking the stack up.
    peek().lastStackDragPeekTarget =
        PeekController::StackDragPeekTarget{QUuid::createUuid(), a.id};
    peek().persistStackDragPeekTarget();

    desktop->room<LastViewedNote>().forgetLastViewed();
    EXPECT_FALSE(peek().lastStackDragPeekTarget);
    EXPECT_FALSE(defaults.contains(PeekController::stackDragTargetStackKey));
}

TEST_F(PeekStateTest, ClosingAStackMakesItTheTargetAndItsFrontTheSingleNote)
{
    NoteStack &stack = pile();
    // Copied now, because closing destroys the stack and the reference can't be read afterwards.
    const QUuid stackID = stack.id;

    controller().savedStackOpening().closeStack(stack);
    scheduler.advanceSeconds(0.5); // the members fade out first
    ASSERT_TRUE(peek().lastStackDragPeekTarget);
    EXPECT_EQ(*peek().lastStackDragPeekTarget,
              (PeekController::StackDragPeekTarget{stackID, a.id}));
    EXPECT_EQ(peek().singleNoteID, a.id);
    EXPECT_EQ(storedTarget(PeekController::stackDragTargetNoteKey), Identifier::text(a.id));
}

// The target the launch reads back from the defaults.
class PeekStateRestoreTest : public StacksFixture
{
protected:
    // Both keys must be written before the stacks start, since the controller takes the target
    // from them while starting. Returns what it made of them, empty where they were refused.
    std::optional<PeekController::StackDragPeekTarget> launchWith(const QString &stackText,
                                                                  const QString &noteText)
    {
        defaults.setValue(PeekController::stackDragTargetStackKey, stackText);
        defaults.setValue(PeekController::stackDragTargetNoteKey, noteText);
        startStacks();
        return controller().peek().lastStackDragPeekTarget;
    }
};

TEST_F(PeekStateRestoreTest, ALaunchRestoresAValidTargetAsStored)
{
    const QUuid stackID = QUuid::createUuid();
    const QUuid noteID = QUuid::createUuid();
    // The stack's text goes in lower-cased, so the launch has to accept an id whatever its case
    // and then store it again as Identifier writes it.
    const auto restored = launchWith(Identifier::text(stackID).toLower(), Identifier::text(noteID));
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, (PeekController::StackDragPeekTarget{stackID, noteID}));
    // Written back in the canonical form.
    EXPECT_EQ(defaults.value<QString>(PeekController::stackDragTargetStackKey),
              Identifier::text(stackID));
}

TEST_F(PeekStateRestoreTest, AMalformedNoteIDLeavesNoTargetAndBothKeysStored)
{
    const QString stackText = Identifier::text(QUuid::createUuid());
    // One bad half spoils the pair, even though the stack's id is valid. Unlike forgetting a
    // target, which removes the keys, a failed restore leaves both texts as they were.
    EXPECT_FALSE(launchWith(stackText, u"xyz"_s));
    EXPECT_EQ(defaults.value<QString>(PeekController::stackDragTargetStackKey), stackText);
    EXPECT_EQ(defaults.value<QString>(PeekController::stackDragTargetNoteKey), u"xyz"_s);
}
