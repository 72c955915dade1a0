/*
 * Checks the decisions behind a media import by calling the rules directly with literal values; no
 * note, view or file takes part. They cover the road a file takes and the bytes it reserves, its
 * place and size, the note's budget, the caption focus and the clean-up of values on their way
 * into a record. Cases sit at the edges of the limits, so moving a limit by one byte breaks a
 * test. The record tests share one helper for their input and vary only what they examine.
 */
#include "editor/intake/AttachmentPlacement.h"
#include "editor/intake/MediaIntakeRules.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using MediaRulesRoad = MediaIntakeRules::Road;

MediaIntakeRules::RecordValues mediaRulesVideo(std::optional<Size> naturalSize)
{
    MediaIntakeRules::RecordValues values;
    values.id = QUuid::createUuid();
    values.displayName = QStringLiteral("clip.MOV");
    // The space, dot and capitals are deliberate: the record must come out with "mov", while the
    // display name keeps its spelling.
    values.fileExtension = QStringLiteral(" .MOV");
    values.sizeBytes = 1234;
    values.naturalSize = naturalSize;
    return values;
}

} // namespace

TEST(MediaIntakeRulesTest, LargeVideosTakeTheShrinkRoadOnlyWhenTheProgramCanShrink)
{
    struct Case
    {
        bool audioOnly;
        qint64 size;
        bool canShrink;
        MediaRulesRoad road;
        qint64 reserved;
    };
    // 150,000,000 is the first size to be shrunk. A shrink reserves at most that much, so
    // 900,000,000 reserves 150,000,000, because the original is not what gets stored. Audio, or a
    // program that cannot shrink, takes the direct road and reserves the full size.
    const Case cases[] = {
        {false, 149'999'999, true, MediaRulesRoad::Direct, 149'999'999},
        {false, 150'000'000, true, MediaRulesRoad::Shrink, 150'000'000},
        {false, 900'000'000, true, MediaRulesRoad::Shrink, 150'000'000},
        {false, 200'000'000, false, MediaRulesRoad::Direct, 200'000'000},
        {true, 250'000'000, true, MediaRulesRoad::Direct, 250'000'000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const MediaRulesRoad road = MediaIntakeRules::road(c.audioOnly, c.size, c.canShrink);
        EXPECT_EQ(road, c.road);
        EXPECT_EQ(MediaIntakeRules::reservation(road, c.size), c.reserved);
    }
}

TEST(MediaIntakeRulesTest, DroppedAudioIsCentredOnTheDropPoint)
{
    const Size audio = MediaIntakeRules::objectSize(true);
    EXPECT_EQ(audio, (Size{360, 48}));
    // Half the size is taken off the point: 100 - 180 = -80 and 100 - 24 = 76. A negative origin
    // is kept as it is.
    EXPECT_EQ(MediaIntakeRules::dropOrigin({100, 100}, audio), (Point{-80, 76}));
    EXPECT_EQ(MediaIntakeRules::objectSize(false), (Size{360, 203}));
}

TEST(MediaIntakeRulesTest, NoteBudgetCountsEveryByteUpToTheLimit)
{
    EXPECT_TRUE(MediaIntakeRules::fitsNoteBudget(590'000'000, 10'000'000));
    EXPECT_FALSE(MediaIntakeRules::fitsNoteBudget(590'000'000, 10'000'001));
    // A note already over its limit refuses even an addition of zero bytes.
    EXPECT_FALSE(MediaIntakeRules::fitsNoteBudget(600'000'001, 0));
    // A shrunk video's reservation is already in the total: only its growth needs room.
    EXPECT_TRUE(MediaIntakeRules::shrunkVideoFitsNoteBudget(599'000'000, 140'000'000));
    // The output outgrows its 150,000,000 reservation by 10,000,000 and lands exactly on
    // 600,000,000. The next case grows by 20,000,000 and goes over.
    EXPECT_TRUE(MediaIntakeRules::shrunkVideoFitsNoteBudget(590'000'000, 160'000'000));
    EXPECT_FALSE(MediaIntakeRules::shrunkVideoFitsNoteBudget(590'000'000, 170'000'000));
    // An output smaller than its reservation earns no credit: if the unused 149,999,999 bytes were
    // subtracted, this note would pass.
    EXPECT_FALSE(MediaIntakeRules::shrunkVideoFitsNoteBudget(600'000'001, 1));
}

TEST(MediaIntakeRulesTest, CaptionTakesTheFocusUnlessAVideoWasDroppedWithoutTheSetting)
{
    EXPECT_TRUE(MediaIntakeRules::takesCaptionFocus(false, false, false));
    EXPECT_TRUE(MediaIntakeRules::takesCaptionFocus(true, true, false));
    EXPECT_TRUE(MediaIntakeRules::takesCaptionFocus(true, false, true));
    EXPECT_FALSE(MediaIntakeRules::takesCaptionFocus(true, false, false));
}

TEST(MediaIntakeRulesTest, RecordSizesFallBackAndAreCapped)
{
    struct Case
    {
        std::optional<Size> inspected;
        Size stored;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Each side is treated on its own. A side that is infinite, zero or negative falls back to 320
    // or 180, and one above 100,000 is cut to that, so 250,000 by 90,000 loses its proportions.
    const Case cases[] = {
        {Size{1920, 1080}, {1920, 1080}},
        {std::nullopt, {640, 360}},
        {Size{0, 0}, {320, 180}},
        {Size{infinity, -4}, {320, 180}},
        {Size{250'000, 90'000}, {100'000, 90'000}},
    };
    for (const Case &c : cases) {
        const FloatingVideo video = MediaIntakeRules::record(mediaRulesVideo(c.inspected), {});
        EXPECT_EQ((Size{video.naturalWidth, video.naturalHeight}), c.stored);
    }
}

TEST(MediaIntakeRulesTest, RecordTakesThePlacementAndDropsUnusableWidths)
{
    AttachmentPlacement placement;
    placement.caption = QStringLiteral("Holiday");
    placement.isOutlined = true;
    MediaIntakeRules::RecordValues values = mediaRulesVideo(Size{64, 36});
    // Neither coordinate is usable as given: x is cut to 1,000,000 and the NaN becomes 0.
    values.origin = {2'000'000, std::numeric_limits<double>::quiet_NaN()};

    // Bad widths are dropped, not clamped, which leaves the record without a width of its own.
    for (const double width : {-5.0, std::numeric_limits<double>::infinity()}) {
        placement.widthPoints = width;
        EXPECT_EQ(MediaIntakeRules::record(values, placement).widthPoints, std::nullopt);
    }
    placement.widthPoints = 480;
    const FloatingVideo video = MediaIntakeRules::record(values, placement);
    EXPECT_EQ(video.widthPoints, 480);
    EXPECT_EQ(video.caption, QStringLiteral("Holiday"));
    EXPECT_TRUE(video.isOutlined);
    EXPECT_EQ(video.fileExtension, QStringLiteral("mov"));
    EXPECT_EQ(video.filename, QStringLiteral("clip.MOV"));
    EXPECT_EQ(video.x, 1'000'000);
    EXPECT_EQ(video.y, 0);
    EXPECT_EQ(video.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_FALSE(video.isAudioOnly);

    // Only this flag changes, yet the measured 64 by 36 and the width of 480 are now both ignored
    // in favour of the fixed audio size.
    values.audioOnly = true;
    const FloatingVideo audio = MediaIntakeRules::record(values, placement);
    EXPECT_TRUE(audio.isAudioOnly);
    EXPECT_EQ((Size{audio.naturalWidth, audio.naturalHeight}), (Size{360, 48}));
    EXPECT_EQ(audio.widthPoints, std::nullopt);
}
