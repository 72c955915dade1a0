/*
 * Checks a hint window and the view inside it, from window flags to painted pixels. placePill()
 * turns a zone into a panel frame and gives the view its scale, length factor, orientation and
 * pill centre; the view then eases to the new length or jumps to it, depending on whether it is
 * shown and motion is allowed. Glow and tour emphasis both end up in the shadow's opacity. The
 * tests read this state through the view's accessors and render an image just once, at the end.
 */
#include "model/values/Rgb.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

// The reveal pill's window and view under the offscreen platform: one 800 by 600 screen, a
// manual scheduler for the length change and the tour pulse.
namespace {

// Stands in for the desktop service: it remembers the last request for all desktops and reports
// success, so a test can see what the panel asked for.
class AllDesktopsWish final : public VirtualDesktops
{
public:
    bool isOnAllDesktops(const QWindow &) const override { return askedForAll; }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
    bool setOnAllDesktops(QWindow &, bool all) override
    {
        askedForAll = all;
        return true;
    }
    bool askedForAll = false;
};

// Counts the events of one kind a widget receives.
class EventCounter final : public QObject
{
public:
    EventCounter(QObject &watched, QEvent::Type type) : m_type(type)
    {
        watched.installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        // Returning false lets the event go on to the widget; true would swallow it and change the
        // behaviour being counted.
        return false;
    }

private:
    QEvent::Type m_type;
};

class SpringPillFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The static setting is restored before the panel is built as well as after the test, so
        // the panel starts with motion allowed.
        AccessibilitySettings::setReduceMotion(false);
        panel = std::make_unique<SpringRevealHintPanel>(scheduler, desktops);
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    SpringRevealHintView &view() { return panel->hintView(); }
    // Length changes animate only while the panel is shown, so tests of the easing call this
    // between two placements.
    void showPanel()
    {
        panel->setAlpha(1);
        panel->orderFront();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // The panel is handed both the scheduler and the desktops, so it is declared last and
    // destroyed first.
    ManualScheduler scheduler;
    AllDesktopsWish desktops;
    std::unique_ptr<SpringRevealHintPanel> panel;
};

const Rect standardZone{400, 300, 5, 34};
// Same 5-point thickness, so the scale stays 1 and only the length factor changes, to 1.575.
const Rect longZone{400, 300, 5, 34 * 1.575};

} // namespace

TEST_F(SpringPillFixture, PanelIsAClickThroughFloatingToolOnEveryDesktop)
{
    const Qt::WindowFlags flags = panel->windowFlags();
    // Qt::Tool shares bits with other window types, so the type is masked out and compared as a
    // whole instead of being tested as a flag.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    for (const Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                      Qt::WindowDoesNotAcceptFocus, Qt::WindowTransparentForInput})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TranslucentBackground));
    // Nothing has shown the panel yet, so the request is already made during construction.
    EXPECT_TRUE(desktops.askedForAll);
    EXPECT_EQ(panel->frame().size, (Size{44, 76}));
    EXPECT_EQ(view().size(), panel->size());
}

TEST_F(SpringPillFixture, PlacingAZoneSizesThePanelAndHandsTheViewItsPill)
{
    // 8 by 54.4 is 1.6 times the standard 5 by 34 in both directions, so the scale is 1.6 and the
    // length factor 1. The standard 44 by 76 panel becomes 70.4 by 121.6, rounded to 70 by 122.
    panel->placePill({400, 300, 8, 54.4});
    // Centred on (404, 327.2), whole points.
    EXPECT_EQ(panel->frame(), (Rect{369, 266, 70, 122}));
    EXPECT_DOUBLE_EQ(view().scale(), 1.6);
    EXPECT_DOUBLE_EQ(view().lengthFactor(), 1);
    EXPECT_FALSE(view().isHorizontal());
    ASSERT_TRUE(view().pillCenter());
    // The frame sits on whole points while the zone's centre does not: 327.2 is 61.2 from the
    // frame's edge at 266. The half-point tolerance allows for that difference.
    EXPECT_NEAR(view().pillCenter()->x, 35, 0.5);
    EXPECT_NEAR(view().pillCenter()->y, 61, 0.5);
    // The first placement draws the final length at once, and the shadow follows the scale.
    EXPECT_EQ(view().drawnLengthFactor(), std::optional(1.0));
    EXPECT_DOUBLE_EQ(view().shadowRadius(), 2.5 * 1.6);
    // The same standard pill lying on its side: wider than high makes it horizontal, and the
    // panel's sides swap.
    panel->placePill({400, 300, 34, 5});
    EXPECT_TRUE(view().isHorizontal());
    EXPECT_EQ(panel->frame().size, (Size{76, 44}));
}

TEST_F(SpringPillFixture, PlacingTheSameZoneAgainNeitherMovesNorRedraws)
{
    panel->placePill(standardZone);
    showPanel();
    // Flushes the events from showing the panel, so the counters below see only what the later
    // placements cause.
    QCoreApplication::processEvents();
    const EventCounter moves(*panel, QEvent::Move);
    const EventCounter resizes(*panel, QEvent::Resize);
    const EventCounter paints(view(), QEvent::Paint);
    panel->placePill(standardZone);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    // Less than a point off is still the same place; only the pill moves within it.
    panel->placePill(standardZone.offsetBy(0.9, -0.9));
    QCoreApplication::processEvents();
    EXPECT_EQ(moves.count, 0);
    EXPECT_EQ(resizes.count, 0);
}

