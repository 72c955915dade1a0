/*
 * Calls showSingleNote with different flags and presentations and checks the record, the peek's
 * state, the window and the bubble. The first flag tells whether the note is peeked out of its
 * bubble, the second whether a faint note may be raised. Immediate shows the window at once and
 * leaves the keyboard alone; Activating fades in a window that was not showing, gives its text the
 * keyboard and offers to unlock it. The peek keeps state from one call to the next, so showing
 * another note also ends what the last showing changed.
 */
#include "../StackTestDesktops.h"
#include "PeekSingleNoteFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/peek/RaisedOpacityOriginals.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/manager/LastViewedNote.h"

#include <QtGui/QWindow>

// A single note brought up over the program in front: raised opacities, a window made or moved
// where it must be, the fade from where the window stands, and the keyboard and unlock prompt
// only when the program comes forward for it.
class PeekSingleNoteTest : public PeekSingleNoteFixture
{
protected:
    // Decodes the defaults afresh at each call, so a test sees what a later run of the program
    // would find.
    RaisedOpacityOriginals::Originals storedOriginals() const
    {
        return RaisedOpacityOriginals::decode(
            defaults.value<QByteArray>(PeekController::boostedOriginalsKey).value_or(""));
    }
};

TEST_F(PeekSingleNoteTest, OnlyANoteFainterThanHalfIsRaisedAndOnlyWhenAllowed)
{
    const NoteRecord half = withOpacity(note(QStringLiteral("half"), {900, 100, 300, 300}), 0.5);
    const NoteRecord kept = withOpacity(note(QStringLiteral("kept"), {900, 500, 300, 300}), 0.3);
    start({half, kept, faint});
    const struct
    {
        NoteRecord record;
        bool boost;
        // The opacity the record must hold after the showing, not the one it started with.
        double stored;
    } cases[] = {{half, true, 0.5}, {kept, false, 0.3}, {faint, true, 0.88}};
    // 0.5 is not below half and stays; 0.3 stays when raising is not allowed and becomes 0.88 when
    // it is. faint comes last on purpose: its raise is the one still in force for the checks after
    // the loop.
    for (const auto &shown : cases) {
        peek().showSingleNote(shown.record.id, false, SingleNotePresentation::Immediate,
                              shown.boost);
        EXPECT_DOUBLE_EQ(opacityOf(shown.record), shown.stored) << shown.record.text.toStdString();
        EXPECT_EQ(peek().singleNoteID, shown.record.id);
    }
    ASSERT_TRUE(peek().singleOpacityBoost);
    EXPECT_EQ(peek().singleOpacityBoost->noteID, faint.id);
    EXPECT_DOUBLE_EQ(peek().singleOpacityBoost->original, 0.3);
    // The original waits in the defaults before the record changes.
    EXPECT_EQ(storedOriginals(), (RaisedOpacityOriginals::Originals{{faint.id, 0.3}}));

    // Shown again, the note keeps its first original rather than the raised value.
    peek().showSingleNote(faint.id, false, SingleNotePresentation::Immediate, true);
    // Taking the current 0.88 as the original here would leave the note raised for good once the
    // peek ended.
    EXPECT_DOUBLE_EQ(peek().singleOpacityBoost->original, 0.3);
    EXPECT_DOUBLE_EQ(opacityOf(faint), 0.88);
}

TEST_F(PeekSingleNoteTest, ShowingAnotherNoteWritesTheRaisedOpacityBackFirst)
{
    start({faint, plain});
    peek().showSingleNote(faint.id, false, SingleNotePresentation::Immediate, true);
    ASSERT_DOUBLE_EQ(opacityOf(faint), 0.88);

    // plain needs no raise, so once faint has its 0.3 back there is no boost in force and no
    // original left in the defaults.
    peek().showSingleNote(plain.id, false, SingleNotePresentation::Immediate, true);
    EXPECT_DOUBLE_EQ(opacityOf(faint), 0.3);
    EXPECT_FALSE(peek().singleOpacityBoost);
    EXPECT_TRUE(storedOriginals().isEmpty());
}

