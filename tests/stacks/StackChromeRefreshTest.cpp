#include "StacksFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "windows/window/WindowLevelFlags.h"

#include <QtCore/QPointer>

// The chrome a refresh leaves around a pile, and the bar taken down at once or faded, on the
// real controller with its windows under the offscreen platform and a manual clock.
class StackChromeRefreshTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {500, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {500, 130, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {900, 100, 300, 400});
    NoteStack *stack = nullptr;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c});
        startStacks();
        reduceMotion(false);
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}});
    }

    void reduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
    }
    StackBarPanel *bar() const { return stack->chrome.stackBarPanel; }
    Rect barFrame() const { return ScreenSpace::fromQt(QRectF(bar()->geometry())); }
    void refresh(double duration = 0, bool immediate = true)
    {
        controller().stackChrome().refreshStackChrome(*stack, duration, immediate);
    }
    // Deleted panels go once the deferred deletions run.
    static bool gone(const QPointer<StackBarPanel> &panel)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return panel.isNull();
    }
};

TEST_F(StackChromeRefreshTest, TheBarIsPlacedAboveThePileThenPutAwayClickThrough)
{
    refresh();
    ASSERT_TRUE(bar());
    // The pile's top is b's top, 530; the bar lies 8 pt above it, centred on the pile.
    EXPECT_FALSE(bar()->barView().isVertical());
    EXPECT_FALSE(stack->chrome.stackBarPlacedVertical);
    EXPECT_NEAR(barFrame().minY(), 538, 1);
    EXPECT_NEAR(barFrame().midX(), 650, 1);
    EXPECT_FALSE(bar()->barView().isRecallShown());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(bar()->windowOpacity(), 0);
    EXPECT_TRUE(bar()->ignoresMouseEvents());

    // A second refresh with nothing changed keeps the same bar where it is.
    StackBarPanel *first = bar();
    const QRect placed = first->geometry();
    refresh();
    EXPECT_EQ(bar(), first);
    EXPECT_EQ(bar()->geometry(), placed);
}

TEST_F(StackChromeRefreshTest, ABarNearTheScreenTopStandsBesideThePile)
{
    const Rect high(500, 480, 300, 400);
    controller().setLayout({{a.id, high}, {b.id, high}});
    placeWindow(a.id, high);
    placeWindow(b.id, high);
    refresh();
    ASSERT_TRUE(bar());
    EXPECT_TRUE(bar()->barView().isVertical());
    EXPECT_TRUE(stack->chrome.stackBarPlacedVertical);
    // Right of the pile, its top just under the pile's top.
    EXPECT_NEAR(barFrame().minX(), 806, 1);
    EXPECT_NEAR(barFrame().maxY(), 879.5, 1);
}

TEST_F(StackChromeRefreshTest, TheStacksDesktopsSettingGivesTheBarItsBehaviour)
{
    for (const auto &[allDesktops, behaviour] :
         {std::pair{true, quint64(0x40109)}, std::pair{false, quint64(0x104)}}) {
        stack->membersShowOnAllSpaces = allDesktops;
        refresh();
        ASSERT_TRUE(bar());
        EXPECT_EQ(WindowLevelFlags::collectionBehavior(*bar()), behaviour) << allDesktops;
    }
}

TEST_F(StackChromeRefreshTest, StacksThatAreNotPilesGetNoPlacedBar)
{
    // Collapsed: nothing is made or touched, even after its members changed.
    stack->isCollapsed = true;
    refresh();
    EXPECT_FALSE(bar());
    stack->isCollapsed = false;

    // No member has a frame: a bar is made and given its behaviour, but nothing is placed.
    NoteStack *away = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    controller().stackChrome().refreshStackChrome(*away, 0, true);
    StackBarPanel *unplaced = away->chrome.stackBarPanel;
    ASSERT_TRUE(unplaced);
    EXPECT_EQ(WindowLevelFlags::collectionBehavior(*unplaced), quint64(0x104));
    EXPECT_TRUE(unplaced->barView().isRecallShown());

    // Down to one member: the chrome goes.
    refresh();
    const QPointer<StackBarPanel> was = bar();
    ASSERT_TRUE(was);
    stack->orderedNoteIDs = {a.id};
    refresh();
    EXPECT_FALSE(bar());
    EXPECT_TRUE(gone(was));
}

TEST_F(StackChromeRefreshTest, ARecallChangeSlidesAShownBarUnlessMotionIsReduced)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        stack->peekedOutIDs.clear();
        reduceMotion(false);
        refresh();
        ASSERT_TRUE(bar());
        const QRect start = bar()->geometry();
        // Only a bar the hover poll shows moves in sight.
        bar()->show();
        reduceMotion(reduced);
        // Peeking b out leaves a alone in the pile: the bar goes down to a's top and shows
        // its recall button.
        stack->peekedOutIDs.append(b.id);
        refresh();
        EXPECT_TRUE(bar()->barView().isRecallShown());
        if (!reduced) {
            EXPECT_EQ(bar()->geometry(), start);
            scheduler.advanceSeconds(0.14);
            const QRect midway = bar()->geometry();
            EXPECT_NE(midway, start);
            scheduler.advanceSeconds(0.15);
            EXPECT_NE(bar()->geometry(), midway);
        }
        EXPECT_NEAR(barFrame().minY(), 508, 1);
    }
}

TEST_F(StackChromeRefreshTest, TheFadedRemovalLetsTheBarSinkAwayOrGoAtOnce)
{
    refresh();
    QPointer<StackBarPanel> fading = bar();
    ASSERT_TRUE(fading);
    fading->show();
    fading->setWindowOpacity(1);
    controller().stackChrome().fadeOutStackBar(*stack);
    EXPECT_FALSE(bar());
    scheduler.advanceSeconds(0.09);
    ASSERT_TRUE(fading);
    EXPECT_GT(fading->windowOpacity(), 0);
    EXPECT_LT(fading->windowOpacity(), 1);
    EXPECT_GT(fading->barView().y(), 0);
    // A refresh meanwhile makes a new bar beside the fading one.
    refresh();
    EXPECT_TRUE(bar());
    EXPECT_NE(bar(), fading.data());
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(gone(fading));

    reduceMotion(true);
    QPointer<StackBarPanel> atOnce = bar();
    atOnce->show();
    controller().stackChrome().fadeOutStackBar(*stack);
    EXPECT_FALSE(atOnce && atOnce->isVisible());
    EXPECT_TRUE(gone(atOnce));
    // Nothing to fade: nothing happens.
    controller().stackChrome().fadeOutStackBar(*stack);
    EXPECT_FALSE(bar());
}

TEST_F(StackChromeRefreshTest, UnstackingFadesTheBarOut)
{
    refresh();
    QPointer<StackBarPanel> fading = bar();
    ASSERT_TRUE(fading);
    fading->show();
    fading->setWindowOpacity(1);
    controller().arrangeCommands().unstack(*stack);
    ASSERT_TRUE(fading);
    scheduler.advanceSeconds(0.09);
    ASSERT_TRUE(fading);
    EXPECT_LT(fading->windowOpacity(), 1);
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(gone(fading));
}
