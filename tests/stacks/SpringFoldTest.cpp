/*
 * Checks the timing, end positions and cancellation of the Spring's fan-out and fold by stepping a
 * manual clock and reading window origin, opacity and visibility between steps. Tests start from
 * foldedSpring(), which writes the folded state directly, then drive SpringDock through expand,
 * collapse, toggle or refresh. column() fixes the window order that the slot and stagger checks
 * depend on. Flipping reduceMotion switches between timed flights and immediate jumps, and
 * motionGeneration shows whether a call started new motion or left things alone.
 */
#include "StackFanBubbleFixture.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Unfolding and folding the Spring's column on the real controller and window manager: the
// fan bubble and three note bubbles stand in a column above the anchor at (16, 16), the clock
// is the manual scheduler's.
class SpringFoldTest : public StackFanBubbleFixture
{
protected:
    static inline const Point anchorOrigin{16, 16};

    // Slot `index` of the column, one step of 64.2 above the anchor.
    static Point slot(int index) { return {16, 16 + 64.2 * (index + 1)}; }

    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble();
        // The callback reads the field each time it is asked, so a test can flip reduceMotion
        // halfway through and the next expand or collapse follows the new value.
        setFlightsReduceMotion([this] { return reduceMotion; });
        QObject::connect(&controller(), &StackController::announced,
                         [this](const QString &text) { announced.append(text); });
    }

    void TearDown() override
    {
        // The tooltip controller is shared by the whole process, so a tooltip left up here would
        // carry over into the next test.
        BubbleTooltipController::shared().hide();
        // The anchor is built on the fixture's scheduler and has no other owner here, so it goes
        // before the base teardown. In a test that made no anchor the pointer is null and the
        // delete does nothing.
        delete anchor.data();
        StackFanBubbleFixture::TearDown();
    }

    // A folded Spring of the fan bubble and three note bubbles, the column parked at the anchor.
    SpringController &foldedSpring()
    {
        anchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        anchor->bubbleView().setMirvoMode(true);
        anchor->setOrigin(anchorOrigin);
        anchor->setAlpha(1);
        anchor->orderFront();
        SpringController &spring = controller().springState();
        spring.panel = anchor;
        QList<SpringMemberRef> members;
        for (int i = 0; i < 3; ++i) {
            const QUuid noteID = QUuid::createUuid();
            // The bubbles start away from the column, at y 300, 400 and 500, so finding them at
            // the anchor or in a slot later proves they were moved there.
            noteBubble({700, 300 + 100.0 * i}, noteID);
            members.append(SpringMemberRef::note(noteID));
        }
        spring.setMembers(members);
        spring.includesFan = true;
        spring.isCollapsed = true;
        // Runs after setMembers(), because column() reads the member list to find the note
        // windows.
        for (QWidget *window : column())
            parkAtAnchor(*window);
        return spring;
    }

    // The fan bubble, then the members' bubbles.
    QList<QWidget *> column()
    {
        // Callers index this list by slot: 0 is the fan bubble, 3 the last note. Each member needs
        // a live panel, since a missing one yields a null entry that originOf() would dereference;
        // the tests that delete panels therefore don't call this.
        QList<QWidget *> windows{fan.data()};
        for (const SpringMemberRef &member : controller().springState().members())
            windows.append(controller().bubbles.noteBubblePanels.value(member.id()));
        return windows;
    }

    static void parkAtAnchor(QWidget &window)
    {
        // The two panel classes are handled by separate casts. Opacity is left untouched, so a
        // parked window is hidden by being ordered out, not by being transparent.
        if (auto *bubble = qobject_cast<StackBubblePanel *>(&window)) {
            bubble->setOrigin(anchorOrigin);
            bubble->orderOut();
        } else if (auto *panel = qobject_cast<FanBubblePanel *>(&window)) {
            panel->setOrigin(anchorOrigin);
            panel->orderOut();
        }
    }

    static Point originOf(const QWidget *window)
    {
        if (auto *bubble = qobject_cast<const StackBubblePanel *>(window))
            return bubble->origin();
        // The last cast is not checked, so the window must be one of the two panel types column()
        // returns.
        return qobject_cast<const FanBubblePanel *>(window)->origin();
    }

    static double alphaOf(const QWidget *window) { return window->windowOpacity(); }

    void expectUnfolded()
    {
        // Position in the list is the slot number: the fan bubble belongs at y 80.2 (16 + 64.2)
        // and the third note at y 272.8 (16 + 4 × 64.2).
        const QList<QWidget *> windows = column();
        for (int i = 0; i < windows.size(); ++i) {
            EXPECT_EQ(originOf(windows.at(i)), slot(i)) << i;
            EXPECT_DOUBLE_EQ(alphaOf(windows.at(i)), 1) << i;
            EXPECT_TRUE(windows.at(i)->isVisible()) << i;
        }
    }

    void expectFolded()
    {
        for (const QWidget *window : column()) {
            EXPECT_EQ(originOf(window), anchorOrigin);
            EXPECT_FALSE(window->isVisible());
            EXPECT_DOUBLE_EQ(alphaOf(window), 1) << "ready for the next fan-out";
        }
    }

    bool reduceMotion = false;
    // Clears itself if the panel is destroyed elsewhere, which keeps the delete in TearDown from
    // freeing it twice.
    QPointer<FanBubblePanel> anchor;
    QStringList announced;
};

