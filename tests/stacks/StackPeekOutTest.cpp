#include "StackPeekFixture.h"
#include "stacks/peek/PeekController.h"
#include "windows/window/NoteChromeState.h"

#include <QtGui/QGuiApplication>

// Peeking a member out of its pile, asked for directly or through a request that first brings
// a collapsed or compressed stack back, and the settle after its flight.
class StackPeekOutTest : public StackPeekFixture
{
protected:
    int completions = 0;
    std::function<void()> countCompletion()
    {
        return [this] { ++completions; };
    }
    bool isPeeked(const NoteRecord &record) const
    {
        return stack->peekedOutIDs.contains(record.id);
    }
};

TEST_F(StackPeekOutTest, APeekFliesTheMemberBesideThePileOutOfTheLayoutAndSettlesIt)
{
    startPile();
    manager->setForceTitleVisible(true, b.id);
    QStringList said;
    QObject::connect(&controller(), &StackController::announced,
                     [&said](const QString &text) { said.append(text); });
    controller().peekMemberOut(b.id, *stack, false, countCompletion());

    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id});
    EXPECT_FALSE(controller().layout().contains(b.id));
    EXPECT_TRUE(controller().layout().contains(a.id) && controller().layout().contains(c.id));
    EXPECT_EQ(stack->peek.peekedOutSide, PeekSide::Right);
    const Rect target = stack->peekedOutFrames.value(b.id);
    EXPECT_GE(target.minX(), c.frame.maxX() + 24) << "clear of the pile on its right";
    ASSERT_EQ(legsOf(b).size(), 1);
    EXPECT_DOUBLE_EQ(legsOf(b).first()->seconds, 0.22);
    EXPECT_TRUE(controller().slidingPeekIDs.contains(b.id));
    EXPECT_TRUE(manager->chromeState(b.id)->isSlidingPeek());
    EXPECT_FALSE(manager->isTitleForcedVisible(b.id));
    EXPECT_EQ(said, QStringList{QStringLiteral("Peeked note out of stack")});

    animator->landNew();
    scheduler.advanceSeconds(StackController::peekSettleDelay / 2);
    EXPECT_TRUE(controller().slidingPeekIDs.contains(b.id)) << "settles 0.1 s after the flight";
    EXPECT_EQ(completions, 0);
    scheduler.advanceSeconds(StackController::peekSettleDelay / 2);
    EXPECT_FALSE(controller().slidingPeekIDs.contains(b.id));
    EXPECT_FALSE(manager->chromeState(b.id)->isSlidingPeek());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(windowOf(b).frame(), target);
}

TEST_F(StackPeekOutTest, APeekIsRefusedWithoutACompletionWhereThePileCannotGiveAMember)
{
    startPile();
    const QList<std::pair<const char *, std::function<void()>>> refusals{
        {"custom sort", [this] { stack->customSort.isCustomSortActive = true; }},
        {"collapsed", [this] { controller().collapseStack(*stack, false); }},
        {"whole stack peeked",
         [this] { controller().peek().wholeStackPeek[stack->id].isPeekedOut = true; }},
        {"no pile frame", [this] {
             QHash<QUuid, Rect> layout = controller().layout();
             layout.remove(b.id);
             controller().setLayout(layout);
         }},
        {"last visible tucked member", [this] { stack->peekedOutIDs = {a.id, c.id}; }},
    };
    for (const auto &[name, refuse] : refusals) {
        SCOPED_TRACE(name);
        const QHash<QUuid, Rect> layout = controller().layout();
        const QList<QUuid> peeked = stack->peekedOutIDs;
        refuse();
        const QList<QUuid> peekedBefore = stack->peekedOutIDs;
        controller().peekMemberOut(b.id, *stack, false, countCompletion());
        EXPECT_EQ(stack->peekedOutIDs, peekedBefore);
        EXPECT_TRUE(legsOf(b).isEmpty());
        stack->customSort.isCustomSortActive = false;
        controller().expandStack(*stack, false, false);
        controller().peek().wholeStackPeek.remove(stack->id);
        controller().setLayout(layout);
        stack->peekedOutIDs = peeked;
    }
    scheduler.advanceSeconds(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(StackPeekOutTest, TheLastVisibleTuckedMemberStaysAndACompressedPileDecompressesFirst)
{
    startPile();
    controller().peekMemberOut(b.id, *stack, false);
    landAndSettle();
    controller().peekMemberOut(a.id, *stack, false);
    ASSERT_TRUE(isPeeked(a)) << "a pile of two visible tucked members gives one";
    landAndSettle();
    controller().peekMemberOut(c.id, *stack, false);
    EXPECT_FALSE(isPeeked(c));

    stack->peekedOutIDs.clear();
    controller().setLayout({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    controller().compressStack(*stack, false);
    ASSERT_TRUE(stack->isCompressed);
    controller().peekMemberOut(b.id, *stack, false);
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(isPeeked(b)) << "this call only decompresses";
}
