/*
 * Drives the glow and ghost panels without real time passing: animations are jumped to their end,
 * so a chain such as show, hold and fade can be checked step by step. A confirm pulse owns its
 * panel until it ends or a newer use takes over; its end callback runs once either way, and the
 * panel is deleted unless it has been put to use again. The later tests render the panels
 * offscreen and read single pixels, and check how the theme derives its colours.
 */
#include "GlowPanelRuns.h"
#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"
#include "stacks/chrome/StackGhostPanel.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowTheme.h"
#include "stacks/ordering/StackWindowInspector.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

using Strength = StackGlowPanel::Strength;

// The glow panel on its own, under the offscreen platform; its animations are landed one step
// at a time by the test.
class StackGlowPanelTest : public ::testing::Test
{
protected:
    // A guarded pointer, because a finished pulse or fade deletes the panel; TearDown then deletes
    // null, which does nothing.
    QPointer<StackGlowPanel> panel = new StackGlowPanel;

    void SetUp() override
    {
        panel->reduceMotion = [] { return false; };
        panel->setColors(QColor(30, 144, 255), false);
        panel->place(Rect(100, 100, 226, 226), {});
    }
    void TearDown() override { delete panel.data(); }

    // The one animation running on the panel.
    QVariantAnimation *running() const
    {
        QVariantAnimation *found = nullptr;
        // This finds animations parented to the panel, at any depth. Stopped ones may still be
        // among the children, hence the check of their state.
        for (QVariantAnimation *animation : panel->findChildren<QVariantAnimation *>()) {
            if (animation->state() == QAbstractAnimation::Running) {
                EXPECT_EQ(found, nullptr) << "more than one animation runs";
                found = animation;
            }
        }
        return found;
    }
    // Lands the running animation; returns its duration in milliseconds.
    int landStep()
    {
        QVariantAnimation *animation = running();
        if (!animation)
            return -1;
        // Read before the jump: reaching the end stops the animation, and its finish may start the
        // next step or dispose of this one.
        const int duration = animation->duration();
        animation->setCurrentTime(duration);
        return duration;
    }

    QImage paint() const
    {
        QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and the alpha checks need a clear ground.
        image.fill(Qt::transparent);
        panel->render(&image);
        return image;
    }
};

TEST_F(StackGlowPanelTest, AHiddenPanelsPulseShowsHoldsAndFadesThenEndsOnce)
{
    int confirmed = 0;
    int ended = 0;
    panel->playConfirmPulse(false, [&] { ++confirmed; }, [&] { ++ended; });

    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ((Strength{panel->strokeOpacity(), panel->shadowOpacity()}), (Strength{0.98, 0.7}));
    // The strength is at its full value from the start; the pulse comes in through the window's
    // opacity alone.
    EXPECT_EQ(panel->windowOpacity(), 0);
    EXPECT_EQ(landStep(), 120) << "shown";
    EXPECT_EQ(panel->windowOpacity(), 1);
    EXPECT_EQ(landStep(), 120) << "held";
    EXPECT_EQ(panel->windowOpacity(), 1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(landStep(), 220) << "faded";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel->isVisible());
    // With the pulse over there is nothing left to land, yet the panel can still be asked, so its
    // deletion comes after the end callback and not inside it.
    EXPECT_EQ(landStep(), -1);
    EXPECT_TRUE(isDeleted(panel));
    EXPECT_EQ(ended, 1);
}

TEST_F(StackGlowPanelTest, AShowingPanelHoldsAtOnceAndUnderReduceMotionGoesWithoutAFade)
{
    panel->present(false, false);
    int ended = 0;
    // The panel's own reduceMotion still answers false here, so the argument is what selects the
    // single hold of 450 ms in place of the 120 ms hold and 220 ms fade.
    panel->playConfirmPulse(true, {}, [&] { ++ended; });

    EXPECT_EQ(panel->windowOpacity(), 1);
    EXPECT_EQ(landStep(), 450);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(isDeleted(panel));
}

