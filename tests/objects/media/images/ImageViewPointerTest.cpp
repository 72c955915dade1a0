/*
 * Drives floating image views with synthetic mouse events and checks hit testing, dragging,
 * rotating, footnote badges and the click that activates a window. Each test stores an image in an
 * ImageFixture and shows it. Gestures are sent to the text edit's viewport, not to the image view:
 * presses and releases come from QTest, or from a hand-made event where a timestamp matters, and
 * moves come from moveHolding. Results are read in two places: on the view while the gesture runs,
 * and in f.record() once the release has written them.
 */
#include "ImageFixture.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/input/HapticFeedback.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <numbers>

namespace {

class ImageViewHapticCounter final : public HapticFeedback
{
public:
    // The comparison counts as 1 for an alignment pattern and 0 for others, so feedback of another
    // kind leaves the count alone.
    void perform(Pattern pattern) override { ticks += pattern == Pattern::alignment; }
    int ticks = 0;
};

void moveHolding(QWidget *viewport, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    // A move is caused by no button, so the button is NoButton while the held buttons say
    // LeftButton; without that the event would read as a hover. sendEvent delivers at once, so the
    // view's state can be checked on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &move);
}

// A 100 × 100 picture whose left half is transparent.
QImage halfTransparent()
{
    // The format needs an alpha channel, or the transparent fill would come out opaque.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

} // namespace

TEST(ImageViewPointerTest, TransparentPixelsLetClicksThroughAndTheMaskFollowsAFlip)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(halfTransparent(), "PNG", "png");
    // At 100 pt for 100 pixels, the probed positions are pixel positions too: x = 25 lies in the
    // transparent half and x = 75 in the red one. Past the right edge, 105 is 5 pt out and still
    // hits, while 112 is 12 pt out and misses.
    image.widthPoints = 100;
    FloatingImageView *view = f.show(image);
    EXPECT_EQ(f.widgetAt(f.onViewport(*view, {25, 50})), nullptr) << "through to the text";
    EXPECT_EQ(f.widgetAt(f.onViewport(*view, {75, 50})), view);
    EXPECT_EQ(f.widgetAt(f.onViewport(*view, {105, 50})), view) << "8 pt around the picture";
    EXPECT_EQ(f.widgetAt(f.onViewport(*view, {112, 50})), nullptr);

    // Mirrored about x = 50, the two probes trade places, so a mask still built from the unflipped
    // pixels would fail both checks.
    image.isFlippedHorizontally = true;
    view = f.show(image);
    EXPECT_EQ(f.widgetAt(f.onViewport(*view, {25, 50})), view) << "the opaque half shows left";
    EXPECT_EQ(f.widgetAt(f.onViewport(*view, {75, 50})), nullptr);
}

TEST(ImageViewPointerTest, ShiftKeepsAMoveOnItsLargerAxis)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    FloatingImageView *view = f.show(image);
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint start = f.onViewport(*view, {150, 75});
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // Both axes move by 20, a tie, and the record shows that it goes to the horizontal one: x
    // gains 20 and y stays.
    moveHolding(viewport, start + QPoint(20, 20), Qt::ShiftModifier);
    EXPECT_TRUE(view->isDragging()) << "no threshold: the first drag event moves";
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, start + QPoint(20, 20));
    EXPECT_EQ(f.record().x, image.x + 20);
    EXPECT_EQ(f.record().y, image.y);
}

