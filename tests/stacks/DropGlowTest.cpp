/*
 * Checks the glow and the dragged window's opacity without moving a pointer: each test writes a
 * phase into the drop session itself and asks the controller to present it. `start()` has to come
 * first, because it seeds the notes, puts in the recording stacking and creates the session that
 * the helpers dereference. Presenting a phase begins animations, so a test reads the values at
 * their start, lands the animations and then reads where they ended. What the session holds
 * (panel, glowing note, original alpha) carries over from one presentation to the next, and
 * several tests rest on that.
 */
#include "GlowPanelRuns.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "model/stacks/StackLimits.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QMessageBox>

using Phase = StackDropMath::IntentPhase;
using Strength = StackGlowPanel::Strength;

// The glow around the target of a note drag, drawn by the real controller over real offscreen
// note windows; the test sets the session's intent as the drag would.
class DropGlowTest : public StacksFixture
{
protected:
    // The three frames do not overlap, so a glow comes from the phase a test sets and not from
    // where the windows lie. `start()` seeds copies of these records; a test that wants another
    // colour has to change them before it.
    NoteRecord dragged = note(QStringLiteral("dragged"), {600, 100, 300, 400});
    NoteRecord target = note(QStringLiteral("target"), {100, 100, 300, 400});
    NoteRecord other = note(QStringLiteral("other"), {1000, 100, 300, 400});
    RecordingWindowStacking stacking;

    void start(bool dark = false)
    {
        seedNotes({dragged, target, other});
        // The recorder goes in while the shell is being built, so the restacks that
        // `orderedDirectlyAbove` reads are on record from the first glow on.
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        AppPreferences preferences = store->preferences();
        preferences.isDarkMode = dark;
        store->setPreferences(preferences);
        installFakeAnimator();
        for (const NoteRecord *record : {&dragged, &target, &other})
            ASSERT_TRUE(waitUntilExposed(window(*record)));
        // Stands in for the first move of a drag. The session takes the dragged note's seeded
        // frame as its start.
        controller().stackDrops().dropSession =
            std::make_unique<StackDropSession>(dragged.id, dragged.frame);
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }
    // Valid only while a session exists: after `start()` and until a test resets `dropSession`.
    StackDropSession &session() { return *controller().stackDrops().dropSession; }
    StackGlowPanel *glow() { return session().glowPanel; }

    void present(const Phase &phase)
    {
        // Writing the phase directly skips overlap and dwell, so a test can go from any phase to
        // any other in one step.
        session().phase = phase;
        controller().stackDrops().presentDropIntent(session());
    }

    static Strength strengthOf(const StackGlowPanel &panel)
    {
        return {panel.strokeOpacity(), panel.shadowOpacity()};
    }

    static Rect grown(const Rect &frame)
    {
        // A negative inset grows the frame by the margin on all four sides.
        return frame.insetBy(-StackGlowPanel::glowMargin, -StackGlowPanel::glowMargin);
    }

    bool orderedDirectlyAbove(const QWidget &panel, const QWidget &anchor) const
    {
        // Only the newest restack counts, so call this right after the presentation it checks. The
        // empty check comes first because `last()` needs an element.
        return !stacking.restacks.isEmpty() &&
               stacking.restacks.last().window == panel.windowHandle() &&
               stacking.restacks.last().anchor == anchor.windowHandle() &&
               stacking.restacks.last().above;
    }

    // Faint over a target and resting on it, strong once armed; over another note the same
    // panel moves there and keeps showing.
    void followTheIntent(bool dark)
    {
        start(dark);
        // Stroke opacity first, shadow second; on a dark background each value is lower than its
        // light counterpart.
        const Strength faint = dark ? Strength{0.35, 0.18} : Strength{0.5, 0.3};
        const Strength armed = dark ? Strength{0.95, 0.55} : Strength{0.98, 0.7};

        present(Phase::tracking(target.id));
        // A guarded pointer turns null if the panel is deleted, so the later comparisons with
        // `glow()` show that one panel lives through all the phases.
        const QPointer<StackGlowPanel> panel = glow();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->frame(), grown(target.frame));
        EXPECT_TRUE(panel->columnRects().isEmpty());
        EXPECT_TRUE(orderedDirectlyAbove(*panel, window(target)));
        EXPECT_EQ(session().glowNoteID, target.id);
        // The id here is the dragged note's, while `glowNoteID` is the target's.
        EXPECT_EQ(desktop->room<ObservedNoteState>().dropGlowSuppressedRadioNoteID(), dragged.id);
        // The first appearance eases in from nothing.
        EXPECT_EQ(strengthOf(*panel), (Strength{0, 0}));
        landAnimations(*panel);
        EXPECT_EQ(strengthOf(*panel), faint);
        EXPECT_EQ(panel->windowOpacity(), 1);