TEST_F(PeekSingleNoteTest, ASecondPressDuringTheLooseHideFadesTheNoteBackFromWhereItStands)
{
    start({plain});
    NoteWindow &window = windowOf(plain);
    // The loose hide as its entry starts it: a token, and a fade-out whose end orders the
    // window out only while the token is still there.
    const QUuid token = QUuid::createUuid();
    peek().pendingLooseHides.insert(plain.id, token);
    bool orderedOut = false;
    // The end of this fade only notes whether it would have ordered the window out, so the token
    // rule can be checked apart from the window.
    peek().fadeWindow(window, PeekFade::out(),
                      [&] { orderedOut = peek().pendingLooseHides.value(plain.id) == token; });
    scheduler.advanceSeconds(0.09);
    const double halfway = window.alphaValue();
    // Bounds that make sure the fade is truly under way; near 0 or 1 the comparison after the
    // second press would say little.
    ASSERT_GT(halfway, 0.1);
    ASSERT_LT(halfway, 0.9);

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Activating, true);
    EXPECT_FALSE(peek().pendingLooseHides.contains(plain.id));
    EXPECT_NEAR(window.alphaValue(), halfway, 0.01);
    // After 0.11 s the alpha has risen from where it stood; 0.11 + 0.15 = 0.26 s is past the end
    // of the fade in.
    scheduler.advanceSeconds(0.11);
    EXPECT_GT(window.alphaValue(), halfway);
    scheduler.advanceSeconds(0.15);
    EXPECT_DOUBLE_EQ(window.alphaValue(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(orderedOut);
}

TEST_F(PeekSingleNoteTest, AShowingNoteIsNotFadedAndItsTextTakesTheKeyboard)
{
    start({plain});
    NoteWindow &window = windowOf(plain);
    // 0.6 is neither clear nor opaque, so a fade started by mistake, from either end, would show
    // as a change after the 0.3 s below.
    window.setAlphaValue(0.6);
    ASSERT_TRUE(window.textView());
    // The text must be without the keyboard first, or the focus check would pass without the peek
    // doing anything.
    ASSERT_TRUE(window.blurEditor());

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Activating, true);
    EXPECT_EQ(window.focusWidget(), window.textView());
    EXPECT_FALSE(window.keepsEditorBlurredOnActivation);
    scheduler.advanceSeconds(0.3);
    EXPECT_NEAR(window.alphaValue(), 0.6, 0.01);
}

TEST_F(PeekSingleNoteTest, ImmediateIsOpaqueAtOnceWithoutTheKeyboardAndActivatingFadesIn)
{
    start({plain, faint});
    // Both windows are ordered out first, because a window already showing is not faded and would
    // hide the difference between the two presentations.
    for (const NoteRecord &record : {plain, faint}) {
        ASSERT_TRUE(windowOf(record).blurEditor());
        windowOf(record).orderOut();
    }

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Immediate, true);
    EXPECT_TRUE(windowOf(plain).isVisible());
    EXPECT_DOUBLE_EQ(windowOf(plain).alphaValue(), 1);
    EXPECT_TRUE(windowOf(plain).isEditorBlurred());
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, plain.id);

    // The last argument keeps the record at 0.3. The alpha checked below is the window's own,
    // which runs from 0 to 1 whatever the note's opacity.
    peek().showSingleNote(faint.id, false, SingleNotePresentation::Activating, false);
    NoteWindow &faded = windowOf(faint);
    EXPECT_TRUE(faded.isVisible());
    // Already visible but fully clear: the window is ordered in first and the fade starts from
    // there. It is partway at 0.11 s and done by 0.26 s.
    EXPECT_DOUBLE_EQ(faded.alphaValue(), 0);
    EXPECT_EQ(faded.focusWidget(), faded.textView());
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, faint.id);
    scheduler.advanceSeconds(0.11);
    EXPECT_GT(faded.alphaValue(), 0);
    EXPECT_LT(faded.alphaValue(), 1);
    scheduler.advanceSeconds(0.15);
    EXPECT_DOUBLE_EQ(faded.alphaValue(), 1);
}

TEST_F(PeekSingleNoteTest, ANoteWithoutAWindowGetsOneThatFadesIn)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {300, 300, 300, 300}, false);
    start({closed});
    ASSERT_FALSE(desktop->window(closed.id));
    // An id with no note behind it is turned away before it becomes the single note.
    peek().showSingleNote(QUuid::createUuid(), false, SingleNotePresentation::Activating, true);
    EXPECT_FALSE(peek().singleNoteID);

    peek().showSingleNote(closed.id, false, SingleNotePresentation::Activating, true);
    ASSERT_TRUE(desktop->window(closed.id));
    EXPECT_TRUE(windowOf(closed).isVisible());
    EXPECT_DOUBLE_EQ(windowOf(closed).alphaValue(), 0);
    // Making the window also marks the record as open, and that is done before the fade has moved.
    EXPECT_TRUE(stored(closed.id).isOpen);
    scheduler.advanceSeconds(0.25);
    EXPECT_DOUBLE_EQ(windowOf(closed).alphaValue(), 1);
}

TEST_F(PeekSingleNoteTest, AHiddenWindowOffEveryScreenComesOnScreenButAStackMemberStays)
{
    const NoteRecord member = note(QStringLiteral("member"), {200, 200, 300, 300});
    const NoteRecord other = note(QStringLiteral("other"), {200, 240, 300, 300});
    start({plain, member, other});
    registeredStack({member.id, other.id});
    const Rect away(4000, 3000, 300, 300);
    for (const NoteRecord &record : {plain, member}) {
        placeWindow(record.id, away);
        // Ordered out as well as moved, since the case is about windows that are both hidden and
        // off screen.
        windowOf(record).orderOut();
    }

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Immediate, true);
    EXPECT_TRUE(windowOf(plain).frame().intersects(screens.screens.front().visibleFrame));
    // The same call on a window in the same place, but the note belongs to a stack, so its frame
    // is left exactly as it was.
    peek().showSingleNote(member.id, false, SingleNotePresentation::Immediate, true);
    EXPECT_EQ(windowOf(member).frame(), away);
}

