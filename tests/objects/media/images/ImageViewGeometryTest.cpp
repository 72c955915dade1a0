/*
 * Checks the arithmetic behind placing, turning, resizing and cropping pictures, with no widget,
 * window or fixture. Values are in points with y pointing down, while crops are fractions of the
 * image from its top left. The functions get their state from the caller: a layout is filled in by
 * hand, the text measurer is passed as an argument, and a rotation's snapped flag is handed from
 * one call to the next.
 */
#include "objects/media/images/ImageCropGeometry.h"
#include "objects/media/images/ImageViewGeometry.h"

#include <QtCore/QRectF>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using ImageViewGeometry::CaptionState;
using ImageViewGeometry::Layout;
using ImageViewGeometry::RotationSnap;

constexpr double imagePi = std::numbers::pi;

double degrees(double value)
{
    return value * imagePi / 180;
}

// Ten points per line of text, however wide.
double tenPerLine(const QString &text, double)
{
    // Each '|' starts a new line, so "a|b|c" measures 30 points. Real fonts play no part in the
    // expected heights.
    return 10.0 * (text.count(u'|') + 1);
}

Layout landscapeLayout(double rotation = 0)
{
    Layout l;
    // 200 points wide at 400:300 is 150 high.
    l.width = 200;
    l.natural = {400, 300};
    l.rotation = rotation;
    return l;
}

void expectRect(const Rect &actual, const Rect &expected, const char *what)
{
    // Turned rectangles go through sine and cosine, so they are compared with a small tolerance
    // and not exactly.
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what;
}

} // namespace

