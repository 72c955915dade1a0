/*
 * Checks how showWholeStack() brings back a stack the peek has hidden, and when a stack counts as
 * already in view. A typical test builds a column with openPile(), writes the hidden state into
 * the stack's record, calls the show, then moves the manual clock to chosen moments and reads
 * window alphas, content covers and the record. That record ties the steps together: its
 * generation number tells which transition is current, and its note IDs stay until the reveal
 * ends. openPile() has to come first, since it fills the ids the later steps use.
 */
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/peek/PeekController.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtWidgets/QWidget>
#include <memory>

namespace {

// A stack of open notes in one pile column, the first its column's head, with the peek's fades
// running on the manual clock.
class PeekWholeStackShowTest : public StacksFixture
{
protected:
    // Gives the notes y values 30 apart (300, 270, 240 for three) and makes one stack of them. IDs
    // are appended in the order made, so ids[0] is the column's head; a second call in the same
    // test would add to the list, not start it afresh.
    NoteStack &openPile(int count)
    {
        QList<NoteRecord> records;
        for (int index = 0; index < count; ++index)
            records.append(note(QStringLiteral("Member %1").arg(index), frameOf(index)));
        openNotes(records);
        QList<std::pair<QUuid, Rect>> members;
        for (int index = 0; index < count; ++index) {
            ids.append(records.at(index).id);
            members.append({ids.last(), frameOf(index)});
        }
        NoteStack &stack = *stackAt(members);
        // With reduced motion reported as off, the fades run whatever the machine's own setting
        // is.
        peek().reduceMotion = [] { return false; };
        return stack;
    }

    static Rect frameOf(int index) { return {200, 300 - 30.0 * index, 330, 480}; }

    PeekController &peek() { return controller().peek(); }

    // As the whole-stack hide leaves a stack: its windows ordered out at full alpha, the stack
    // recorded as hidden.
    void hideAsThePeekDoes(NoteStack &stack, const QList<QUuid> &members)
    {
        for (const QUuid &member : members)
            orderWindowOut(member);
        peek().changeWholeStackPeek([&](PeekController::WholeStackPeeks &peeks) {
            PeekController::WholeStackPeekState &state = peeks[stack.id];
            state.noteIDs = QSet<QUuid>(members.cbegin(), members.cend());
            state.isPeekedOut = true;
            // A number that a stack without a record would not show: a show that goes through is
            // then seen as 6, and one that is refused still reads 5.
            state.transitionGeneration = 5;
        });
    }

    // Returns a copy, so it must be called again after each step. A stack without a record yields
    // a default state, whose note IDs are empty too; contains() is what tells the two apart.
    PeekController::WholeStackPeekState record(const NoteStack &stack)
    {
        return peek().wholeStackPeek().value(stack.id);
    }

    double alpha(const QUuid &noteID) { return desktop->windowWidget(noteID)->windowOpacity(); }
    bool covered(const QUuid &noteID)
    {
        return desktop->room<NoteChromeStates>().contentCoverState(noteID)->isVisible();
    }
    // The comparison is exact. That holds for 0 and 1, but a widget keeps its opacity in steps of
    // 1/255, so values between may not read back as they were set.
    qsizetype countAtAlpha(const QList<QUuid> &noteIDs, double value)
    {
        return std::ranges::count_if(noteIDs, [&](const QUuid &id) { return alpha(id) == value; });
    }

    QList<QUuid> ids;
};

TEST_F(PeekWholeStackShowTest, PeekHiddenStackFadesBackUnderCoversThenEnds)
{
    NoteStack &stack = openPile(3);
    hideAsThePeekDoes(stack, {ids[0], ids[1]});
    // Still in view, half faded: it keeps its alpha and is not taken to nothing.
    setNoteWindowAlpha(*desktop->window(ids[2]), 0.5);

    peek().showWholeStack(stack, false);

    // The front member takes the keyboard: the lowest on screen, the last made.
    EXPECT_TRUE(processEventsUntil(
        [&] { return QApplication::activeWindow() == desktop->windowWidget(ids[2]); }));
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, std::optional<QUuid>(ids[2]));

    // The flag drops as soon as the show begins, while the IDs of the hidden members stay in the
    // record until the reveal is over.
    EXPECT_FALSE(record(stack).isPeekedOut);
    EXPECT_EQ(record(stack).transitionGeneration, 6u);
    EXPECT_EQ(record(stack).noteIDs, (QSet<QUuid>{ids[0], ids[1]}));
    for (const QUuid &member : ids)
        EXPECT_TRUE(desktop->windowWidget(member)->isVisible());
    // The clock has not been advanced yet, so these windows are on screen but still wait at alpha
    // 0 for their fades.
    EXPECT_EQ(alpha(ids[0]), 0);
    EXPECT_EQ(alpha(ids[1]), 0);
    // Set as 0.5, the opacity reads back as about 0.498, hence the tolerance.
    EXPECT_NEAR(alpha(ids[2]), 0.5, 0.01);
    // The column's head keeps its content; a buried member shows paper until its fade lands.
    EXPECT_FALSE(covered(ids[0]));
    EXPECT_TRUE(covered(ids[1]));
    EXPECT_FALSE(covered(ids[2]));
    // An animated show holds off reconciling and member hover for a while; the immediate show
    // further down leaves both at 0.
    EXPECT_GT(stack.ordering.reconcileSuppressedUntil, 0);
    EXPECT_GT(stack.hover.memberHoverSuppressedUntil, 0);

