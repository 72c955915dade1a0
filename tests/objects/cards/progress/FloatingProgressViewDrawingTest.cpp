/*
 * Checks how a progress card paints: the spring of its fill, the glow at the goal, colours, hover,
 * and how often its fixed parts are redrawn. Animation is driven by hand, a tick at a time, and
 * read from the card's own getters, while the painting checks render the card to an image and
 * compare pixels. Points are given in card coordinates and have to pass through the card's
 * transform before they name a pixel. Tests that compare colours turn Reduce Motion on first, so
 * no animation is under way while they sample.
 */
#include "ProgressCardFixture.h"
#include "model/appearance/SurfaceColors.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Qt::StringLiterals;

namespace {

// The card drawn alone at scale 1, in its own widget coordinates.
QImage renderedCard(FloatingProgressView &card)
{
    // A new QImage holds undefined pixels, so it is cleared before the card paints over it;
    // otherwise the uncovered margin would carry noise.
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    card.render(&image);
    return image;
}

// A point of the card's own coordinates in the rendered image.
QPoint pixelAt(const FloatingProgressView &card, QPointF cardPoint)
{
    // The layout is in card points, while render() draws in widget coordinates. Skipping the
    // transform would sample the wrong place wherever the two differ.
    return card.cardTransform().map(cardPoint).toPoint();
}

} // namespace

TEST(FloatingProgressViewDrawingTest, TheFillSpringsOnTicksAndOvershootsBeforeItSettles)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(0, 100);
    FloatingProgressView &card = f.place(record);
    EXPECT_EQ(card.displayedFraction(), 0);

    record.current = 100;
    f.hosting.update(record, u"Set Amount"_s);
    EXPECT_EQ(card.displayedFraction(), 0) << "the first frame comes a tick later";
    f.advanceTicks(1);
    EXPECT_NEAR(card.displayedFraction(), 0.2542, 0.00005);
    // The peak is tracked across ticks 2 to 28, since the overshoot lies somewhere between the
    // start and the exact landing and no single tick is relied on.
    double highest = 0;
    for (int tick = 2; tick <= 28; ++tick) {
        f.advanceTicks(1);
        highest = std::max(highest, card.displayedFraction());
    }
    EXPECT_GT(highest, 1) << "a damped spring passes the target";
    EXPECT_TRUE(card.isFillAnimating());
    f.advanceTicks(1);
    EXPECT_EQ(card.displayedFraction(), 1) << "tick 29 lands exactly";
    EXPECT_FALSE(card.isFillAnimating());

    // A change from elsewhere (an undo) springs the fill but never glows.
    f.endUndoStep();
    // The step has been closed just before, so the undo takes back the change from 0 to 100 and
    // the fill has to travel down again.
    f.undo().undo();
    EXPECT_EQ(f.stored().current, 0);
    EXPECT_EQ(card.celebrationGlow(), 0);
    EXPECT_TRUE(card.isFillAnimating());
}

TEST(FloatingProgressViewDrawingTest, ReachingTheGoalGlowsOnceAndReduceMotionSkipsEveryAnimation)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(99, 100));
    // Going from 99 to 100 crosses the goal from below, which starts the glow at full strength. It
    // fades evenly: half is left after 27 ticks and none after 54.
    card.step(1);
    EXPECT_EQ(card.celebrationGlow(), 1);
    f.advanceTicks(27);
    EXPECT_NEAR(card.celebrationGlow(), 0.5, 1e-9);
    f.advanceTicks(27);
    EXPECT_EQ(card.celebrationGlow(), 0);
    card.step(1);
    EXPECT_EQ(card.celebrationGlow(), 0) << "already at the goal: no crossing";

    AccessibilitySettings::setReduceMotion(true);
    // With motion reduced, the amount goes from 100 to 50 and the fraction reads 0.5 without a
    // tick being advanced.
    card.step(-50);
    EXPECT_EQ(card.displayedFraction(), 0.5) << "the fill jumps";
    EXPECT_EQ(card.valuePulse(), 1) << "no pulse";
    card.step(50);
    EXPECT_EQ(card.celebrationGlow(), 0) << "no glow";
    EXPECT_EQ(card.displayedFraction(), 1);
}

