#include "platform/time/ManualScheduler.h"
#include "settings/onboarding/OnboardingSpringTourBubblePanel.h"
#include "settings/onboarding/OnboardingSpringTourBubbleView.h"
#include "settings/onboarding/OnboardingSpringTourDemoController.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

using Style = OnboardingSpringTourBubbleView::Style;

// Members stand 56 points apart, starting 56 above the anchor. The frame runs from 100 to 335,
// which is 67 beyond the last member's origin at 268. Two calls with different x give layouts that
// can be told apart by their origins.
OnboardingSpringDemoLayout::Result demoLayout(double x)
{
    OnboardingSpringDemoLayout::Result layout;
    layout.anchorOrigin = {x, 100};
    layout.memberOrigins = {{x, 156}, {x, 212}, {x, 268}};
    layout.expandedFrame = Rect(x, 100, 67, 235);
    return layout;
}

void sendMouse(QWidget &view, QEvent::Type type, QPointF at)
{
    // As Qt reports it, a release names the button that went up but no longer lists it among those
    // held down.
    QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

} // namespace

TEST(SpringTourDemoTest, TwoPresentationsInQuickSuccessionExpandOnceAtTheSecondsLayout)
{
    ManualScheduler scheduler;
    OnboardingSpringTourDemoController demo(scheduler);
    const int before = demo.generation();
    demo.expand(true);
    EXPECT_EQ(demo.generation(), before) << "nothing to expand before a presentation";

    demo.present(demoLayout(100), false);
    scheduler.advanceSeconds(0.1);
    // The second presentation comes 0.1 seconds after the first. At 0.2 the first one's expansion
    // is due and must be void; at 0.3 the second one's has run. The delay therefore counts from
    // the latest presentation.
    demo.present(demoLayout(300), false);
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(demo.isExpanded()) << "the first presentation's expansion does nothing";
    EXPECT_TRUE(demo.anchor().isVisible());
    EXPECT_FALSE(demo.members().first()->isVisible());
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(demo.isExpanded());
    EXPECT_TRUE(demo.anchor().bubbleView().isExpanded());
    scheduler.advanceSeconds(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(demo.members().at(i)->origin(), demoLayout(300).memberOrigins.at(i)) << i;

    // A collapse in the middle of the fly-out leaves every member ordered out.
    demo.expand(true);
    // Only 0.03 seconds in, so the members are still on their way when the collapse starts.
    scheduler.advanceSeconds(0.03);
    demo.collapse(true);
    // Time for both movements to end, so a fly-out that was not cancelled would show its members
    // again here.
    scheduler.advanceSeconds(1);
    for (const auto *member : demo.members())
        EXPECT_FALSE(member->isVisible());

    demo.hide(true);
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(demo.anchor().isVisible());
    // Nothing shown: hidden again at once.
    demo.hide(true);
    EXPECT_FALSE(demo.anchor().isVisible());
}

TEST(SpringTourDemoTest, ABubbleIsAButtonOnlyWithAnAction)
{
    OnboardingSpringTourBubbleView picture(
        Style::note(OnboardingSpringTourBubbleView::Palette::Gold));
    EXPECT_EQ(picture.accessibleName(), u"Bubble");
    EXPECT_TRUE(picture.toolTip().isEmpty());
    sendMouse(picture, QEvent::MouseButtonPress, {20, 40});
    EXPECT_FALSE(picture.isPressed());

    int taps = 0;
    // The action captures the counter by reference, so the counter is declared before the view and
    // outlives it.
    OnboardingSpringTourBubbleView spring(Style::spring(3), [&taps] { ++taps; });
    EXPECT_EQ(spring.accessibleName(), u"Expand Spring");
    EXPECT_EQ(spring.glyphName(), u"chevron.up");
    spring.setExpanded(true);
    EXPECT_EQ(spring.toolTip(), u"Collapse Spring");
    EXPECT_EQ(spring.glyphName(), u"chevron.down");
    // Released outside the hit square, though inside the view: the press look goes, no tap.
    sendMouse(spring, QEvent::MouseButtonPress, {20, 40});
    EXPECT_TRUE(spring.isPressed());
    sendMouse(spring, QEvent::MouseButtonRelease, {60, 5});
    EXPECT_FALSE(spring.isPressed());
    EXPECT_EQ(taps, 0);
    sendMouse(spring, QEvent::MouseButtonPress, {20, 40});
    // Six points from the press and still a tap: the release need not hit the same spot, only the
    // square.
    sendMouse(spring, QEvent::MouseButtonRelease, {26, 40});
    EXPECT_EQ(taps, 1);
}