// A panel put to a new use while a pulse waits: the old pulse neither fades it nor ends late;
// its end runs once, when the new use begins.
TEST_F(StackGlowPanelTest, ANewerUseVoidsTheOlderPulseWhoseEndRunsOnceAtOnce)
{
    struct Case
    {
        const char *use;
        std::function<void(StackGlowPanel &)> apply;
    };
    const QList<Case> cases{
        {"a new drop's emphasis", [](StackGlowPanel &glow) { glow.present(true, false); }},
        {"a new placement", [](StackGlowPanel &glow) { glow.place(Rect(0, 0, 126, 126), {}); }},
        {"a new strength", [](StackGlowPanel &glow) { glow.applyStrength(true, 0.5, 0.3); }},
    };
    for (const Case &use : cases) {
        SCOPED_TRACE(use.use);
        // A fresh panel per case, since a use leaves its panel changed; the fixture's own panel
        // takes no part.
        QPointer<StackGlowPanel> glow = new StackGlowPanel;
        glow->reduceMotion = [] { return false; };
        glow->place(Rect(100, 100, 226, 226), {});
        // Showing the panel first makes the pulse begin with its hold, so the newer use arrives
        // before the confirmation is due.
        glow->present(false, false);
        int oldEnded = 0;
        int oldConfirmed = 0;
        glow->playConfirmPulse(false, [&] { ++oldConfirmed; }, [&] { ++oldEnded; });

        use.apply(*glow);

        EXPECT_EQ(oldEnded, 1);
        // Whatever the new use animates is run to its end, to prove that no leftover step of the
        // old pulse confirms, ends a second time or hides the panel.
        landAnimations(*glow);
        EXPECT_EQ(oldConfirmed, 0);
        EXPECT_EQ(oldEnded, 1);
        EXPECT_TRUE(glow->isVisible());
        EXPECT_EQ(glow->windowOpacity(), 1);
        EXPECT_FALSE(isDeleted(glow));
        delete glow.data();
    }
}

TEST_F(StackGlowPanelTest, ASecondPulseTakesOverAndEachPulseEndsExactlyOnce)
{
    int firstEnded = 0;
    int secondEnded = 0;
    panel->playConfirmPulse(false, {}, [&] { ++firstEnded; });
    // Lands the 120 ms fade-in, which leaves the first pulse holding at full opacity when the
    // second one starts.
    landStep();
    panel->playConfirmPulse(false, {}, [&] { ++secondEnded; });
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(secondEnded, 0);

    EXPECT_EQ(landStep(), 120) << "already showing, it only holds";
    EXPECT_EQ(landStep(), 220);

    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(secondEnded, 1);
    EXPECT_TRUE(isDeleted(panel));
}