    scheduler.advanceSeconds(0.6);
    for (const QUuid &member : ids)
        EXPECT_EQ(alpha(member), 1);
    EXPECT_FALSE(covered(ids[1]));
    EXPECT_TRUE(record(stack).noteIDs.isEmpty());
    EXPECT_TRUE(record(stack).editNoteIDs.isEmpty());
    EXPECT_FALSE(desktop->room<LaunchVisibility>().userHiddenStackIDs.contains(stack.id));
}

TEST_F(PeekWholeStackShowTest, PeekFivePiledAndTwoBesideEndAtTheRevealsTimes)
{
    NoteStack &stack = openPile(7);
    const QList<QUuid> pile = ids.mid(0, 5);
    const QList<QUuid> beside = ids.mid(5);
    stack.peekedOutIDs = beside;
    // openPile() put these two at y 150 and 120 in the column, so finding them at 700, 300 after
    // the show proves they were moved to the recorded frames.
    for (const QUuid &member : beside)
        stack.peekedOutFrames.insert(member, Rect(700, 300, 330, 480));
    hideAsThePeekDoes(stack, ids);

    peek().showWholeStack(stack, false);
    // Peeked-out members go back to their places beside the pile.
    for (const QUuid &member : beside)
        EXPECT_EQ(noteWindowFrame(*desktop->window(member)), Rect(700, 300, 330, 480));

    // The pile's fades start 0.04 s apart, the last at 0.16 s; both beside by 0.02 s.
    scheduler.advanceSeconds(0.15);
    // Starts at 0, 0.04, 0.08, 0.12 and 0.16 s mean that at 0.15 s four fades are under way and
    // one window is still at nothing.
    EXPECT_EQ(countAtAlpha(pile, 0), 1);
    EXPECT_EQ(countAtAlpha(beside, 0), 0);
    // The next checks fall at 0.43, 0.45 and 0.47 s. The cover lifts between the first two and the
    // record empties between the last two, so the covers are gone before the reveal is closed.
    scheduler.advanceSeconds(0.28);
    EXPECT_TRUE(covered(ids[1]));
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(covered(ids[1]));
    EXPECT_FALSE(record(stack).noteIDs.isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(record(stack).noteIDs.isEmpty());
    EXPECT_EQ(countAtAlpha(ids, 1), 7);
    EXPECT_EQ(stack.peekedOutIDs, beside);
}

TEST_F(PeekWholeStackShowTest, PeekImmediateShowIsOpaqueAtOnceWithoutActivating)
{
    NoteStack &stack = openPile(3);
    hideAsThePeekDoes(stack, ids);
    // Opening the notes may already have activated windows, so only the change from here on
    // counts.
    const int activationsBefore = activations;

    peek().showWholeStack(stack, true);

    // The clock is not advanced after the show, so everything checked here must happen within the
    // call itself.
    EXPECT_EQ(countAtAlpha(ids, 1), 3);
    for (const QUuid &member : ids) {
        EXPECT_TRUE(desktop->windowWidget(member)->isVisible());
        EXPECT_FALSE(covered(member));
    }
    EXPECT_TRUE(record(stack).noteIDs.isEmpty());
    EXPECT_FALSE(record(stack).isPeekedOut);
    EXPECT_EQ(stack.ordering.reconcileSuppressedUntil, 0);
    EXPECT_EQ(stack.hover.memberHoverSuppressedUntil, 0);
    EXPECT_EQ(activations, activationsBefore);
    for (const QUuid &member : ids)
        EXPECT_NE(QApplication::activeWindow(), desktop->windowWidget(member));
    // Reported shown all the same.
    ASSERT_TRUE(desktop->room<LastViewedNote>().lastViewedNoteID);
    EXPECT_TRUE(ids.contains(*desktop->room<LastViewedNote>().lastViewedNoteID));
}

TEST_F(PeekWholeStackShowTest, PeekHideDuringTheRevealSilencesItsLaterSteps)
{
    NoteStack &stack = openPile(3);
    hideAsThePeekDoes(stack, ids);
    peek().showWholeStack(stack, false);
    // The first fade starts at 0 and the second is due at 0.04 s, so at 0.02 s exactly one of the
    // three has begun.
    scheduler.advanceSeconds(0.02);
    // A hide takes the next generation, as every transition does.
    peek().changeWholeStackPeek([&](PeekController::WholeStackPeeks &peeks) {
        // The show went from 5 to 6 and this makes it 7, so steps still waiting from the show
        // belong to an outdated generation and must do nothing.
        ++peeks[stack.id].transitionGeneration;
        peeks[stack.id].isPeekedOut = true;
    });

    scheduler.advanceSeconds(0.6);
    // Only the fade begun before the hide ran; the covers it raised stay for the hide's end.
    EXPECT_EQ(countAtAlpha(ids, 0), 2);
    EXPECT_TRUE(covered(ids[1]));
    // Emptying the record is the reveal's last step, and it is silenced with the others.
    EXPECT_EQ(record(stack).noteIDs, QSet<QUuid>(ids.cbegin(), ids.cend()));
}

TEST_F(PeekWholeStackShowTest, PeekOrderingRefusedPutsReadiedWindowsBack)
{
    NoteStack &stack = openPile(3);
    hideAsThePeekDoes(stack, ids);
    // Narrowed to one of the three hidden members, so a show that rewrote the list before being
    // refused would be noticed.
    peek().changeWholeStackPeek(
        [&](PeekController::WholeStackPeeks &peeks) { peeks[stack.id].noteIDs = {ids[0]}; });
    // A question comes up over the program while the members are readied.
    std::unique_ptr<QWidget> question;
    QObject watching;
    // A member's alpha going to 0 is part of readying it, so the question appears midway through
    // the show, and just once. The connection ends with the context object, which is declared
    // after the question and so destroyed before it, while the captured pointer still exists.
    QObject::connect(desktop->window(ids[1]), &NoteWindow::alphaValueChanged, &watching,
                     [&](double value) {
                         if (value != 0 || question)
                             return;
                         question = std::make_unique<QWidget>();
                         question->setWindowModality(Qt::ApplicationModal);
                         question->show();
                     });

    peek().showWholeStack(stack, false);

    ASSERT_TRUE(question);
    EXPECT_TRUE(record(stack).isPeekedOut);
    EXPECT_EQ(record(stack).transitionGeneration, 5u);
    EXPECT_EQ(record(stack).noteIDs, QSet<QUuid>{ids[0]});
    for (const QUuid &member : ids) {
        EXPECT_FALSE(desktop->windowWidget(member)->isVisible());
        // The alpha taken to 0 while readying must be undone too, or the window would be invisible
        // when next ordered in.
        EXPECT_EQ(alpha(member), 1);
    }
}

TEST_F(PeekWholeStackShowTest, PeekStackAlreadyFullyShownRaisesNoCoversNorHolds)
{
    NoteStack &stack = openPile(3);
    for (const QUuid &member : ids)
        ASSERT_TRUE(noteWindowExposed(member));
    ASSERT_TRUE(peek().allMembersFullyShown(ids));
    // The chrome is refreshed first so that the reading before the show is up to date. A stack
    // without a bar reads -1 both times, which still compares equal.
    const double barAlpha = [&] {
        controller().stackChrome().refreshStackChrome(stack, 0, true);
        QWidget *bar = stack.chrome.stackBarPanel;
        return bar ? bar->windowOpacity() : -1;
    }();

    peek().showWholeStack(stack, false);

    // The stack had no record, so its first transition is number 1: the show still counts as one
    // although nothing had to fade.
    EXPECT_EQ(record(stack).transitionGeneration, 1u);
    EXPECT_TRUE(record(stack).noteIDs.isEmpty());
    for (const QUuid &member : ids)
        EXPECT_FALSE(covered(member));
    EXPECT_EQ(stack.ordering.reconcileSuppressedUntil, 0);
    EXPECT_EQ(stack.hover.memberHoverSuppressedUntil, 0);
    QWidget *bar = stack.chrome.stackBarPanel;
    EXPECT_EQ(bar ? bar->windowOpacity() : -1, barAlpha);
    scheduler.advanceSeconds(0.4);
    EXPECT_EQ(countAtAlpha(ids, 1), 3);
}

TEST_F(PeekWholeStackShowTest, PeekFullyShownNeedsEveryWindowShownAboveAlmostOpaque)
{
    NoteStack &stack = openPile(2);
    // An empty list has no member that fails the test, so it counts as fully shown.
    EXPECT_TRUE(peek().allMembersFullyShown({}));
    EXPECT_TRUE(peek().allMembersFullyShown(ids));
    setNoteWindowAlpha(*desktop->window(ids[1]), 0.99);
    EXPECT_FALSE(peek().allMembersFullyShown(ids));
    EXPECT_FALSE(peek().allMembersFullyShown({QUuid::createUuid()}));
    // Alpha goes back to 1 so that the next refusal can come only from the window being ordered
    // out.
    setNoteWindowAlpha(*desktop->window(ids[1]), 1);
    orderWindowOut(ids[1]);
    EXPECT_FALSE(peek().allMembersFullyShown(ids));
    Q_UNUSED(stack);
}

TEST_F(PeekWholeStackShowTest, PeekStackWithNothingToShowChangesNothing)
{
    NoteStack &stack = openPile(2);
    controller().setLayout({});

    peek().showWholeStack(stack, false);

    // Asks for the entry itself, since record() would return a default state and hide whether one
    // had been added.
    EXPECT_FALSE(peek().wholeStackPeek().contains(stack.id));
}

} // namespace
