/*
 * Checks the window around the bubble: its flags, when it is on screen, which mouse input it lets
 * through, and the home it remembers. The home is an origin with its screen, recorded when the
 * observer is installed and on later moves, but not while displays are changing. Moves of a shown
 * window come in through the event loop, so those tests must wait, while a hidden panel records at
 * once. The tests make local panels, which hide the fixture's member of the same name.
 */
#include "FanBubbleFixture.h"

#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QDeadlineTimer>
#include <QtTest/QTest>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

namespace {

using PanelTest = FanBubbleFixture;

// The origins used in the home tests lie inside this frame, and its name is what the home records
// as the screen.
const ScreenInfo fanHomeScreen{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("DP-1")};

// Moves of a shown window arrive from the window system a moment later.
bool waitForHome(const FanBubblePanel &panel, Point origin)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (panel.displayHome().origin == origin)
            return true;
        // Runs the event loop while it waits; a plain sleep would keep the move from being
        // delivered.
        QTest::qWait(10);
    }
    return false;
}

} // namespace

TEST_F(PanelTest, ItIsAFocuslessToolOnEveryDesktopThatNeverTakesTheKeyboard)
{
    auto panel = makePanel();
    EXPECT_EQ(panel->windowTitle(), "Mirvo fan bubble");
    const Qt::WindowFlags flags = panel->windowFlags();
    for (const Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint,
                                      Qt::WindowDoesNotAcceptFocus, Qt::WindowStaysOnTopHint})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TranslucentBackground));
    // The native window exists before the panel is first shown, so it can be put on every desktop
    // beforehand.
    ASSERT_TRUE(panel->windowHandle());
    EXPECT_TRUE(desktops.isOnAllDesktops(*panel->windowHandle()));
    EXPECT_EQ(panel->size(), QSize(67, 67));
    EXPECT_EQ(panel->bubbleView().geometry(), panel->rect());

    panel->setOrigin({100.25, 200.5});
    // A widget's position is in whole pixels, so the panel has to keep the fractional origin
    // itself.
    EXPECT_EQ(panel->origin(), (Point{100.25, 200.5}));
    panel->orderFront();
    EXPECT_TRUE(panel->isOrderedIn());
    EXPECT_NE(QApplication::activeWindow(), panel.get());

    // Faded out it is ordered out, and back once it shows again.
    panel->setAlpha(0.01);
    // An alpha of 0.01 already counts as faded out, not just an exact 0.
    EXPECT_FALSE(panel->isOrderedIn());
    panel->setAlpha(0.5);
    EXPECT_TRUE(panel->isOrderedIn());
    // An explicit order out is remembered apart from the fade, so raising the alpha afterwards
    // does not bring the panel back.
    panel->orderOut();
    panel->setAlpha(1);
    EXPECT_FALSE(panel->isOrderedIn());
}

TEST_F(PanelTest, OrderingOutTakesDownOnlyTheTooltipItsBubbleOwns)
{
    auto panel = makePanel();
    auto other = makePanel();
    for (FanBubblePanel *each : {panel.get(), other.get()}) {
        each->setOrigin({300, 300});
        each->orderFront();
    }
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    // The tooltip controller is shared by the bubbles, so a panel has to compare the owner with
    // its own bubble before it takes the tooltip down.
    tooltip.show(QStringLiteral("Open Fan"), &other->bubbleView(), QRectF(0, 14, 53, 53),
                 Qt::darkBlue, Qt::white);
    ASSERT_EQ(tooltip.owner(), &other->bubbleView());
    panel->orderOut();
    EXPECT_EQ(tooltip.owner(), &other->bubbleView());
    other->orderOut();
    EXPECT_EQ(tooltip.owner(), nullptr);
}