TEST(FloatingProgressViewDrawingTest, TheFillStartsAtTwoPointsAndTheLabelContrastsWithIt)
{
    ProgressCardFixture f;
    AccessibilitySettings::setReduceMotion(true);
    FloatingProgress record = ProgressCardFixture::card(0.04, 100);
    record.customColorHex = u"2060C0"_s;
    FloatingProgressView &card = f.place(record);
    const QRectF bar = card.layout().bar;
    // One point into the bar lies within the smallest fill of 2 points, so this pixel changes as
    // soon as a fill is drawn at all.
    const QPoint start = pixelAt(card, {bar.left() + 1, bar.center().y()});

    const QColor track = renderedCard(card).pixelColor(start);
    record.current = 0.06;
    f.hosting.update(record, u"Set Amount"_s);
    const QColor filled = renderedCard(card).pixelColor(start);
    EXPECT_LT(filled.lightness(), track.lightness() - 60) << "0.0004 draws no fill, 0.0006 2 pt";

    // These two neighbouring greys sit on either side of the switch: the lighter one takes black
    // text and the darker one white.
    EXPECT_EQ(SurfaceColors::contrastingTextColor(*Rgb::fromHex(u"767676")), (Rgb{0, 0, 0, 1}));
    EXPECT_EQ(SurfaceColors::contrastingTextColor(*Rgb::fromHex(u"757575")), (Rgb{1, 1, 1, 1}));
}

TEST(FloatingProgressViewDrawingTest, DimmedButtonsTakeNoHoverAndTheTitleHidesWhileEdited)
{
    ProgressCardFixture f;
    AccessibilitySettings::setReduceMotion(true);
    FloatingProgress record = ProgressCardFixture::card(100, 100);
    record.title = u"Pages"_s;
    record.customColorHex = u"2060C0"_s;
    FloatingProgressView &card = f.place(record);
    // 11 points above the centre is still inside the 30-point button, whose half height is 15.
    const QPointF plus = card.layout().plus.center() + QPointF(0, -11);
    const QPoint plusPixel = pixelAt(card, plus);
    const QColor idle = renderedCard(card).pixelColor(plusPixel);
    QTest::mouseMove(f.viewport(), ProgressCardFixture::at(card, plus));
    EXPECT_EQ(card.hoveredZone(), FloatingProgressView::HitZone::plus);
    EXPECT_EQ(renderedCard(card).pixelColor(plusPixel), idle) << "plus at the goal is dimmed";
    const QPointF minus = card.layout().minus.center() + QPointF(0, -11);
    const QColor minusIdle = renderedCard(card).pixelColor(pixelAt(card, minus));
    QTest::mouseMove(f.viewport(), ProgressCardFixture::at(card, minus));
    EXPECT_NE(renderedCard(card).pixelColor(pixelAt(card, minus)), minusIdle)
        << "an enabled button lights up";

    const QRectF title = card.layout().title;
    const QRect titleArea = QRectF(card.cardTransform().mapRect(title)).toAlignedRect();
    const auto inked = [&] {
        const QImage image = renderedCard(card).copy(titleArea);
        // The top right corner gives the background colour, and the left half is searched for
        // pixels that differ from it. The short title "Pages" has to leave that corner empty for
        // the count to mean anything.
        const QColor background = image.pixelColor(image.width() - 1, 0);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                count += image.pixelColor(x, y) != background;
        return count;
    };
    EXPECT_GT(inked(), 0);
    card.beginTitleEditing();
    // render() paints visible child widgets too, so an open editor could add ink of its own to the
    // count.
    card.titleEditor()->hide(); // only the card's own drawing is looked at
    EXPECT_EQ(inked(), 0) << "the drawn title is hidden while the editor is up";
}

TEST(FloatingProgressViewDrawingTest, TheUnchangingPartsAreDrawnOnceUntilSizeColourOrSelectionChange)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(10, 100);
    FloatingProgressView &card = f.place(record);
    // The first painting builds the fixed parts, which gives the count that the later ones are
    // measured against.
    renderedCard(card);
    const int first = card.chromeRenderCount();
    record.current = 40;
    f.hosting.update(record, u"Set Amount"_s);
    // 30 ticks outlast the 29 of the spring, so the fill has reached its new length before the
    // card is painted again.
    f.advanceTicks(30);
    renderedCard(card);
    EXPECT_EQ(card.chromeRenderCount(), first) << "a new amount repaints only the bar and texts";

    f.hosting.select(record.id);
    renderedCard(card);
    EXPECT_EQ(card.chromeRenderCount(), first + 1) << "the selection ring";
    record = f.stored();
    record.customColorHex = u"2060C0"_s;
    f.hosting.update(record, u"Change Progress Color"_s);
    renderedCard(card);
    EXPECT_EQ(card.chromeRenderCount(), first + 2);
    record.width = 320;
    f.hosting.update(record, u"Resize Progress"_s);
    const QImage wide = renderedCard(card);
    EXPECT_EQ(card.chromeRenderCount(), first + 3);
    // The background reaches the new right edge.
    EXPECT_GT(wide.pixelColor(pixelAt(card, {6 + 320 - 20, 100})).alpha(), 200);
}