TEST_F(SpringFoldTest, UnfoldingFansTheWindowsOutOneAfterAnotherAndTurnsTheCaret)
{
    SpringController &spring = foldedSpring();
    StackController &stacks = controller();
    const quint64 generation = spring.motionGeneration;

    stacks.springDock().expandSpring();
    EXPECT_FALSE(spring.isCollapsed);
    EXPECT_EQ(spring.motionGeneration, generation + 1);
    EXPECT_FALSE(anchor->bubbleView().caretUp());
    // Four windows: three staggers, one fan-out and the settling margin.
    EXPECT_NEAR(stacks.bubbleViewOwner().bubbleHoverSuppressionLeft(), 0.45, 1e-9);
    const QList<QWidget *> windows = column();
    for (QWidget *window : windows) {
        // The clock has not moved yet, so this is the state expandSpring() sets up synchronously:
        // every window transparent at the anchor before the first step runs.
        EXPECT_EQ(originOf(window), anchorOrigin);
        EXPECT_DOUBLE_EQ(alphaOf(window), 0);
    }
    // The members' homes are their slots from the start.
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(spring.members().at(2).id()), slot(3));

    scheduler.advanceSeconds(0.1);
    EXPECT_NE(originOf(windows.at(0)), anchorOrigin) << "the first leaves at once";
    EXPECT_EQ(originOf(windows.at(3)), anchorOrigin) << "the fourth waits 0.12 s";
    // Now at 0.15 s. With 0.04 s between windows the fourth left at 0.12 s and has been moving for
    // 0.03 s.
    scheduler.advanceSeconds(0.05);
    EXPECT_NE(originOf(windows.at(3)), anchorOrigin);
    scheduler.advanceSeconds(0.3);
    expectUnfolded();

    // Already unfolded: nothing more happens.
    stacks.springDock().expandSpring();
    // A second bump would make steps still queued from a running fan-out count as stale, so a
    // redundant call must leave the number alone.
    EXPECT_EQ(spring.motionGeneration, generation + 1);
}

TEST_F(SpringFoldTest, FoldingPullsTheLastWindowInFirstFadingAsItGoes)
{
    SpringController &spring = foldedSpring();
    // Reduce Motion puts the column in its slots without touching the clock, so the fold timings
    // below count from zero.
    reduceMotion = true;
    controller().springDock().expandSpring();
    expectUnfolded();
    reduceMotion = false;
    const QList<QWidget *> windows = column();

    controller().springDock().collapseSpring();
    EXPECT_TRUE(spring.isCollapsed);
    EXPECT_TRUE(anchor->bubbleView().caretUp());
    scheduler.advanceSeconds(0.1);
    EXPECT_LT(alphaOf(windows.at(3)), 1) << "the last starts at once";
    EXPECT_EQ(originOf(windows.at(0)), slot(0)) << "the first waits 0.12 s";
    EXPECT_DOUBLE_EQ(alphaOf(windows.at(0)), 1);
    // The last has faded after 0.15 s and arrived after 0.22 s.
    scheduler.advanceSeconds(0.07);
    // At 0.17 s the last window is past its 0.15 s fade but short of its 0.22 s flight, so it is
    // fully transparent while still on its way.
    EXPECT_DOUBLE_EQ(alphaOf(windows.at(3)), 0);
    EXPECT_NE(originOf(windows.at(3)), anchorOrigin);
    scheduler.advanceSeconds(0.08);
    EXPECT_EQ(originOf(windows.at(3)), anchorOrigin);
    EXPECT_FALSE(windows.at(3)->isVisible());
    // Reaches 0.5 s. The first window left at 0.12 s and needed 0.22 s, so it arrived at about
    // 0.34 s.
    scheduler.advanceSeconds(0.25);
    expectFolded();
}