TEST_F(PanelTest, TheHomeFollowsMovesExceptWhileDisplaysChangeAndIsObservedOnce)
{
    auto panel = makePanel();
    // Fresh: nothing to miss or follow.
    EXPECT_FALSE(panel->displayHomeScreenIsMissing({}));
    EXPECT_FALSE(panel->translatedDisplayHomeOrigin({{"DP-1", {-1440, 0, 1440, 900}}}));

    // Placed before the observer is installed, because installing records the current origin as
    // the first home.
    panel->setOrigin({1377.8, 9});
    panel->orderFront();
    bool displaysChanging = false;
    int screenReads = 0;
    const auto screens = [&] {
        ++screenReads;
        return QList<ScreenInfo>{fanHomeScreen};
    };
    panel->installDisplayHomeObserver([&] { return displaysChanging; }, screens);
    EXPECT_TRUE(panel->hasDisplayHomeObserver());
    EXPECT_EQ(panel->displayHome().origin, (Point{1377.8, 9}));
    EXPECT_EQ(panel->displayHome().screenNumber, "DP-1");
    // The screens were read once, for that first record.
    EXPECT_EQ(screenReads, 1);

    // A second install neither records nor replaces the first.
    panel->installDisplayHomeObserver([] { return true; }, [] { return QList<ScreenInfo>{}; });
    EXPECT_EQ(screenReads, 1);

    displaysChanging = true;
    panel->setOrigin({600, 300});
    // Gives the move event time to arrive, so the check shows that it was ignored and not merely
    // late.
    QTest::qWait(50);
    EXPECT_EQ(panel->displayHome().origin, (Point{1377.8, 9}));
    displaysChanging = false;
    // The end of the display change does not record anything by itself here; it is this new move
    // that updates the home.
    panel->setOrigin({700, 400});
    EXPECT_TRUE(waitForHome(*panel, {700, 400}));
    EXPECT_EQ(panel->displayHome().screenFrame, fanHomeScreen.frame);

    EXPECT_TRUE(panel->displayHomeScreenIsMissing({}));
    EXPECT_FALSE(panel->displayHomeScreenIsMissing({fanHomeScreen}));
}

// A hidden window hears of its moves only once it shows, maybe while displays change: the move
// of a parked bubble counts when it is made.
TEST_F(PanelTest, AHiddenPanelsMoveIsRecordedWhenItIsMade)
{
    auto panel = makePanel();
    panel->setOrigin({1377.8, 9});
    bool displaysChanging = false;
    panel->installDisplayHomeObserver([&] { return displaysChanging; },
                                      [] { return QList<ScreenInfo>{fanHomeScreen}; });
    ASSERT_FALSE(panel->isOrderedIn());
    panel->setOrigin({700, 400});
    // Checked without waiting, as no window event can be relied on while the panel is hidden.
    EXPECT_EQ(panel->displayHome().origin, (Point{700, 400}));
    displaysChanging = true;
    panel->setOrigin({600, 300});
    // Showing the panel may deliver the held-back move. Displays are still changing, so neither
    // the call nor the late event may replace 700, 400.
    panel->orderFront();
    QTest::qWait(50);
    EXPECT_EQ(panel->displayHome().origin, (Point{700, 400}));
}

TEST_F(PanelTest, APanelThatIgnoresTheMouseKeepsItsBubbleFromReacting)
{
    auto panel = makePanel();
    panel->setIgnoresMouseEvents(true);
    EXPECT_TRUE(panel->ignoresMouseEvents());
    // The panel passes its setting on to the bubble, the child widget that would otherwise take
    // the mouse.
    EXPECT_TRUE(panel->bubbleView().testAttribute(Qt::WA_TransparentForMouseEvents));
    panel->setIgnoresMouseEvents(false);
    EXPECT_FALSE(panel->bubbleView().testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(PanelTest, APanelFadedOutOfSightTakesNoClicksUntilItShowsAgain)
{
    auto panel = makePanel();
    panel->setAlpha(0);
    EXPECT_TRUE(panel->bubbleView().testAttribute(Qt::WA_TransparentForMouseEvents));
    panel->setAlpha(0.5);
    EXPECT_FALSE(panel->bubbleView().testAttribute(Qt::WA_TransparentForMouseEvents));
    // Ignoring the mouse outlasts a fade back in.
    panel->setIgnoresMouseEvents(true);
    // Two reasons can block the mouse, the fade and the setting. A change of alpha has to weigh
    // both and not simply clear the attribute.
    panel->setAlpha(1);
    EXPECT_TRUE(panel->bubbleView().testAttribute(Qt::WA_TransparentForMouseEvents));
}
