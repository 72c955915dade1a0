/*
 * Checks the release of a dragged stack, which acts on what the last scan left in the absorb
 * state: a candidate, whether it is armed, or a target refused for lack of room. Most tests scan
 * at an offset from a target, sometimes change the world, then commit and compare member lists,
 * glow and capacity notice. One goes through the drag's own step and settle instead. An armed
 * target is joined or merged into if it still qualifies at the release; otherwise the stacks stay
 * as they were.
 */
#include "AbsorbFixture.h"
#include "FakeFrameAnimator.h"
#include "TestSupport.h"
#include "model/stacks/StackDragSession.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtWidgets/QMessageBox>

// The release of a dragged stack carrying out what its last scan found.
class StackAbsorbCommitTest : public AbsorbFixture
{
protected:
    void commit() { controller().stackDrops().commitStackAbsorb(*dragged); }

    // A leftover value could be taken for the finding of a later scan. No glow here means that the
    // drag has let go of the panel; the panel itself may live on as a confirmation or while it
    // fades.
    void expectAbsorbCleared()
    {
        EXPECT_EQ(absorb().absorbCandidateID, std::nullopt);
        EXPECT_FALSE(absorb().absorbArmed);
        EXPECT_EQ(absorb().absorbCapacityRefusalTargetID, std::nullopt);
        EXPECT_EQ(glow(), nullptr);
    }

    // The notice's count of notes that would not fit; 0 when none shows.
    int noticedCount()
    {
        // The notice shows up while events are processed, so this polls for it and answers 0 when
        // the wait runs out.
        QPointer<QMessageBox> notice;
        if (!processEventsUntil([&] { return (notice = shownCapacityNotice()); }))
            return 0;
        // Read before done closes the box, which may delete it.
        const QString text = notice->informativeText();
        notice->done(0);
        // Takes the second word, index 1 when split at spaces, as the number. A word that is no
        // number would give 0.
        return text.section(QLatin1Char(' '), 1, 1).toInt();
    }
};

