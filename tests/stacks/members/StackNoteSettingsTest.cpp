/*
 * Presses the settings gear of loose, showing, buried and compressed notes while the test moves
 * time and animation by hand, and reads the outcome from the list of popovers the chrome reported
 * as opened. A press either opens at once or leaves a request that resumes after a delay.
 * landAndSettle() ends the motion and uses up part of that delay, so the tests advance only by
 * what remains of it, a little less or more to look just before or just after the resume.
 */
#include "StackPeekFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QTest>

// The settings gear of notes in and out of a pile of three (a in front, then b, c) on the real
// controller and window manager: a buried note comes out before its popover opens.
class StackNoteSettingsTest : public StackPeekFixture
{
protected:
    // The settings resume this long after a decompression or a peek.
    static constexpr double resumeDelay = 0.38;
    // Clear of the instant a step is due.
    static constexpr double margin = 0.005;
    // A list, so a popover that opens twice or in the wrong order fails the comparison.
    QList<QUuid> opened;

    void SetUp() override
    {
        StackPeekFixture::SetUp();
        startPile();
        QObject::connect(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidOpen,
                         desktop.get(), [this](const QUuid &noteID) { opened.append(noteID); });
    }

    NoteSettingsButton &gear(const NoteRecord &record)
    {
        return *windowOf(record).findChild<NoteSettingsButton *>();
    }

    // The press of the note's gear as its title strip hands it over.
    void pressSettings(const NoteRecord &record)
    {
        // True means the request was taken up, not that the popover is open: for a buried note it
        // is returned while the opening is still to come.
        EXPECT_TRUE(controller().memberMoves().openNoteSettings(record.id, &gear(record)));
    }

    bool isPeeked(const NoteRecord &record) const
    {
        return stack->peekedOutIDs.contains(record.id);
    }
};

TEST_F(StackNoteSettingsTest, TheGearOfALooseNoteOpensItsPopoverAtOnce)
{
    // The pointer on the title band brings the gear.
    auto *root = windowOf(loose).findChild<NoteRootView *>();
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 20), root->mapToGlobal(QPointF(100, 20)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(root, &move);
    scheduler.advanceSeconds(0.06);
    NoteSettingsButton &button = gear(loose);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    EXPECT_EQ(opened, QList<QUuid>{loose.id});
    EXPECT_TRUE(isContextPopoverShown(loose.id));
}

TEST_F(StackNoteSettingsTest, APeekedOutMemberOrTheOnlyOneShowingOpensAtOnce)
{
    // Each peek ends before the next begins. With b and c out, a is the only member still showing
    // in the pile, which sets up both cases at once.
    for (const NoteRecord *member : {&b, &c}) {
        controller().memberPeeks().peekMemberOut(member->id, *stack, false);
        landAndSettle();
        ASSERT_TRUE(isPeeked(*member));
    }
    // Counted after the peeks, so the last check shows that neither press started a motion.
    const qsizetype legs = animator->legs.size();
    pressSettings(b);
    EXPECT_EQ(opened, QList<QUuid>{b.id});
    pressSettings(a);
    EXPECT_EQ(opened, (QList<QUuid>{b.id, a.id}));
    EXPECT_FALSE(isPeeked(a)) << "the pile's one showing member stays in it";
    EXPECT_EQ(animator->legs.size(), legs);
}

TEST_F(StackNoteSettingsTest, ABuriedMemberPeeksOutAndItsPopoverOpensOnceItIsOut)
{
    pressSettings(b);
    EXPECT_TRUE(isPeeked(b));
    EXPECT_TRUE(opened.isEmpty());
    landAndSettle();
    // Stops 0.375 s after the press, just short of the 0.38 s; the next step of 0.01 s crosses it
    // at 0.385 s.
    scheduler.advanceSeconds(resumeDelay - MemberPeeks::peekSettleDelay - margin);
    EXPECT_TRUE(opened.isEmpty());
    scheduler.advanceSeconds(2 * margin);
    EXPECT_EQ(opened, QList<QUuid>{b.id});
}

TEST_F(StackNoteSettingsTest, OnlyTheLaterOfTwoPressesWithinTheDelayOpensAPopover)
{
    pressSettings(b);
    landAndSettle();
    pressSettings(c);
    ASSERT_TRUE(isPeeked(c));
    landAndSettle();
    // Two settle delays have passed since b was pressed, so this reaches 0.385 s after that press
    // but falls one settle delay short of the same point for c, which the next step adds.
    scheduler.advanceSeconds(resumeDelay - 2 * MemberPeeks::peekSettleDelay + margin);
    EXPECT_TRUE(opened.isEmpty()) << "the first press was overtaken";
    scheduler.advanceSeconds(MemberPeeks::peekSettleDelay);
    EXPECT_EQ(opened, QList<QUuid>{c.id});
    scheduler.advanceSeconds(1);
    EXPECT_EQ(opened, QList<QUuid>{c.id});
}

TEST_F(StackNoteSettingsTest, ACompressedStackDecompressesThenPeeksTheMemberOutThenOpens)
{
    controller().stackCompression().compressStack(*stack, false);
    ASSERT_TRUE(stack->isCompressed);
    pressSettings(b);
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(isPeeked(b));
    // Lands the decompression without using up any delay, so the whole resumeDelay is still ahead.
    animator->landNew();
    scheduler.advanceSeconds(resumeDelay + margin);
    EXPECT_TRUE(isPeeked(b)) << "the request ran again on the pile";
    EXPECT_TRUE(opened.isEmpty());
    landAndSettle();
    // The peek started by the resumed request begins a second full wait; the first one does not
    // count towards it.
    scheduler.advanceSeconds(resumeDelay - MemberPeeks::peekSettleDelay + margin);
    EXPECT_EQ(opened, QList<QUuid>{b.id});
}

TEST_F(StackNoteSettingsTest, ANewerPressOrAMemberThatLeftMeanwhileOpensNothing)
{
    controller().stackCompression().compressStack(*stack, false);
    pressSettings(b);
    animator->landNew();
    // Another request overtakes the pending one before it resumes.
    ++controller().memberMoves().stackSettingsRequestGeneration;
    // Past the moment at which an undisturbed request would have peeked b out, so b staying in
    // shows that the stale request was dropped.
    scheduler.advanceSeconds(resumeDelay + margin);
    EXPECT_FALSE(isPeeked(b));

    pressSettings(c);
    ASSERT_TRUE(isPeeked(c));
    landAndSettle();
    // c leaves the stack while its opening is still pending; the second that follows is well past
    // the 0.38 s delay.
    controller().memberMoves().removeNoteFromStack(c.id, *stack, true, false);
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(opened.isEmpty());
}