TEST_F(StackGlowPanelTest, ANewerUseDuringThePulsesFadeBringsThePanelBackToFullAlpha)
{
    int ended = 0;
    panel->present(false, false);
    panel->playConfirmPulse(false, {}, [&] { ++ended; });
    landStep();
    QVariantAnimation *fade = running();
    ASSERT_NE(fade, nullptr);
    // 150 of 220 ms is about two thirds of the fade. The assertion after it makes sure the panel
    // really is partly faded, or the return to full opacity would prove nothing.
    fade->setCurrentTime(150);
    ASSERT_LT(panel->windowOpacity(), 0.9);

    panel->applyStrength(false, 0.5, 0.3);

    EXPECT_EQ(ended, 1);
    EXPECT_EQ(panel->windowOpacity(), 1);
    EXPECT_EQ(running(), nullptr);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(StackGlowPanelTest, AnEndThatReusesThePanelKeepsIt)
{
    panel->present(false, false);
    // The end callback runs before the panel is given up. If it presents the panel again, the
    // deletion that normally follows a pulse must not happen.
    panel->playConfirmPulse(false, {}, [this] { panel->present(true, false); });
    landAnimations(*panel);

    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(isDeleted(panel));
}

TEST_F(StackGlowPanelTest, OrderingOutEndsAWaitingPulse)
{
    int ended = 0;
    panel->playConfirmPulse(false, {}, [&] { ++ended; });
    panel->orderOut();
    EXPECT_EQ(ended, 1);
    // Deleting the panel must not run the end callback again, which is why the count is checked on
    // both sides of this line.
    EXPECT_TRUE(isDeleted(panel));
    EXPECT_EQ(ended, 1);
}

TEST_F(StackGlowPanelTest, FadesOut)
{
    // Under Reduce Motion a visible panel goes at once, its alpha untouched.
    panel->present(true, false);
    panel->setWindowOpacity(0.7);
    // Read back instead of using 0.7, because Qt keeps a window's opacity in whole steps of 1/255
    // and returns about 0.698.
    const double alpha = panel->windowOpacity();
    panel->reduceMotion = [] { return true; };
    // The argument is in seconds: 0.16 gives the 160 ms checked on the second panel below.
    panel->fadeOut(0.16);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->windowOpacity(), alpha);
    EXPECT_TRUE(isDeleted(panel));

    QPointer<StackGlowPanel> fading = new StackGlowPanel;
    fading->reduceMotion = [] { return false; };
    fading->place(Rect(0, 0, 126, 126), {});
    fading->present(true, false);
    fading->fadeOut(0.16);
    QVariantAnimation *fade = fading->findChild<QVariantAnimation *>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), 160);
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::BezierSpline);
    fade->setCurrentTime(80);
    EXPECT_LT(fading->windowOpacity(), 0.7) << "easing in, it is past half way by half time";
    landAnimations(*fading);
    EXPECT_FALSE(fading->isVisible());
    EXPECT_TRUE(isDeleted(fading));
}

TEST_F(StackGlowPanelTest, EmphasisComesUpFromNothingOrIsSetAtOnce)
{
    panel->present(false, true);
    EXPECT_EQ((Strength{panel->strokeOpacity(), panel->shadowOpacity()}), (Strength{0, 0}));
    QVariantAnimation *spawn = running();
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->duration(), 220);
    // Half of the 220 ms. A linear rise would stand at 0.5 * 0.5 = 0.25 of stroke opacity here, so
    // anything above that shows the easing out.
    spawn->setCurrentTime(110);
    EXPECT_GT(panel->strokeOpacity(), 0.5 * 0.5) << "easing out, it is past half way";
    landStep();
    EXPECT_EQ((Strength{panel->strokeOpacity(), panel->shadowOpacity()}), (Strength{0.5, 0.3}));

    panel->setColors(QColor(30, 144, 255), true);
    panel->present(true, false);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ((Strength{panel->strokeOpacity(), panel->shadowOpacity()}), (Strength{0.95, 0.55}));
}

TEST_F(StackGlowPanelTest, OneColumnIsStrokedAsTheWholeTarget)
{
    // The target is the column grown by 13 points on all sides: 300 + 26 = 326 and 400 + 26 = 426.
    // A single column adds nothing to the target's own outline, so no column rects are kept.
    panel->place(Rect(87, 87, 326, 426), {Rect(100, 100, 300, 400)});
    EXPECT_TRUE(panel->columnRects().isEmpty());
    panel->place(Rect(87, 87, 646, 426), {Rect(100, 100, 300, 400), Rect(420, 100, 300, 400)});
    // Columns are kept relative to the panel's corner: 100 - 87 = 13 and 420 - 87 = 333.
    EXPECT_EQ(panel->columnRects(), (QList<Rect>{Rect(13, 13, 300, 400), Rect(333, 13, 300, 400)}));
}

