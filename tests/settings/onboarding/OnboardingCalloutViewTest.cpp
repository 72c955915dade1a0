/*
 * Checks the tour's callout: its keys and layout, the outline of its bubble, the animation inside
 * it and the panel that carries it. A scripted host stands in for the tour. The view takes its
 * answers from the host and calls it back when a step is wanted, so a test changes a field of the
 * host and then calls refresh() to have it read again. The bubble outline, the animation view and
 * the panel's frame are tested without a host.
 */
#include "ScopedCompositor.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "settings/onboarding/AnimatedGIFView.h"
#include "settings/onboarding/CalloutBubbleShape.h"
#include "settings/onboarding/OnboardingCalloutHost.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingDoneView.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "settings/onboarding/TourTextButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A host whose answers the test sets, counting the buttons' calls.
class ScriptedHost final : public OnboardingCalloutHost
{
public:
    std::optional<OnboardingCalloutArrow> arrow;
    std::optional<Size> demo;
    bool back = false;
    int steps = 13;
    int advances = 0;
    int backs = 0;

    QString calloutTitle() const override { return QStringLiteral("Title"); }
    QString calloutBody() const override { return QStringLiteral("Body text"); }
    std::optional<OnboardingCalloutArrow> calloutArrow() const override { return arrow; }
    // Name and size both hang on demo, so they are present or absent together. The name belongs to
    // no animation, which leads the view to its placeholder.
    std::optional<QString> calloutDemoImageName() const override
    {
        return demo ? std::optional<QString>(QStringLiteral("NoSuchAnimation")) : std::nullopt;
    }
    std::optional<Size> calloutDemoSize() const override { return demo; }
    bool canGoBack() const override { return back; }
    int tourStepCount() const override { return steps; }
    int tourStepNumber() const override { return 0; }
    void advanceTour() override { ++advances; }
    void skipToTourEnd() override {}
    void goBackInTour() override { ++backs; }
    void skipFanQuickJot() override {}
    void revealTourSubject() override {}
    void reportNextButtonFrame(const QRectF &) override {}
};

// Returns whether the widget took the key. sendEvent() delivers at once, and QWidget's own key
// handler ignores what it is given, so a key the view passes on comes back unaccepted.
bool sendKey(QWidget &widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    return press.isAccepted();
}

} // namespace

TEST(OnboardingCalloutViewTest, KeysGoToTheHost)
{
    ScriptedHost host;
    OnboardingCalloutView view(host);
    EXPECT_TRUE(sendKey(view, Qt::Key_Return));
    EXPECT_TRUE(sendKey(view, Qt::Key_Right));
    EXPECT_EQ(host.advances, 2);
    // Without a step to go back to, Left is passed on.
    EXPECT_FALSE(sendKey(view, Qt::Key_Left));
    EXPECT_EQ(host.backs, 0);
    host.back = true;
    view.refresh();
    EXPECT_TRUE(sendKey(view, Qt::Key_Left));
    EXPECT_EQ(host.backs, 1);
    // isVisibleTo() tells whether the button would show if the view did. The view itself is never
    // shown here, so isVisible() would be false in any case.
    EXPECT_TRUE(view.backButton()->isVisibleTo(&view));
}

TEST(OnboardingCalloutViewTest, AMissingAnimationShowsThePlaceholderAtTheMediaSize)
{
    ScriptedHost host;
    host.demo = Size{200, 120};
    OnboardingCalloutView view(host);
    // 304 is the text width of 256 plus two insets of 24. An animation 200 wide leaves 56 points
    // over, 28 on each side, which puts it at x = 52.
    view.resize(304, int(view.fittingHeight()));
    view.refresh();
    ASSERT_TRUE(view.demoView());
    EXPECT_TRUE(view.demoView()->isPlaceholder());
    EXPECT_EQ(view.demoView()->size(), QSize(200, 120));
    // Centred in the 256-point text width inside 24-point insets.
    EXPECT_EQ(view.demoView()->x(), 24 + 28);
}

TEST(OnboardingCalloutViewTest, TheDotsGiveWayWhenTheRowIsFull)
{
    ScriptedHost host;
    OnboardingCalloutView view(host);
    view.resize(326, 200);
    EXPECT_TRUE(view.showsDots());
    // Thirteen dots fit beside the buttons at this width, sixty do not. Only the dots may go: both
    // buttons have to stay.
    host.steps = 60;
    view.refresh();
    EXPECT_FALSE(view.showsDots());
    EXPECT_TRUE(view.nextButton()->isVisibleTo(&view));
    EXPECT_TRUE(view.skipButton()->isVisibleTo(&view));
}