TEST_F(StackAbsorbCommitTest, AnArmedLooseNoteJoinsAtTheBackFromWhereItWasAtTheRelease)
{
    scanAt(shifted(loose, 0));
    ASSERT_TRUE(absorb().absorbArmed);
    const QPointer<StackGlowPanel> panel = glow();
    // The window moves by (6, -4) after the scan, so preStackFrames shows whether the frame was
    // read at the release or kept from the scan.
    const Rect atRelease = loose.frame.offsetBy(6, -4);
    setNoteWindowFrame(window(loose.id), atRelease);

    commit();

    EXPECT_EQ(dragged->orderedNoteIDs, (QList<QUuid>{a.id, b.id, loose.id}));
    EXPECT_EQ(dragged->preStackFrames.value(loose.id), atRelease);
    EXPECT_TRUE(controller().layout().contains(loose.id));
    expectAbsorbCleared();
    // The glow became the join's confirmation instead of fading.
    ASSERT_TRUE(panel);
    EXPECT_EQ(dragged->drop.confirmBridgePanel, panel.data());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(StackAbsorbCommitTest, TheDragsStepFindsTheNoteAndItsSettleTakesItIn)
{
    // The pile carried from where it rests onto the loose note, the button already up.
    StackDragSession session;
    // The pointer has moved by (-2000, -900) in all, which brings the pile over the loose note.
    session.dragStartMouse = {2500, 1100};
    session.currentMouse = {500, 200};
    // All frames start as the notes' resting ones, so the whole movement comes from the pointer.
    for (const NoteRecord *member : {&a, &b}) {
        session.originalFrames.insert(member->id, member->frame);
        session.actualFrames.insert(member->id, member->frame);
        session.columnSortedIDs.append(member->id);
        session.carriedFrames.append(member->frame);
    }
    session.columnFrames = session.carriedFrames;
    session.restingUnit = a.frame;
    dragged->drag.dragSession = session;
    button.held = false;

    // A single step of 1/60 second has to move the pile and scan beneath it; the settle then
    // commits what this step found.
    controller().stackDrag().stepStackDrag(*dragged, 1.0 / 60);
    ASSERT_EQ(absorb().absorbCandidateID, loose.id);
    ASSERT_TRUE(absorb().absorbArmed);
    controller().stackDrag().settleStackDrag(*dragged);

    EXPECT_EQ(dragged->orderedNoteIDs, (QList<QUuid>{a.id, b.id, loose.id}));
    EXPECT_EQ(dragged->preStackFrames.value(loose.id), loose.frame);
    expectAbsorbCleared();
}

TEST_F(StackAbsorbCommitTest, AStackReleasedArmedOverAnotherMergesIntoIt)
{
    NoteStack *other = otherStack();
    scanAt(shifted(front, 0));
    ASSERT_TRUE(absorb().absorbArmed);
    const QPointer<StackGlowPanel> panel = glow();
    // The merge ends the dragged stack, so it is held by a guarded pointer for the isLive question
    // afterwards.
    const QPointer<NoteStack> source = dragged;

    commit();

    EXPECT_FALSE(controller().isLive(source));
    // The dragged notes go in front of the target's own.
    EXPECT_EQ(other->orderedNoteIDs, (QList<QUuid>{a.id, b.id, front.id, back.id}));
    // The glow went on as the merge's confirmation.
    ASSERT_TRUE(panel);
    EXPECT_EQ(other->drop.confirmBridgePanel, panel.data());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(StackAbsorbCommitTest, AFullStackReleasedArmedOverALooseNoteTellsAndKeepsItsThirty)
{
    // 1 + 27 + 1 = 29 notes leave room for one under the limit of 30, so the scan arms. The insert
    // below makes it 30, and the commit must count again: 30 + 1 = 31, the number in the notice.
    dragged->orderedNoteIDs = QList{a.id} + unopened(27) + QList{b.id};
    scanAt(shifted(loose, 0));
    ASSERT_TRUE(absorb().absorbArmed);
    const QPointer<StackGlowPanel> panel = glow();
    // One more note joined the stack before the release.
    dragged->orderedNoteIDs.insert(1, QUuid::createUuid());
    const QList<QUuid> members = dragged->orderedNoteIDs;

    commit();

    EXPECT_EQ(noticedCount(), 31);
    EXPECT_EQ(dragged->orderedNoteIDs, members);
    EXPECT_EQ(controller().stackHolding(loose.id), nullptr);
    expectAbsorbCleared();
    EXPECT_TRUE(isDeleted(panel));
}

TEST_F(StackAbsorbCommitTest, ARefusalOverAStackTellsForThatStackWithTheDraggedNotes)
{
    // 6 dragged over 25.
    dragged->orderedNoteIDs = QList{a.id} + unopened(4) + QList{b.id};
    NoteStack *other = otherStack();
    // 1 + 23 + 1 = 25 notes, and with the 6 dragged ones 31, one over the limit. The scan
    // therefore refuses and does not arm.
    other->orderedNoteIDs = QList{front.id} + unopened(23) + QList{back.id};
    scanAt(shifted(front, 0));
    ASSERT_EQ(absorb().absorbCapacityRefusalTargetID, front.id);

    commit();

    // The scan names its target by the front note's id, while the gate remembers the id of the
    // stack that holds it.
    EXPECT_EQ(controller().arrangeCommands().stackCapacityNoticeGate.notifiedStackIDs,
              QSet<QUuid>{other->id});
    EXPECT_EQ(noticedCount(), 31);
    EXPECT_EQ(dragged->orderedNoteIDs.size(), 6);
    EXPECT_EQ(other->orderedNoteIDs.size(), 25);
    expectAbsorbCleared();
}

TEST_F(StackAbsorbCommitTest, ARefusedLooseNoteSaysNothing)
{
    // 1 + 28 + 1 = 30, already full at the scan. The refusal thus comes from the scan itself, and
    // over a loose note it brings no notice, unlike a target that was armed and found too many at
    // the release.
    dragged->orderedNoteIDs = QList{a.id} + unopened(28) + QList{b.id};
    scanAt(shifted(loose, 0));
    ASSERT_EQ(absorb().absorbCapacityRefusalTargetID, loose.id);

    commit();

    EXPECT_EQ(noticedCount(), 0);
    expectAbsorbCleared();
}

TEST_F(StackAbsorbCommitTest, AFaintGlowAbsorbsNothingAndFades)
{
    // At an offset of 700 the scan still finds the note but does not arm it, as it does at 0.
    scanAt(shifted(loose, 700));
    ASSERT_EQ(absorb().absorbCandidateID, loose.id);
    ASSERT_FALSE(absorb().absorbArmed);
    const QPointer<StackGlowPanel> panel = glow();

    commit();

    EXPECT_EQ(dragged->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_EQ(controller().stackHolding(loose.id), nullptr);
    expectAbsorbCleared();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible()) << "fading, not gone at once";
    // Brings the fade to its end, and the panel must be deleted with it.
    landAnimations(*panel);
    EXPECT_TRUE(isDeleted(panel));
}

// Declared ahead because the two types need each other: the parameter's function takes the test,
// and the test class is built on the parameter.
class RefusedAbsorbTest;

// The world changed between the last scan and the release: nothing joins, the glow goes.
struct RefusedAbsorb
{
    const char *name;
    std::function<void(RefusedAbsorbTest &)> change;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the raw
// bytes.
void PrintTo(const RefusedAbsorb &refused, std::ostream *out)
{
    *out << refused.name;
}

// The using lines make inherited protected members public, since the changes are lambdas outside
// the class and could not reach them otherwise.
class RefusedAbsorbTest : public StackAbsorbCommitTest,
                          public ::testing::WithParamInterface<RefusedAbsorb>
{
public:
    using StackAbsorbCommitTest::a;
    using StackAbsorbCommitTest::closeWindowKeepingNote;
    using StackAbsorbCommitTest::desktop;
    using StackAbsorbCommitTest::desktops;
    using StackAbsorbCommitTest::dragged;
    using StackAbsorbCommitTest::loose;
    using StackAbsorbCommitTest::window;
};

TEST_P(RefusedAbsorbTest, LeavesTheStackAsItWasAndTheGlowDown)
{
    scanAt(shifted(loose, 0));
    ASSERT_TRUE(absorb().absorbArmed);
    const QPointer<StackGlowPanel> panel = glow();
    // Comes after the arming, so a commit that relied on the armed flag alone would still take the
    // note in.
    GetParam().change(*this);

    commit();

    EXPECT_EQ(dragged->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
    EXPECT_EQ(controller().stackHolding(loose.id), nullptr);
    expectAbsorbCleared();
    // The panel may be gone already or still be fading; only a living one has animations to
    // finish.
    if (panel)
        landAnimations(*panel);
    EXPECT_TRUE(isDeleted(panel));
}

// Each change breaks one condition of the join: the candidate's window is open, on this desktop
// and not faded, and the dragged stack is not in flight. The names become part of the test names,
// so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Releases, RefusedAbsorbTest,
    ::testing::Values(RefusedAbsorb{"CandidateClosed",
                                    [](RefusedAbsorbTest &t) {
                                        t.closeWindowKeepingNote(t.loose.id);
                                    }},
                      RefusedAbsorb{"CandidateOnAnotherDesktop",
                                    [](RefusedAbsorbTest &t) {
                                        t.desktops.elsewhere.insert(
                                            t.desktop->windowWidget(t.loose.id)->windowHandle());
                                    }},
                      RefusedAbsorb{"CandidateFadedToHalf",
                                    [](RefusedAbsorbTest &t) {
                                        setNoteWindowAlpha(t.window(t.loose.id), 0.5);
                                    }},
                      RefusedAbsorb{"DraggedStackInFlight",
                                    [](RefusedAbsorbTest &t) {
                                        t.dragged->inFlightAnimations = 1;
                                    }}),
    [](const ::testing::TestParamInfo<RefusedAbsorb> &info) { return info.param.name; });