TEST_F(StackGlowPanelTest, ATopBandShowsOnlyTheTopOfTheOutline)
{
    panel->present(true, false);
    const int middle = panel->width() / 2;
    // The outline runs 10 points inside the panel's edges.
    const auto strokedAt = [&](const QImage &image, int y) { return qAlpha(image.pixel(middle, y)) > 0; };
    const QImage whole = paint();
    EXPECT_TRUE(strokedAt(whole, 10));
    // Row 215 of 226 mirrors row 10, so both the top and the bottom edge of the outline are
    // probed.
    EXPECT_TRUE(strokedAt(whole, panel->height() - 11));

    panel->setVisibleTopBand(40);
    const QImage band = paint();
    EXPECT_TRUE(strokedAt(band, 10));
    EXPECT_FALSE(strokedAt(band, panel->height() - 11));
    // The band of 40 plus the 13-point margin covers rows 0 to 52, so row 53 is the first one
    // outside.
    EXPECT_FALSE(strokedAt(band, 53)) << "the band and the margin above it, no more";
}

TEST_F(StackGlowPanelTest, IsPaintedInItsGlowColourAndRoundedCorners)
{
    panel->present(true, false);
    const QImage image = paint();
    const QColor stroke = image.pixelColor(panel->width() / 2, 10);
    const QColor glow = panel->glowColor();
    EXPECT_NEAR(stroke.redF() / stroke.alphaF(), glow.redF(), 0.03);
    // Red and blue are compared with some tolerance because the image has just 8 bits per channel.
    EXPECT_NEAR(stroke.blueF() / stroke.alphaF(), glow.blueF(), 0.03);
    // The corner's arc crosses the diagonal 7.3 points in from the outline's box (10 points in).
    EXPECT_GT(qAlpha(image.pixel(17, 17)), qAlpha(image.pixel(13, 13)));
}

TEST(StackGlowThemeTest, LightGlowsAreHeldToTheirRangeAndDarkOnesKeptBright)
{
    // This colour breaks both limits: its value is 1.0 and its saturation (255 - 205) / 255, about
    // 0.2. The glow must be darkened and saturated while the hue stays put.
    const Rgb paleYellow = Rgb::fromBytes(255, 250, 205);
    const ColorMath::Hsv light = [&] {
        const Rgb glow = StackGlowTheme{false}.glowColor(paleYellow);
        return ColorMath::hsvFromRgb(glow.red, glow.green, glow.blue);
    }();
    EXPECT_LE(light.value, 0.78 + 1e-9);
    EXPECT_GE(light.saturation, 0.62 - 1e-9);
    EXPECT_NEAR(light.hue, ColorMath::hsvFromRgb(1, 250 / 255.0, 205 / 255.0).hue, 1e-9);

    const Rgb navy = Rgb::fromBytes(0, 0, 128);
    // On dark the theme adds no limits of its own and gives the adjusted accent colour as it is.
    EXPECT_EQ(StackGlowTheme{true}.glowColor(navy), AccentColor::adjusted(navy, true));
    EXPECT_TRUE(StackGlowTheme{}.isDark) << "a new glow starts dark";
}

TEST(StackGhostPanelTest, FillsItsOutlineFaintlyAndLetsPressesThrough)
{
    StackGhostPanel ghost;
    EXPECT_TRUE(ghost.ignoresMouseEvents());
    EXPECT_TRUE(StackWindowInspector::isStackChrome(ghost));
    EXPECT_TRUE(ghost.isDark());

    ghost.setColors(QColor(30, 144, 255), true);
    EXPECT_NEAR(ghost.fillColor().alphaF(), 0.1, 1e-3);
    ghost.setColors(QColor(30, 144, 255), false);
    EXPECT_NEAR(ghost.fillColor().alphaF(), 0.18, 1e-3);
    // rgb() leaves the alpha out, so the fill may be faint and still has to match the theme's
    // glow.
    EXPECT_EQ(ghost.fillColor().rgb(),
              StackGlowTheme{false}.glowColor(QColor(30, 144, 255)).rgb());

    ghost.resize(120, 120);
    QImage image(ghost.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ghost.render(&image);
    // 0.18 * 255 is 45.9; the tolerance allows for rounding to a whole alpha step.
    EXPECT_NEAR(qAlpha(image.pixel(60, 60)), 0.18 * 255, 1.5);
    // A 22-point arc crosses the diagonal about 6.4 points in, so pixel 2 lies outside it.
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << "the 22-point corner is clear";
}

} // namespace