        // Dwelling looks just like tracking; only arming makes the glow stronger.
        present(Phase::dwelling(target.id, 0));
        landAnimations(*panel);
        EXPECT_EQ(strengthOf(*panel), faint);
        present(Phase::armed(target.id));
        EXPECT_EQ(glow(), panel);
        landAnimations(*panel);
        EXPECT_EQ(strengthOf(*panel), armed);

        present(Phase::tracking(other.id));
        EXPECT_EQ(glow(), panel);
        // Read before the animations land: the panel jumps to the new note at once, and only its
        // strength eases, from armed back to faint.
        EXPECT_EQ(panel->frame(), grown(other.frame));
        EXPECT_TRUE(orderedDirectlyAbove(*panel, window(other)));
        landAnimations(*panel);
        EXPECT_EQ(strengthOf(*panel), faint);
    }

    // A stack of 28 live members, two of them real notes, whose saved entry also lists
    // `closedMembers` closed ones; the dragged note is armed over it.
    void armOverStackWithClosedMembers(int closedMembers)
    {
        start();
        QList<QUuid> live{target.id};
        // With the target in front and `other` at the back, 26 made-up ids give 1 + 26 + 1 = 28
        // members.
        for (int i = 0; i < 26; ++i)
            live.append(QUuid::createUuid());
        live.append(other.id);
        NoteStack *stack = stackAt({{target.id, target.frame}, {other.id, other.frame}});
        // The stack is built from the two notes that have windows, and the longer list is put in
        // afterwards, since the made-up ids have none.
        stack->orderedNoteIDs = live;
        StackPersistenceFile::Entry entry = savedEntry(live);
        // The shared id ties the saved entry to the live stack; without it the closed members
        // would not count towards this one.
        entry.id = stack->id;
        for (int i = 0; i < closedMembers; ++i)
            entry.orderedNoteIDs.append(QUuid::createUuid());
        controller().savedStacks.setEntries({entry});
        present(Phase::armed(target.id));
    }
};

TEST_F(DropGlowTest, LightGlowFollowsTheIntent)
{
    followTheIntent(false);
}

TEST_F(DropGlowTest, DarkGlowFollowsTheIntent)
{
    followTheIntent(true);
}

TEST_F(DropGlowTest, LeavingEveryTargetFadesTheGlowOut)
{
    start();
    present(Phase::tracking(target.id));
    const QPointer<StackGlowPanel> panel = glow();
    landAnimations(*panel);

    // The session lets go of the panel at once, while the panel itself lives on until its fade has
    // landed. Hence the guarded pointer taken beforehand.
    present(Phase::idle());

    EXPECT_EQ(glow(), nullptr);
    EXPECT_EQ(session().glowNoteID, std::nullopt);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible()) << "fading, not gone at once";
    landAnimations(*panel);
    EXPECT_TRUE(isDeleted(panel));

    // A later presentation in the same session makes a new panel.
    present(Phase::tracking(target.id));
    ASSERT_TRUE(glow());
    EXPECT_NE(glow(), panel.data());
}

TEST_F(DropGlowTest, TakesTheColourNotesAccent)
{
    target.customTextColorHex = QStringLiteral("#1E90FF");
    start();
    present(Phase::tracking(target.id));
    ASSERT_TRUE(glow());
    // Hex 1E, 90 and FF are 30, 144 and 255. `rgb()` leaves the colour's own alpha out of the
    // comparison.
    EXPECT_EQ(glow()->color().rgb(), QColor(30, 144, 255).rgb());
}

TEST_F(DropGlowTest, TheDraggedWindowTurnsOpaqueOnceAndGetsItsAlphaBackWhenTheDragEnds)
{
    start();
    setWindowAlpha(window(dragged), 0.6);

    present(Phase::tracking(target.id));
    EXPECT_TRUE(session().draggedAlphaBoosted);
    EXPECT_EQ(session().draggedOriginalAlpha, 0.6);
    EXPECT_EQ(window(dragged).alphaValue(), 0.6) << "it eases up over 0.22 s";
    landAnimations(session());
    EXPECT_EQ(window(dragged).alphaValue(), 1);
    present(Phase::armed(target.id));
    // By now the window stands at 1. Had arming recorded the alpha a second time, this would be 1
    // and the note would stay opaque after the drag.
    EXPECT_EQ(session().draggedOriginalAlpha, 0.6);

    // The note joined a stack before its session ended: it does not stay opaque for good.
    registeredStack({dragged.id, target.id});
    controller().stackDrops().dropSession.reset();
    EXPECT_EQ(window(dragged).alphaValue(), 0.6);
}