TEST(CalloutBubbleShapeTest, TheArrowKeepsClearOfTheCorners)
{
    CalloutBubbleShape shape;
    const QRectF rect(0, 0, 326, 175);
    // m = 13 + 7 + 2: the tip at least 22 points from either end of its edge.
    for (const auto &[position, tipX] : {std::pair{0.0, 22.0}, std::pair{1000.0, 304.0},
                                         std::pair{100.0, 100.0}}) {
        // Position 0 is moved in to 22 and 1000 back to 326 - 22 = 304, while 100 lies between the
        // two and is kept.
        shape.arrow = OnboardingCalloutArrow{OnboardingCalloutArrow::Edge::Top, position};
        const QPainterPath path = shape.path(rect);
        // One point below the top edge only the arrow's tip is inside the outline, so a point 12
        // further right must already be outside.
        EXPECT_TRUE(path.contains(QPointF(tipX, 1))) << position;
        EXPECT_FALSE(path.contains(QPointF(tipX + 12, 1))) << position;
    }
    // Without an arrow the body itself reaches the top edge. The point at x = 20 is then inside,
    // and the one at x = 1 is cut off by the rounded corner.
    shape.arrow.reset();
    EXPECT_FALSE(shape.path(rect).contains(QPointF(1, 1)));
    EXPECT_TRUE(shape.path(rect).contains(QPointF(20, 1)));
}

TEST(AnimatedGIFViewTest, TheProgramsAnimationsPlayUnlessMotionIsReduced)
{
    ASSERT_TRUE(AnimatedGIFView::hasAnimation(QStringLiteral("PeekKeyboardDemo")));
    EXPECT_EQ(AnimatedGIFView::pixelSize(QStringLiteral("PeekKeyboardDemo")), (Size{1048, 500}));
    EXPECT_FALSE(AnimatedGIFView::pixelSize(QStringLiteral("JotKeyboardDemo")));
    {
        const AnimatedGIFView playing(QStringLiteral("PeekKeyboardDemo"));
        EXPECT_TRUE(playing.isPlaying());
    }
    AccessibilitySettings::setReduceMotion(true);
    // Built while motion is reduced. The view stays still after the setting is put back, so the
    // setting can be restored before the checks, and it shows the animation's picture, not the
    // placeholder.
    const AnimatedGIFView still(QStringLiteral("PeekKeyboardDemo"));
    AccessibilitySettings::setReduceMotion(false);
    EXPECT_FALSE(still.isPlaying());
    EXPECT_FALSE(still.isPlaceholder());
}

TEST(OnboardingTourPanelTest, FramesWithinHalfAPointAreLeftAlone)
{
    OnboardingTourPanel panel(QStringLiteral("test-panel"));
    panel.applyFrame({300, 200}, {100, 100});
    const Rect placed = panel.frame();
    // The size comes first, then the position. The differences are 0.4 and 0.5, and exactly half a
    // point still counts as no change.
    panel.applyFrame({300.4, 200.5}, {100.5, 99.6});
    EXPECT_EQ(panel.frame(), placed);
    // One value that is not finite spoils its pair: the height of 10 and the y of 0 are not
    // applied either.
    panel.applyFrame({std::nan(""), 10}, {std::numeric_limits<double>::infinity(), 0});
    EXPECT_EQ(panel.frame(), placed);
    // A size of zero or less keeps the old one, but the position in the same call still takes
    // effect.
    panel.applyFrame({0, -5}, {140, 100});
    EXPECT_EQ(panel.frame().size, placed.size);
    EXPECT_EQ(panel.frame().x(), 140);
}

TEST(OnboardingTourPanelTest, WithoutACompositorItKeepsToTheCalloutAndItsArrowWhereverItPoints)
{
    using Edge = OnboardingCalloutArrow::Edge;
    // Declared first, so it is destroyed last and holds for the panel's whole life. Without a
    // compositor the panel's shape comes from its mask, which has to follow the outline of the
    // content.
    ScopedCompositor none(false);
    ScriptedHost host;
    host.arrow = OnboardingCalloutArrow{Edge::Trailing, 60};
    OnboardingTourPanel panel(QStringLiteral("test-panel"));
    // Kept only to call refresh() below, and not used again once setContent() has replaced the
    // callout.
    auto *callout = new OnboardingCalloutView(host);
    panel.setContent(callout);
    panel.resize(333, 168);
    panel.show();
    EXPECT_TRUE(panel.mask().contains(QPoint(331, 60))) << "the arrow";
    EXPECT_FALSE(panel.mask().contains(QPoint(331, 100))) << "beside the arrow";
    EXPECT_TRUE(panel.mask().contains(QPoint(3, 60)));

    host.arrow = OnboardingCalloutArrow{Edge::Leading, 60};
    // The panel keeps its size here, so refresh() alone has to bring the mask up to date. The
    // arrow changes sides and the body moves over into the strip it leaves.
    callout->refresh();
    EXPECT_TRUE(panel.mask().contains(QPoint(1, 60)));
    EXPECT_FALSE(panel.mask().contains(QPoint(1, 100)));
    EXPECT_TRUE(panel.mask().contains(QPoint(331, 100))) << "the body reaches the old edge";

    // The mask must now follow the new content. (163, 84) is the middle of 326 by 168, and the two
    // points after it are opposite corners.
    panel.setContent(new OnboardingDoneView(host));
    panel.resize(326, 168);
    EXPECT_TRUE(panel.mask().contains(QPoint(163, 84)));
    EXPECT_FALSE(panel.mask().contains(QPoint(0, 0))) << "the done panel's rounded corner";
    EXPECT_FALSE(panel.mask().contains(QPoint(325, 167)));
}
