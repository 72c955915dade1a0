/*
 * Peeks a note out of its bubble, calls hideBubblePeek and steps the manual scheduler to look at
 * the window's alpha and visibility during the fade and after it. The peek's own ids are cleared
 * in the call itself, while the window leaves later, when the fade ends. Cases that change
 * something between those two moments check that the end of the fade looks at the state again
 * before it orders the window out.
 */
#include "PeekSingleNoteFixture.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "windows/locking/NoteLocks.h"

// A note peeked out of its single-note bubble goes back to being only its bubble: faded out and
// ordered out with its alpha back for the next showing, unless it was peeked again meanwhile or
// its bubble went.
class PeekBubbleHideTest : public PeekSingleNoteFixture
{
protected:
    // The note shown out of its bubble, which stays.
    void peekFromBubble(const NoteRecord &record)
    {
        giveBubble(record);
        peek().showSingleNote(record.id, true, SingleNotePresentation::Immediate, true);
        ASSERT_EQ(peek().peekedBubbledNoteID, record.id);
        ASSERT_TRUE(windowOf(record).isVisible());
    }
};

TEST_F(PeekBubbleHideTest, TheWindowFadesOutThenLeavesWithItsAlphaBack)
{
    start({plain});
    peekFromBubble(plain);
    NoteWindow &window = windowOf(plain);

    peek().hideBubblePeek(plain.id);
    EXPECT_FALSE(peek().peekedBubbledNoteID);
    EXPECT_FALSE(peek().singleNoteID);
    // At 0.09 s the fade must still be running; 0.09 + 0.12 = 0.21 s is past its end.
    scheduler.advanceSeconds(0.09);
    EXPECT_TRUE(window.isVisible());
    EXPECT_GT(window.alphaValue(), 0);
    EXPECT_LT(window.alphaValue(), 1);
    scheduler.advanceSeconds(0.12);
    EXPECT_FALSE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.alphaValue(), 1);
}

TEST_F(PeekBubbleHideTest, UnderReduceMotionTheWindowLeavesAtOnce)
{
    start({plain});
    peekFromBubble(plain);
    // The peek asks for this flag through a function that reads it at each call, so it can change
    // after start. No scheduler step follows the hide: the window has to be gone when the call
    // returns.
    reduceMotion = true;

    peek().hideBubblePeek(plain.id);
    EXPECT_FALSE(windowOf(plain).isVisible());
    EXPECT_DOUBLE_EQ(windowOf(plain).alphaValue(), 1);
}

TEST_F(PeekBubbleHideTest, APeekDuringTheFadeOrTheBubbleGoingKeepsTheWindow)
{
    start({plain, faint});
    peekFromBubble(plain);
    peek().hideBubblePeek(plain.id);
    scheduler.advanceSeconds(0.09);
    peek().showSingleNote(plain.id, true, SingleNotePresentation::Activating, true);
    // Long enough for both the old fade-out and the new fade-in to end, so a leftover end of the
    // first would show as a hidden window.
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(windowOf(plain).isVisible());
    EXPECT_DOUBLE_EQ(windowOf(plain).alphaValue(), 1);
    EXPECT_EQ(peek().peekedBubbledNoteID, plain.id);

    peekFromBubble(faint);
    peek().hideBubblePeek(faint.id);
    scheduler.advanceSeconds(0.09);
    // Expanded from its bubble meanwhile: whoever did that owns the window.
    controller().bubbles.noteBubblePanels.remove(faint.id);
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(windowOf(faint).isVisible());
}

TEST_F(PeekBubbleHideTest, AnUnlockedNoteIsLockedAgainBeforeTheFade)
{
    const NoteRecord sealed =
        sealedNote(note(QStringLiteral("sealed"), {300, 300, 300, 300}), crypto);
    start({sealed});
    desktop->room<NoteLocks>().unlockNote(sealed.id, QStringLiteral("Unlock note"));
    ASSERT_TRUE(processEventsUntil([&] { return !owner.pending.isEmpty(); }));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(processEventsUntil([&] { return desktop->isNoteUnlocked(sealed.id); }));
    peekFromBubble(sealed);

    peek().hideBubblePeek(sealed.id);
    // Checked with no scheduler step after the hide: the lock is back while the window is still
    // up, so the fade shows a locked note.
    EXPECT_FALSE(desktop->isNoteUnlocked(sealed.id));
    EXPECT_TRUE(windowOf(sealed).isVisible());
}

TEST_F(PeekBubbleHideTest, WithoutAWindowOnlyTheBubblePeekIsForgotten)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {300, 300, 300, 300}, false);
    start({closed});
    // Set by hand, because showSingleNote would open a window for the note. With a window the same
    // hide clears singleNoteID too; here it stays.
    peek().singleNoteID = closed.id;
    peek().peekedBubbledNoteID = closed.id;

    peek().hideBubblePeek(closed.id);
    EXPECT_FALSE(peek().peekedBubbledNoteID);
    EXPECT_EQ(peek().singleNoteID, closed.id);
}