TEST(ImageViewPointerTest, TheRotationHandleSnapsToAQuarterTurnWithOneTick)
{
    ImageViewHapticCounter haptics;
    // The shared pointer refers to a local object, so it is set back to null at the end of the
    // test, before the counter goes out of scope.
    HapticFeedback::setShared(&haptics);
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({200, 200}), "PNG", "png");
    image.widthPoints = 100;
    FloatingImageView *view = f.show(image);
    f.hosting->select(image.id);
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPointF centre(f.onViewport(*view, {50, 50}));
    // Maps a turn to a viewport point 200 pt from the centre. 0° is straight up because y grows
    // downwards; 80° gives an angle of -10° and an offset of about (197, -35). At this radius,
    // rounding to whole pixels shifts the angle by less than 0.004 rad, well within the 0.01
    // tolerance.
    const auto at = [&](double degreesTurned) {
        const double angle = (degreesTurned - 90) * std::numbers::pi / 180;
        return (centre + 200 * QPointF(std::cos(angle), std::sin(angle))).toPoint();
    };
    // The handle sits 18 pt above the middle of the top edge, straight above the centre, so the
    // gesture starts at 0°.
    QTest::mousePress(viewport, Qt::LeftButton, {}, f.onViewport(*view, {50, -18}));
    const double quarter = std::numbers::pi / 2;
    moveHolding(viewport, at(80));
    EXPECT_TRUE(view->isRotating());
    EXPECT_NEAR(view->rotation(), quarter * 80 / 90, 0.01);
    moveHolding(viewport, at(87));
    EXPECT_EQ(view->rotation(), quarter);
    // Snapping is sticky: π/14 is about 12.9°, so 101°, 11° past the quarter, still holds, and
    // 104°, 14° past it, lets go. Staying snapped from 87° to 101° adds no second tick.
    moveHolding(viewport, at(101));
    EXPECT_EQ(view->rotation(), quarter) << "held within π/14";
    EXPECT_EQ(haptics.ticks, 1);
    moveHolding(viewport, at(104));
    EXPECT_NEAR(view->rotation(), quarter * 104 / 90, 0.01);
    // 104 / 15 is about 6.9, which rounds to 7 steps, or 105°.
    moveHolding(viewport, at(104), Qt::ShiftModifier);
    EXPECT_NEAR(view->rotation(), quarter * 105 / 90, 1e-9) << "Shift turns in 15° steps";
    // Released without Shift at 104°, yet the record gets 105°: the release stores the last
    // rotation shown and does not work it out again.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(104));
    EXPECT_NEAR(f.record().rotation, quarter * 105 / 90, 1e-9);
    EXPECT_FALSE(view->isRotating());
    HapticFeedback::setShared(nullptr);
}

TEST(ImageViewPointerTest, AFootnoteBadgeOpensItsBalloonOnlyWhenReleasedOnIt)
{
    ImageFixture f;
    FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    image.footnoteID = QUuid::createUuid();
    FloatingImageView *view = f.show(image);
    QWidget *viewport = textEditOf(*f.view).viewport();
    // 7 pt from the picture's right edge, 6 pt above its bottom.
    const QPoint badge = f.onViewport(*view, {300 - 15, 150 - 14});
    QTest::mousePress(viewport, Qt::LeftButton, {}, badge);
    // Carries the pointer 60 pt up and left, off the badge but still on the picture, where an
    // ordinary press would have started a drag.
    moveHolding(viewport, badge - QPoint(60, 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, badge - QPoint(60, 60));
    EXPECT_TRUE(f.footnotes.presentedBalloons.isEmpty()) << "released away from the badge";
    EXPECT_FALSE(view->isDragging()) << "a badge press moves nothing";
    QTest::mouseClick(viewport, Qt::LeftButton, {}, badge);
    EXPECT_EQ(f.footnotes.presentedBalloons, QList<QUuid>{*image.footnoteID});
}

TEST(ImageViewPointerTest, AFrameMovedByHalfAPointOrLessStaysAsItIs)
{
    ImageFixture f;
    FloatingImageView *view = f.show(f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png"));
    const Rect frame = view->frame();
    const Point origin = view->bodyOriginInParent();
    // Exactly 0.5 is still ignored, and the frame must stay identical, not just close. The next
    // call also counts from the first origin, so its 0.6 is the whole distance and not a sum of
    // both calls.
    view->setFrameForBodyOrigin({origin.x + 0.5, origin.y});
    EXPECT_EQ(view->frame(), frame);
    view->setFrameForBodyOrigin({origin.x + 0.6, origin.y});
    EXPECT_NEAR(view->frame().x(), frame.x() + 0.6, 1e-9);
}

TEST(ImageViewPointerTest, TheClickThatActivatesTheWindowSelectsNothingButStillDrags)
{
    ImageFixture f;
    const FloatingImage image = f.storedImage(ImageFixture::halves({400, 200}), "PNG", "png");
    FloatingImageView *view = f.show(image);
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint at = f.onViewport(*view, {150, 75});
    constexpr qulonglong activating = 424242;
    FloatingObjectsProcessState::setFirstMouseEventNumber(activating);
    // Built by hand because QTest::mousePress takes no timestamp, and the timestamp is what
    // matches this press to the number registered as the activating one.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, {});
    press.setTimestamp(activating);
    QApplication::sendEvent(viewport, &press);
    EXPECT_FALSE(f.images().selectedID()) << "only the window comes forward";
    moveHolding(viewport, at + QPoint(0, 30));
    EXPECT_TRUE(view->isDragging());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at + QPoint(0, 30));
    EXPECT_EQ(f.record().y, image.y + 30);
}