TEST_F(DropGlowTest, AJoinDuringTheSessionPutsTheAlphaBackOnce)
{
    start();
    setWindowAlpha(window(dragged), 0.6);
    present(Phase::armed(target.id));

    controller().stackDrops().restoreDraggedWindowAlpha(dragged.id);
    EXPECT_EQ(window(dragged).alphaValue(), 0.6) << "the boost under way stops";
    landAnimations(session());
    EXPECT_EQ(window(dragged).alphaValue(), 0.6);

    // A third value tells the two outcomes apart: a second restore, by the call or by the
    // session's end, would bring back 0.6.
    setWindowAlpha(window(dragged), 0.8);
    controller().stackDrops().restoreDraggedWindowAlpha(dragged.id);
    controller().stackDrops().dropSession.reset();
    EXPECT_EQ(window(dragged).alphaValue(), 0.8);
}

TEST_F(DropGlowTest, UnderReduceMotionEverythingHappensAtOnce)
{
    start();
    // No animation is landed in this test, so each value has to be final as soon as
    // `presentDropIntent` returns.
    setFlightsReduceMotion([] { return true; });
    setWindowAlpha(window(dragged), 0.6);

    present(Phase::armed(target.id));
    const QPointer<StackGlowPanel> panel = glow();
    ASSERT_TRUE(panel);
    EXPECT_EQ(strengthOf(*panel), (Strength{0.98, 0.7}));
    EXPECT_EQ(window(dragged).alphaValue(), 1);

    present(Phase::idle());
    // Either outcome passes: the panel is already deleted, or it is hidden and still waiting for
    // that.
    EXPECT_FALSE(panel && panel->isVisible());
}

TEST_F(DropGlowTest, ASheetOverATargetRemovesTheGlowAtOnceWithoutTheAlphaBoost)
{
    start();
    setWindowAlpha(window(dragged), 0.6);
    const QPointer<QMessageBox> sheet = showSheetOver(window(target));

    present(Phase::armed(target.id));

    EXPECT_EQ(glow(), nullptr);
    EXPECT_EQ(session().glowNoteID, std::nullopt);
    EXPECT_FALSE(session().draggedAlphaBoosted);
    EXPECT_EQ(window(dragged).alphaValue(), 0.6);
    // The dragged note is still recorded here, although the sheet keeps both the glow and the
    // boost away.
    EXPECT_EQ(desktop->room<ObservedNoteState>().dropGlowSuppressedRadioNoteID(), dragged.id);
    sheet->done(0);
}

TEST_F(DropGlowTest, AStackTargetGlowsAtItsFrontInItsLastTuckedMembersColour)
{
    // Written without the leading `#`, unlike in the colour note test; both forms give the same
    // colour.
    other.customTextColorHex = QStringLiteral("1E90FF");
    start();
    NoteStack *stack = stackAt({{target.id, target.frame}, {other.id, Rect(100, 130, 300, 400)}});

    // The intent names the member at the back, yet the glow goes around the front note, so a pile
    // glows as one target.
    present(Phase::tracking(other.id));

    ASSERT_TRUE(glow());
    EXPECT_EQ(session().glowNoteID, target.id);
    EXPECT_TRUE(orderedDirectlyAbove(*glow(), window(target)));
    EXPECT_EQ(glow()->color().rgb(), QColor(30, 144, 255).rgb());

    // A member peeked out of its pile and dragged over it gets no glow.
    controller().stackDrops().dropSession =
        std::make_unique<StackDropSession>(other.id, other.frame);
    stack->peekedOutIDs.append(other.id);
    present(Phase::tracking(target.id));
    EXPECT_EQ(glow(), nullptr);
}

TEST_F(DropGlowTest, AStackOfThirtyWithItsClosedMemberStillGlows)
{
    // 28 live members, 1 closed and the dragged note make 30, which still fits.
    armOverStackWithClosedMembers(1);
    EXPECT_NE(glow(), nullptr);
}

TEST_F(DropGlowTest, ASecondClosedMemberMakesTheStackFullAndTakesTheGlowAway)
{
    // 28 + 2 + 1 = 31, one more than a stack holds, so even an armed target shows no glow.
    armOverStackWithClosedMembers(2);
    EXPECT_EQ(glow(), nullptr);
}