TEST_F(SpringPillFixture, ALongerPillEasesOutOverAThirdOfASecondWhileShown)
{
    panel->placePill(standardZone);
    showPanel();
    panel->placePill(longZone);
    EXPECT_DOUBLE_EQ(view().lengthFactor(), 1.575);
    EXPECT_TRUE(view().isAnimatingLength());
    scheduler.advanceSeconds(0.15);
    // 1 − (1 − ½)³ of the way.
    ASSERT_TRUE(view().drawnLengthFactor());
    // Half-way in time the eased length is 1 + 0.575 × 0.875, about 1.503; the tolerance is 6% of
    // the change, about 0.035.
    EXPECT_NEAR(*view().drawnLengthFactor(), 1 + 0.575 * 0.875, 0.575 * 0.06);
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(*view().drawnLengthFactor(), 1.575);
    EXPECT_FALSE(view().isAnimatingLength());
}

TEST_F(SpringPillFixture, LengthJumpsWhenHiddenOrUnderReduceMotion)
{
    panel->placePill(standardZone);
    // The panel has not been shown, so the length is final at once. The second half shows the
    // panel and turns on Reduce Motion, which leads to the same jump.
    panel->placePill(longZone);
    EXPECT_FALSE(view().isAnimatingLength());
    EXPECT_EQ(view().drawnLengthFactor(), std::optional(1.575));

    showPanel();
    AccessibilitySettings::setReduceMotion(true);
    panel->placePill(standardZone);
    EXPECT_FALSE(view().isAnimatingLength());
    EXPECT_EQ(view().drawnLengthFactor(), std::optional(1.0));
}

TEST_F(SpringPillFixture, FadingToAHundredthOrdersThePanelOut)
{
    showPanel();
    // Just above the limit the panel stays; at exactly 0.01 it is hidden, so the limit itself
    // counts as faded out.
    panel->setAlpha(0.011);
    EXPECT_TRUE(panel->isVisible());
    panel->setAlpha(0.01);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(SpringPillFixture, TourEmphasisPulsesOnceAndUnderReduceMotionOnlyRaisesTheGlow)
{
    panel->placePill(standardZone);
    view().setTourEmphasized(true, false);
    EXPECT_TRUE(view().isTourPulsing());
    // The shadow's opacity is 0.0891395 plus 0.430861 times the glow. Emphasis counts as a glow of
    // 0.45 here, which gives about 0.283.
    EXPECT_NEAR(view().shadowOpacity(), 0.0891395 + 0.430861 * 0.45, 1e-3);
    // The breath lasts 1.35 s and peaks at 46% of it, about 0.62 s in, at 1.1 times the size.
    scheduler.advanceSeconds(1.35 * 0.46);
    EXPECT_NEAR(view().tourPulseScale(), 1.1, 0.01);
    // Asking again keeps the breath under way; the next one follows the first.
    view().setTourEmphasized(true, false);
    EXPECT_NEAR(view().tourPulseScale(), 1.1, 0.01);
    // Brings the total to 1.45 s, a tenth past the first breath, so a pulse seen now belongs to
    // the next one.
    scheduler.advanceSeconds(1.35 * 0.54 + 0.1);
    EXPECT_TRUE(view().isTourPulsing());

    view().setTourEmphasized(false, false);
    EXPECT_FALSE(view().isTourPulsing());
    EXPECT_DOUBLE_EQ(view().tourPulseScale(), 1);
    EXPECT_NEAR(view().shadowOpacity(), 0.0891395, 1e-3);

    // The system setting is still off in this test, so it is the second argument that holds back
    // the pulse; the raised glow stays.
    view().setTourEmphasized(true, true);
    EXPECT_FALSE(view().isTourPulsing());
    EXPECT_NEAR(view().shadowOpacity(), 0.0891395 + 0.430861 * 0.45, 1e-3);
}

TEST_F(SpringPillFixture, GlowRedrawsPastAHundredthAndFeedsTheShadow)
{
    // A change of half a hundredth is too small to redraw, so the drawn glow stays at 0 until a
    // larger change arrives.
    view().setGlow(0.005);
    EXPECT_DOUBLE_EQ(view().drawnGlow(), 0);
    view().setGlow(1);
    EXPECT_DOUBLE_EQ(view().drawnGlow(), 1);
    EXPECT_DOUBLE_EQ(view().shadowRadius(), 6);
    EXPECT_NEAR(view().shadowOpacity(), 0.0891395 + 0.430861, 1e-3);
}

TEST_F(SpringPillFixture, AccessibilityPressRunsTheOwnersActionOrReportsFailure)
{
    // With no handler assigned the press reports false, so the caller can tell that nothing was
    // done.
    EXPECT_FALSE(view().accessibilityPress());
    int presses = 0;
    view().onAccessibilityPress = [&] {
        ++presses;
    };
    EXPECT_TRUE(view().accessibilityPress());
    EXPECT_EQ(presses, 1);
}

TEST_F(SpringPillFixture, PaintsTheAccentCapsuleOnAClearPanel)
{
    panel->placePill(standardZone);
    panel->applyAccent(Rgb{1, 0, 0, 1}, true, false);
    view().setGlow(1);
    const QImage image = view().grab().toImage();
    // The middle of the 44 by 76 panel. pixelColor() counts image pixels, so these coordinates
    // match the panel's points only at a device pixel ratio of 1.
    const QPoint centre(22, 76 - 38);
    const QColor middle = image.pixelColor(centre);
    EXPECT_GT(middle.alpha(), 200);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 60);
    EXPECT_LT(middle.blue(), 60);
    // Well outside the capsule and its glow nothing is drawn.
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}