TEST(ImageViewGeometryTest, TheFrameIsTheTurnedBodyGrownByThirtyPoints)
{
    Layout l = landscapeLayout();
    EXPECT_EQ(l.imageHeight(), 150);
    EXPECT_EQ(l.bodySize(), (Size{200, 150}));
    // Thirty points on each side: x is 10 - 30 = -20 and y is 20 - 30 = -10, while the size grows
    // by 60 both ways.
    expectRect(l.frameForBodyOrigin({10, 20}), {-20, -10, 260, 210}, "upright");

    l.rotation = imagePi / 2;
    const Rect turned = l.frameForBodyOrigin({10, 20});
    // The centre stays at (110, 95). The turned body is 150 × 200, so its left edge is 110 - 75 -
    // 30 = 5 and its top is 95 - 100 - 30 = -35.
    expectRect(turned, {5, -35, 150 + 60, 200 + 60}, "a quarter turn swaps the sides");

    // The maps are each other's inverse at any angle, and the body's centre is the frame's.
    l.rotation = 0.3;
    // The body is centred within the bounds, so these are set anew after the angle changes.
    l.bounds = l.frameForBodyOrigin({0, 0}).size;
    for (const Point p : {Point{0, 0}, Point{200, 150}, Point{37.5, 101}}) {
        const Point back = l.viewToBody(l.bodyToView(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // The way back from the frame's origin: half the frame's width leads to the centre, and half
    // the body's width, 100, from there to its left edge.
    const Point origin = l.bodyOrigin({-20, -10});
    EXPECT_NEAR(origin.x, -20 + l.bounds.width / 2 - 100, 1e-9);

    l.cropping = true;
    EXPECT_NEAR(l.bodyCenter().y, l.bounds.height / 2 - 11, 1e-9) << "over the crop buttons";
}

TEST(ImageViewGeometryTest, CaptionsTakeTheirMeasuredHeightAndTheEditorAtLeast22)
{
    CaptionState state{QStringLiteral("one line"), false, {}, false};
    // One line of 10 points plus a gap of 6.
    EXPECT_EQ(ImageViewGeometry::captionAreaHeight(state, 200, tenPerLine), 16);
    EXPECT_EQ(ImageViewGeometry::captionAreaHeight({}, 200, tenPerLine), 0);
    EXPECT_EQ(ImageViewGeometry::captionAreaHeight(state, 0, tenPerLine), 0)
        << "no width, no caption";

    state.editing = true;
    // One line and 4 points of padding make 14, which is raised to the least height of 22.
    EXPECT_EQ(ImageViewGeometry::captionEditorHeight(state, 200, tenPerLine), 22)
        << "an empty editor measures the caption";
    state.editorText = QStringLiteral("a|b|c");
    // Three lines and the padding: 30 + 4 = 34. The area adds the gap of 6 and comes to 40.
    EXPECT_EQ(ImageViewGeometry::captionEditorHeight(state, 200, tenPerLine), 34);
    EXPECT_EQ(ImageViewGeometry::captionAreaHeight(state, 200, tenPerLine), 40);
    state.editorShowsPlaceholder = true;
    EXPECT_EQ(ImageViewGeometry::captionAreaHeight(state, 200, tenPerLine), 16)
        << "the placeholder measures the caption";

    // The caption's own rule never goes past two lines.
    const double one = ImageViewGeometry::measureCaption(QStringLiteral("Trip"), 200);
    // Without a break this text is far wider than two lines of 200 points, so it reaches the
    // limit. The slack in the check below allows for rounding of the font's measures.
    const double many = ImageViewGeometry::measureCaption(QString(400, u'w'), 200);
    EXPECT_GT(one, 0);
    EXPECT_LE(many, std::ceil(2 * one) + 1);
    EXPECT_GT(many, one);

    Layout l = landscapeLayout();
    l.captionArea = 16;
    expectRect(l.captionRect(), {0, 156, 200, 10}, "under the picture after the gap");
}

TEST(ImageViewGeometryTest, HandlesAndBadgesSitOnThePictureAndTheReminderMakesRoom)
{
    Layout l = landscapeLayout();
    // The frame of an upright 200 × 150 body, which therefore starts at (30, 30). A 12-point
    // handle centred on that corner begins at 24, and one on the opposite corner (230, 180) at
    // (224, 174).
    l.bounds = {260, 210};
    expectRect(l.resizeHandleRect(Corner::nw), {24, 24, 12, 12}, "nw");
    expectRect(l.resizeHandleRect(Corner::se), {224, 174, 12, 12}, "se");
    expectRect(l.rotationHandleRect(), {124, 6, 12, 12}, "18 pt above the top edge");
    expectRect(l.footnoteBadgeRect(), {177, 128, 16, 16}, "footnote");
    EXPECT_EQ(l.reminderBadgeRect(false).x(), 177);
    // The 16 points of the badge and a gap of 6.
    EXPECT_EQ(l.reminderBadgeRect(true).x(), 177 - 22) << "beside the footnote";
}

TEST(ImageViewGeometryTest, RotationSnapsToQuarterTurnsAndHoldsThere)
{
    RotationSnap snap{degrees(80), false, false};
    int ticks = 0;
    for (int angle = 80; angle <= 87; ++angle) {
        // Each call gets the flag returned by the one before. That lets it tell reaching the
        // quarter turn, which ticks once, from being held there.
        snap = ImageViewGeometry::snapRotation(degrees(angle), false, snap.snapped);
        ticks += snap.didSnap;
    }
    EXPECT_NEAR(snap.angle, imagePi / 2, 1e-12);
    EXPECT_EQ(ticks, 1) << "one haptic tick";
    // π/14 is about 12.9°. Just inside it the angle stays at the quarter turn; just outside, the
    // angle asked for comes back unchanged.
    snap = ImageViewGeometry::snapRotation(imagePi / 2 + imagePi / 14 - 1e-9, false, snap.snapped);
    EXPECT_NEAR(snap.angle, imagePi / 2, 1e-12) << "held within π/14";
    snap = ImageViewGeometry::snapRotation(imagePi / 2 + imagePi / 14 + 1e-3, false, snap.snapped);
    EXPECT_NEAR(snap.angle, imagePi / 2 + imagePi / 14 + 1e-3, 1e-12);
    EXPECT_FALSE(snap.snapped);

    // Shift rounds to steps of 15°: 23° is nearer to 30° and 22° nearer to 15°.
    EXPECT_NEAR(ImageViewGeometry::snapRotation(degrees(23), true, false).angle, degrees(30), 1e-12)
        << "Shift";
    EXPECT_NEAR(ImageViewGeometry::snapRotation(degrees(22), true, false).angle, degrees(15),
                1e-12);
    // The pointer goes from the right of the centre to below it, a quarter turn, which is added to
    // the starting angle of 0.2.
    EXPECT_NEAR(ImageViewGeometry::rotationAngle({0, 0}, {10, 0}, {0, 10}, 0.2), imagePi / 2 + 0.2,
                1e-12)
        << "clockwise on screen, y down";
}

TEST(ImageViewGeometryTest, ShiftLocksTheLargerAxisAndCornersGrowOutward)
{
    EXPECT_EQ(ImageViewGeometry::lockedOffset({20, 20}, true), (Point{20, 0}))
        << "a tie moves sideways";
    EXPECT_EQ(ImageViewGeometry::lockedOffset({3, -9}, true), (Point{0, -9}));
    EXPECT_EQ(ImageViewGeometry::lockedOffset({3, -9}, false), (Point{3, -9}));
    EXPECT_EQ(ImageViewGeometry::resizedWidth(100, Corner::nw, {-30, 5}, 0), 130)
        << "nw dragged left grows";
    // The same drag to the left moves this corner inward, so the width shrinks by 30. The 5 points
    // downward do not count for an upright picture.
    EXPECT_EQ(ImageViewGeometry::resizedWidth(100, Corner::se, {-30, 5}, 0), 70);
    // After a quarter turn the picture's width runs down the screen, so 40 points downward add 40
    // to it.
    EXPECT_NEAR(ImageViewGeometry::resizedWidth(100, Corner::se, {0, 40}, imagePi / 2), 140, 1e-9)
        << "along the turned axis";
}

TEST(ImageViewGeometryTest, ACropPicksItsPartOfTheDecodedPixelsFromTheTop)
{
    // The fractions are multiplied by the pixel size: 0.25 × 400 = 100, 0.5 × 400 = 200 and 0.5 ×
    // 300 = 150.
    EXPECT_EQ(ImageViewGeometry::cropSourceRect(Rect{0.25, 0, 0.5, 0.5}, QSizeF(400, 300)),
              QRectF(100, 0, 200, 150));
    EXPECT_EQ(ImageViewGeometry::cropSourceRect(std::nullopt, QSizeF(400, 300)),
              QRectF(0, 0, 400, 300));
}

TEST(ImageCropGeometryTest, EdgesStayInsideTheImageAndTwentyPointsApart)
{
    using ImageCropGeometry::Buttons;
    using ImageCropGeometry::Handle;
    // Scaled by 0.5 to fit the width, the image is 150 high, which leaves 25 points above and
    // below.
    const Rect full = ImageCropGeometry::fullImageRect({400, 300}, {0, 0, 200, 200});
    expectRect(full, {0, 25, 200, 150}, "fitted and centred");
    const Rect start = ImageCropGeometry::wholeImage;
    Rect dragged = ImageCropGeometry::draggedCrop(Handle::right, start, {-5, 0.5}, full.size);
    EXPECT_NEAR(dragged.width(), 20.0 / 200, 1e-12) << "20 displayed points from the left edge";
    dragged =
        ImageCropGeometry::draggedCrop(Handle::right, Rect{0, 0, 0.5, 1}, {1.7, 0.5}, full.size);
    EXPECT_EQ(dragged.maxX(), 1) << "stops at the border";
    dragged = ImageCropGeometry::draggedCrop(Handle::topLeft, start, {0.25, 0.5}, full.size);
    expectRect(dragged, {0.25, 0.5, 0.75, 0.5}, "a corner moves two edges");
    // Twenty points would be twice the height of a 10-point image, so the least size is limited to
    // half of it.
    EXPECT_NEAR(ImageCropGeometry::draggedCrop(Handle::bottom, start, {0, -1}, {10, 10}).height(),
                0.5, 1e-12)
        << "never below half of a tiny image";

    // x would become 0.8 but stops at 1 - 0.4 = 0.6, and y would become -0.4 but stops at 0.
    expectRect(ImageCropGeometry::pannedCrop({0.5, 0.5, 0.4, 0.4}, {0.3, -0.9}), {0.6, 0, 0.4, 0.4},
               "a pan keeps its size at the border");
    EXPECT_FALSE(ImageCropGeometry::appliedCrop({0.00005, 0, 0.99995, 1}))
        << "the whole image is no crop";
    EXPECT_TRUE(ImageCropGeometry::appliedCrop({0.001, 0, 0.99, 1}));

    // The buttons are 26 points wide and stand 5 points to either side of the centre at x = 130.
    // Their lower edge, 206 + 26, meets the height of 232 passed in.
    const Buttons buttons = ImageCropGeometry::buttonRects({130, 95}, 150, 0, false, 232);
    expectRect(buttons.apply, {99, 206, 26, 26}, "apply left of the centre");
    expectRect(buttons.cancel, {135, 206, 26, 26}, "cancel to the right");
}
