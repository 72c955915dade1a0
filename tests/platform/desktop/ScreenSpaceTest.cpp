/*
 * Checks the conversion between Qt's global coordinates, where y grows downwards, and the
 * design's, which start at the primary screen's bottom-left corner with y growing upwards. Most
 * tests pass the primary frame in, so they can try arrangements that the machine lacks; the last
 * one uses the overloads that look up the application's own primary screen.
 */
#include "platform/desktop/ScreenSpace.h"

#include <QtCore/QRectF>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <gtest/gtest.h>

namespace {

// Two displays in Qt's global coordinates: a 1440 x 900 primary and a 1920 x 1080 secondary.
struct Arrangement
{
    const char *name;
    QRectF primary;
    QRectF secondary;
    Rect secondaryInDesign;
};

// The design y is the primary's bottom edge minus the rectangle's bottom edge in Qt. Secondary
// right: 900 - 1080 = -180. Secondary above: (1080 + 900) - 1080 = 900. The x is only shifted by
// the primary's left edge: 0 - 1920 = -1920.
const Arrangement arrangements[] = {
    {"secondary right, tops aligned",
     {0, 0, 1440, 900},
     {1440, 0, 1920, 1080},
     Rect(1440, -180, 1920, 1080)},
    {"secondary left, primary not at the origin",
     {1920, 0, 1440, 900},
     {0, 0, 1920, 1080},
     Rect(-1920, -180, 1920, 1080)},
    {"secondary above", {0, 1080, 1440, 900}, {0, 0, 1920, 1080}, Rect(0, 900, 1920, 1080)},
    {"secondary below, bottoms aligned",
     {0, 0, 1440, 900},
     {-240, 900, 1920, 1080},
     Rect(-240, -1080, 1920, 1080)},
};

} // namespace

TEST(ScreenSpaceTest, PrimaryFrameStartsAtTheDesignOrigin)
{
    for (const Arrangement &a : arrangements) {
        EXPECT_EQ(ScreenSpace::fromQt(a.primary, a.primary), Rect(0, 0, 1440, 900)) << a.name;
        EXPECT_EQ(ScreenSpace::fromQt(a.secondary, a.primary), a.secondaryInDesign) << a.name;
        EXPECT_EQ(ScreenSpace::toQt(a.secondaryInDesign, a.primary), a.secondary) << a.name;
    }
}

TEST(ScreenSpaceTest, PointsFlipAroundThePrimaryBottomEdge)
{
    const QRectF primary(1920, 0, 1440, 900); // primary at the right
    // The primary's top-left pixel corner is the design's (0, 900).
    EXPECT_EQ(ScreenSpace::fromQt(QPointF(1920, 0), primary), (Point{0, 900}));
    EXPECT_EQ(ScreenSpace::fromQt(QPointF(1920, 900), primary), (Point{0, 0}));
    // x is 100 - 1920 = -1820, and y is 900 - 50 = 850.
    EXPECT_EQ(ScreenSpace::fromQt(QPointF(100, 50), primary), (Point{-1820, 850}));
    EXPECT_EQ(ScreenSpace::toQt(Point{-1820, 850}, primary), QPointF(100, 50));
}

TEST(ScreenSpaceTest, FramesOnEitherScreenRoundTripExactly)
{
    for (const Arrangement &a : arrangements) {
        // A note frame in each screen's middle, with fractional points.
        for (const QRectF &screen : {a.primary, a.secondary}) {
            // Halves, quarters and eighths are exact in binary floating point, so the round trip
            // can be compared for equality.
            const Rect frame(screen.center().x() - 152.5, 100.25, 305, 455.125);
            const QRectF global = ScreenSpace::toQt(frame, a.primary);
            EXPECT_EQ(ScreenSpace::fromQt(global, a.primary), frame) << a.name;
            // The frame's top edge in the design is its top edge in Qt.
            EXPECT_EQ(ScreenSpace::toQt(Point{frame.minX(), frame.maxY()}, a.primary),
                      global.topLeft())
                << a.name;
        }
    }
}

TEST(ScreenSpaceTest, ReadsTheApplicationsPrimaryScreen)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRectF geometry(screen->geometry());
    EXPECT_EQ(ScreenSpace::frameOf(*screen), Rect(0, 0, geometry.width(), geometry.height()));
    const Rect visible = ScreenSpace::visibleFrameOf(*screen);
    // Only bounds are checked, since panels may take a part of the screen that the test can't
    // know.
    EXPECT_GE(visible.minY(), 0);
    EXPECT_LE(visible.maxY(), geometry.height());
    EXPECT_EQ(ScreenSpace::fromQt(ScreenSpace::toQt(Point{12, 34})), (Point{12, 34}));
    // The square sits in the design's bottom-left corner, so in Qt its top edge is 10 above the
    // bottom of the screen.
    EXPECT_EQ(ScreenSpace::toQt(Rect(0, 0, 10, 10)),
              QRectF(geometry.x(), geometry.y() + geometry.height() - 10, 10, 10));
}
