/*
 * Checks the arithmetic that turns a FloatingVideo record and its container into a body size and a
 * frame. A width is chosen first, the height follows from the natural proportions, then the
 * caption band, badges and margin are added and the body is held inside the allowed band. The
 * tests are pure calculation with no widgets.
 */
#include "model/objects/media/FloatingVideo.h"
#include "objects/media/video/VideoGeometry.h"

#include <gtest/gtest.h>

namespace {

FloatingVideo clip(double naturalWidth, double naturalHeight)
{
    FloatingVideo video;
    video.naturalWidth = naturalWidth;
    video.naturalHeight = naturalHeight;
    video.x = 50;
    video.y = 60;
    return video;
}

VideoGeometry::Context wideOpen(double containerWidth)
{
    VideoGeometry::Context context;
    context.containerWidth = containerWidth;
    // Roomy enough that the band does not move the clips placed at 50, 60.
    context.band = {0, 10'000, 0};
    return context;
}

TEST(VideoGeometry, AVideoKeepsItsProportionsInItsContainer)
{
    FloatingVideo video = clip(1920, 1080);
    const Rect frame = VideoGeometry::frame(video, wideOpen(400));
    // The body is 360 wide and 360 * 1080 / 1920 = 202.5 high. A margin of 8 on each side gives
    // 376 by 218.5 and moves the origin from 50, 60 to 42, 52.
    EXPECT_EQ(frame, Rect(42, 52, 376, 218.5));
    EXPECT_EQ(VideoGeometry::bodyHeight(video, 360, false), 202.5);
    video.caption = QStringLiteral("Harbour");
    // 244.5 in all, 26 more than without a caption.
    EXPECT_EQ(VideoGeometry::frame(video, wideOpen(400)).height(), 228.5 + 16);
    // A caption being typed shows its band too.
    video.caption.reset();
    VideoGeometry::Context editing = wideOpen(400);
    editing.editingCaption = true;
    EXPECT_EQ(VideoGeometry::frame(video, editing).height(), 228.5 + 16);
}

TEST(VideoGeometry, WidthsAreHeldToTheContainer)
{
    // The upper limit is the container plus 18, and it beats the lower one: audio asked to be 50
    // wide is raised to 180, but in a container of 150 it gets 168. With no width asked for, video
    // takes 360 and audio 240 where they fit.
    const struct
    {
        std::optional<double> widthPoints;
        bool audio;
        double container;
        double body;
    } cases[] = {
        {std::nullopt, false, 100, 118},
        {std::nullopt, false, 600, 360},
        {50, true, 600, 180},
        {std::nullopt, true, 600, 240},
        {5'000, false, 600, 618},
        {std::nullopt, true, 150, 168},
    };
    for (const auto &c : cases) {
        FloatingVideo video = clip(320, 180);
        video.widthPoints = c.widthPoints;
        video.isAudioOnly = c.audio;
        EXPECT_EQ(VideoGeometry::bodyWidth(video, c.container), c.body) << c.container;
    }
}

TEST(VideoGeometry, AudioIsABarWithItsBadgesBeside)
{
    FloatingVideo audio = clip(0, 0);
    audio.isAudioOnly = true;
    audio.widthPoints = 50;
    const Rect plain = VideoGeometry::frame(audio, wideOpen(600));
    // The body is 180 by 42 before the margins, and a caption adds the same 26 as for video.
    EXPECT_EQ(plain.size, (Size{196, 42 + 16}));
    audio.caption = QStringLiteral("Interview");
    EXPECT_EQ(VideoGeometry::frame(audio, wideOpen(600)).height(), 68 + 16);

    audio.footnoteID = QUuid::createUuid();
    // A footnote badge adds 32 to the width, and a reminder beside it another 28.
    EXPECT_EQ(VideoGeometry::frame(audio, wideOpen(600)).width(), plain.width() + 32);
    VideoGeometry::Context reminded = wideOpen(600);
    reminded.hasReminder = true;
    EXPECT_EQ(VideoGeometry::frame(audio, reminded).width(), plain.width() + 60);
}

TEST(VideoGeometry, ASizelessVideoIsSquareAndNeverFlat)
{
    FloatingVideo square = clip(0, 0);
    EXPECT_EQ(VideoGeometry::bodyHeight(square, 200, false), 200);
    FloatingVideo strip = clip(4000, 10);
    // In proportion the height would be 360 * 10 / 4000 = 0.9, so the minimum of 48 applies.
    EXPECT_EQ(VideoGeometry::bodyHeight(strip, 360, false), 48);
}

TEST(VideoGeometry, TheBodyStaysInTheBand)
{
    FloatingVideo video = clip(320, 180);
    video.x = -500;
    // A y that is not a number must still give a usable place, here the top of the band.
    video.y = std::nan("");
    VideoGeometry::Context context = wideOpen(600);
    context.band = {10, 500, 30};
    const Rect frame = VideoGeometry::frame(video, context);
    // The body is what is held to the band, so the frame itself starts one margin outside it.
    EXPECT_EQ(frame.minX() + VideoGeometry::margin, 10);
    EXPECT_EQ(frame.minY() + VideoGeometry::margin, 30);
}

} // namespace