TEST_F(PeekSingleNoteTest, AWindowOnAnotherDesktopIsPulledOverBeforeItShows)
{
    start({plain});
    StackTestDesktops desktops;
    NoteWindow &window = windowOf(plain);
    // The window now asks this object about desktops. A handle in its elsewhere set counts as
    // standing on another desktop, and pulling the window over takes the handle out.
    window.virtualDesktops = &desktops;
    desktops.elsewhere.insert(window.windowHandle());

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Activating, true);
    EXPECT_FALSE(desktops.elsewhere.contains(window.windowHandle()));
    scheduler.advanceSeconds(0.25);
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.alphaValue(), 1);
    // The object is local to the test and goes before the window does, so the window must not keep
    // pointing at it.
    window.virtualDesktops = nullptr;
}

TEST_F(PeekSingleNoteTest, ALockedNoteIsOfferedForUnlockingOnlyWhenActivating)
{
    const NoteRecord sealed =
        sealedNote(note(QStringLiteral("sealed"), {300, 300, 300, 300}), crypto);
    start({sealed, plain});
    // The prompt needs all of these at once: the Activating presentation, a note that exists, and
    // one that is still locked. Each refusal here lacks one of them.
    EXPECT_FALSE(peek().needsUnlockPrompt(SingleNotePresentation::Immediate, sealed.id));
    EXPECT_TRUE(peek().needsUnlockPrompt(SingleNotePresentation::Activating, sealed.id));
    EXPECT_FALSE(peek().needsUnlockPrompt(SingleNotePresentation::Activating, plain.id));
    EXPECT_FALSE(peek().needsUnlockPrompt(SingleNotePresentation::Activating, QUuid::createUuid()));

    // Already in view: asked once a fade-in would have ended.
    peek().showSingleNote(sealed.id, false, SingleNotePresentation::Activating, true);
    scheduler.advanceSeconds(0.22);
    // The scheduler step alone is not enough: the event loop has to run until the prompt reaches
    // the owner, and again after the answer until the note is unlocked.
    ASSERT_TRUE(processEventsUntil([&] { return !owner.pending.isEmpty(); }));
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock note")});
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(processEventsUntil([&] { return desktop->isNoteUnlocked(sealed.id); }));
    // Once unlocked, the note is not asked about again, even when the program comes forward for
    // it.
    EXPECT_FALSE(peek().needsUnlockPrompt(SingleNotePresentation::Activating, sealed.id));
}

TEST_F(PeekSingleNoteTest, AMinimisedWindowIsRestoredAndFadesIn)
{
    start({plain});
    NoteWindow &window = windowOf(plain);
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    ASSERT_TRUE(window.isVisible()) << "Qt still counts a minimised window as visible";

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Activating, true);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.alphaValue(), 0) << "not showing before: it fades in";
    // The fade moves a frame at a time, so its last step can land up to one frame, 1/60 s, after
    // its nominal length.
    scheduler.advanceSeconds(PeekFade::in().seconds + 1.0 / 60);
    EXPECT_DOUBLE_EQ(window.alphaValue(), 1);
}

TEST_F(PeekSingleNoteTest, ShownOnItsOwnANoteLeavesItsBubbleUnlessTheSpringHoldsIt)
{
    // Three bubbled notes for three outcomes: faint is peeked out of its bubble, plain is shown on
    // its own, and docked is shown on its own while a Spring holds it.
    const NoteRecord docked = note(QStringLiteral("docked"), {900, 100, 300, 300});
    start({plain, faint, docked});
    giveBubble(plain);
    giveBubble(faint);
    giveBubble(docked);
    // A Spring holding the docked note's bubble.
    FanBubblePanel anchor({}, {}, scheduler, VirtualDesktops::system());
    // The Spring's state is set by hand, with a panel and docked as its one member, instead of
    // opening a real one.
    controller().springState().panel = &anchor;
    controller().springState().setMembers({SpringMemberRef::note(docked.id)});
    // A reference, so each lookup sees the registry as the last call left it. The value reads as
    // null both when the entry is gone and when the panel has been deleted.
    const QHash<QUuid, QPointer<StackBubblePanel>> &bubbles =
        controller().bubbles.noteBubblePanels;

    peek().showSingleNote(faint.id, true, SingleNotePresentation::Immediate, true);
    EXPECT_TRUE(bubbles.value(faint.id)) << "peeked out of its bubble, the bubble stays";
    EXPECT_EQ(peek().peekedBubbledNoteID, faint.id);

    peek().showSingleNote(plain.id, false, SingleNotePresentation::Immediate, true);
    EXPECT_FALSE(bubbles.value(plain.id));
    // Showing plain also ends the peek out of faint's bubble, so no note counts as peeked from a
    // bubble any more.
    EXPECT_FALSE(peek().peekedBubbledNoteID);

    // The arguments match those for plain; only the Spring's hold on the note differs, and it
    // keeps the bubble while the window still shows.
    peek().showSingleNote(docked.id, false, SingleNotePresentation::Immediate, true);
    EXPECT_TRUE(bubbles.value(docked.id)) << "docked in the Spring";
    EXPECT_TRUE(windowOf(docked).isVisible());
}