TEST_F(SpringFoldTest, UnderReduceMotionTheColumnJumpsBothWays)
{
    SpringController &spring = foldedSpring();
    reduceMotion = true;
    controller().springDock().expandSpring();
    // With no flight there is nothing for hover to wait out.
    EXPECT_NEAR(controller().bubbleViewOwner().bubbleHoverSuppressionLeft(), 0, 1e-9);
    expectUnfolded();
    controller().springDock().collapseSpring();
    EXPECT_TRUE(spring.isCollapsed);
    for (const QWidget *window : column()) {
        EXPECT_EQ(originOf(window), anchorOrigin);
        EXPECT_FALSE(window->isVisible());
    }

    // Reduce Motion turned on while a fan-out has just begun, its windows still transparent
    // at the anchor: the fold leaves them whole for the next fan-out.
    reduceMotion = false;
    controller().springDock().expandSpring();
    // Confirms the fan-out really left the windows transparent; otherwise the opacity check after
    // the fold would prove nothing.
    ASSERT_DOUBLE_EQ(alphaOf(column().constLast()), 0);
    reduceMotion = true;
    controller().springDock().collapseSpring();
    expectFolded();
}

TEST_F(SpringFoldTest, ATapTogglesAndAnnouncesAndAQuickSecondTapLeavesNoStaleFanOut)
{
    SpringController &spring = foldedSpring();
    StackController &stacks = controller();

    stacks.springDock().toggleSpringCollapsed();
    EXPECT_FALSE(spring.isCollapsed);
    // At 0.05 s the first two windows have set off (0 and 0.04 s) while the other two (0.08 and
    // 0.12 s) are still queued, so the second tap meets both kinds.
    scheduler.advanceSeconds(0.05);
    stacks.springDock().toggleSpringCollapsed();
    EXPECT_TRUE(spring.isCollapsed);
    EXPECT_EQ(announced, (QStringList{u"Spring expanded"_s, u"Spring collapsed"_s}));
    // The fan-out steps still queued find a newer generation: every window ends folded.
    scheduler.advanceSeconds(1);
    expectFolded();
}

TEST_F(SpringFoldTest, UnfoldingWhileAFoldRunsStartsEveryWindowAgainFromTheAnchor)
{
    SpringController &spring = foldedSpring();
    reduceMotion = true;
    controller().springDock().expandSpring();
    reduceMotion = false;
    controller().springDock().collapseSpring();
    // The fold is caught midway: the last window has been fading for 0.1 s, while the first, due
    // at 0.12 s, still stands in its slot. Both must restart from the anchor.
    scheduler.advanceSeconds(0.1);

    controller().springDock().expandSpring();
    EXPECT_FALSE(spring.isCollapsed);
    for (const QWidget *window : column())
        EXPECT_EQ(originOf(window), anchorOrigin);
    // The fold's pending steps and completions neither order a window out nor move it back.
    scheduler.advanceSeconds(1);
    expectUnfolded();
}

TEST_F(SpringFoldTest, WithoutLiveMembersNeitherWayMovesAndTheSpringDissolves)
{
    SpringController &spring = foldedSpring();
    // Only the panels go; the Spring still lists the members and still includes the fan bubble,
    // which alone does not keep it in existence.
    for (const SpringMemberRef &member : spring.members())
        delete controller().bubbles.noteBubblePanels.take(member.id());

    controller().springDock().toggleSpringCollapsed();
    EXPECT_FALSE(spring.exists());
    EXPECT_FALSE(announced.contains(u"Spring expanded"_s));
    // Both calls must also be harmless on a Spring that has already dissolved.
    controller().springDock().expandSpring();
    controller().springDock().collapseSpring();
    EXPECT_FALSE(spring.exists());
}

TEST_F(SpringFoldTest, ARefreshPrunesTheMembersAndDissolvesOnceTheLastIsGone)
{
    SpringController &spring = foldedSpring();
    StackController &stacks = controller();
    // Held as a separate list because the refresh shortens the Spring's own, and the deleted ids
    // are still needed afterwards.
    const QList<SpringMemberRef> members = spring.members();
    const quint64 generation = spring.motionGeneration;

    delete stacks.bubbles.noteBubblePanels.take(members.at(1).id());
    stacks.springDock().refreshSpringMembership();
    // Removing the middle member leaves the other two in their original order.
    EXPECT_EQ(spring.members(), (QList{members.at(0), members.at(2)}));
    EXPECT_GT(spring.motionGeneration, generation);
    EXPECT_TRUE(spring.exists());

    delete stacks.bubbles.noteBubblePanels.take(members.at(0).id());
    delete stacks.bubbles.noteBubblePanels.take(members.at(2).id());
    stacks.springDock().refreshSpringMembership();
    EXPECT_FALSE(spring.exists());
    EXPECT_TRUE(spring.members().isEmpty());
}
