/*
 * Flies one growing note window and checks, pixel by pixel, that it shows a stretched picture of
 * its content until it lands. The picture is taken before the flight; the test then sets the
 * progress by hand, grabs the window from the screen and compares it with the same picture
 * stretched by PictureStretch. Landing must thaw the content, resize it and paint it anew.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/StackController.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/flight/QtFrameAnimator.h"
#include "widgets/painting/PictureStretch.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <string>

namespace {

// What the window's backing store holds, as 32-bit RGB.
QImage shown(QWidget &window)
{
    // Reads what has really been drawn; QWidget::grab would paint the widgets afresh and hide a
    // stale or missing repaint. The window must be exposed first.
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage stretched(const QImage &picture, const QSize &size)
{
    // A new QImage starts with undefined pixels, so the rectangle passed on covers the whole of
    // it.
    QImage expected(size, QImage::Format_RGB32);
    PictureStretch::nearestInto(picture, size, QRect(QPoint(), size), expected.bits(),
                                expected.bytesPerLine(), true);
    return expected;
}

// Where two pictures first differ; nothing when they are the same.
std::string firstDifference(const QImage &shown, const QImage &expected)
{
    // Sizes are compared first, which also keeps the pixel reads below within both pictures. Text
    // is returned rather than a bool so that a failing check says where.
    if (shown.size() != expected.size())
        return "shown " + std::to_string(shown.width()) + "x" + std::to_string(shown.height()) +
               ", expected " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

} // namespace

class StackFlightFrozenPixelsTest : public StacksFixture
{};

TEST_F(StackFlightFrozenPixelsTest, MidFlightAGrowingWindowShowsItsPictureStretchedAndLandsLive)
{
    // The lines wrap at this width and break elsewhere in the wider landed window, so live
    // painting can't match the stretched picture. The last check depends on that.
    const NoteRecord a =
        note(QStringLiteral("A line of a note, long enough to wrap.\n").repeated(12),
             {100, 100, 300, 400});
    openNotes({a});
    FakeFrameAnimator *animator = installFakeAnimator();
    NoteWindow &window = *desktop->window(a.id);
    QWidget &content = *window.contentView();
    ASSERT_TRUE(waitUntilExposed(window));
    const QImage picture =
        content.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Holds only if the content fills the window and one point is one pixel; otherwise the
    // comparisons would be of different sizes.
    ASSERT_EQ(picture.size(), window.size());

    controller().frameFlights().flyFrames(
        {{&window, Rect(150, 120, 520, 610)}}, std::nullopt, std::nullopt, [] {}, 5);
    ASSERT_TRUE(window.isContentFrozen());
    ASSERT_EQ(animator->legs.size(), 1);
    QSize lastSize = window.size();
    for (const double progress : {0.25, 0.6, 0.9}) {
        applyFlightProgress(animator->legs[0].moves, progress, &FlightWindowFrames::setFrame);
        // Delivers the pending events of this step before the window is grabbed, as no event loop
        // runs here.
        QCoreApplication::sendPostedEvents();
        // A step that left the size alone would only repeat the previous comparison.
        ASSERT_NE(window.size(), lastSize) << progress;
        lastSize = window.size();
        // The hidden content keeps the size it was pictured at.
        EXPECT_EQ(content.size(), picture.size()) << progress;
        EXPECT_EQ(firstDifference(shown(window), stretched(picture, window.size())), "")
            << progress;
    }

    animator->landNew();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window.isContentFrozen());
    EXPECT_EQ(content.size(), window.size());
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("frozen-content-cover")), nullptr);
    // Painted again live, not left with the picture stretched to the last size.
    EXPECT_NE(firstDifference(shown(window), stretched(picture, window.size())), "");
}
