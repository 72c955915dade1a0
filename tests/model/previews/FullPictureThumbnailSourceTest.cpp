/*
 * Checks how the source of a thumbnail is described: what to read, a key that identifies the
 * picture, and an optional crop and aspect ratio. The factory functions join the key from a prefix
 * for the kind, the object's id, the path or byte count, and a suffix for the crop. The suffix and
 * aspect helpers are also tested alone, with zero, huge and non-finite numbers.
 */
#include "NoteRecordTestSupport.h"
#include "model/objects/media/FloatingImage.h"
#include "model/previews/FullPictureThumbnailSource.h"

#include <cmath>
#include <limits>

using namespace NoteTesting;

namespace {

// The text of uuid(7) as it stands in a key, without braces. It is spelled out so that a change in
// how ids are written fails the test.
const QString idText = QStringLiteral("00000000-0000-0000-0000-000000000007");

} // namespace

TEST(FullPictureThumbnailSourceTest, KeysNameTheObjectItsFileAndCrop)
{
    const Rect crop(0.1, 0.2, 0.5, 0.25);
    FloatingImage image;
    image.id = uuid(7);
    image.naturalWidth = 400;
    image.naturalHeight = 300;
    image.cropRect = crop;
    const auto file =
        FullPictureThumbnailSource::floatingImageFile(image, QStringLiteral("/tmp/a.png"));
    // The crop is written as x, y, width and height in ten-thousandths, so 0.1 becomes 1000 and
    // 0.25 becomes 2500.
    EXPECT_EQ(file.key, u"image-file-" + idText + u"-/tmp/a.png-crop-1000x2000x5000x2500");
    EXPECT_EQ(std::get<FullPictureThumbnailSource::ImageFile>(file.kind).url,
              QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")));
    EXPECT_EQ(file.cropRect, crop);

    // 400 × 0.5 = 200 wide over 300 × 0.25 = 75 high; the crop's origin has no effect on the
    // ratio.
    EXPECT_DOUBLE_EQ(*file.aspectRatio, 200.0 / 75.0);

    image.cropRect.reset();
    const auto data = FullPictureThumbnailSource::floatingImageData(image, QByteArray(123, 'x'));
    // Data has no path, so its byte count of 123 takes that place, and without a crop there is no
    // suffix.
    EXPECT_EQ(data.key, u"image-data-" + idText + u"-123");
    ASSERT_TRUE(data.aspectRatio);
    EXPECT_DOUBLE_EQ(*data.aspectRatio, 400.0 / 300.0);

    const QString path = QStringLiteral("/tmp/clip.mov");
    const auto video = FullPictureThumbnailSource::floatingVideo(uuid(7), path);
    EXPECT_EQ(video.key, u"video-frame-" + idText + u'-' + path);
    EXPECT_TRUE(std::holds_alternative<FullPictureThumbnailSource::VideoFrame>(video.kind));
    EXPECT_FALSE(video.cropRect);
    EXPECT_EQ(FullPictureThumbnailSource::floatingVideo(uuid(7), path, 16.0 / 9).aspectRatio,
              16.0 / 9);
    // The prefix keeps these keys apart from those of floating objects, even with the same id and
    // path.
    EXPECT_EQ(FullPictureThumbnailSource::fileImage(uuid(7), path).key,
              u"file-image-" + idText + u'-' + path);
    EXPECT_EQ(FullPictureThumbnailSource::fileVideo(uuid(7), path).key,
              u"file-video-" + idText + u'-' + path);
    EXPECT_FALSE(FullPictureThumbnailSource::fileVideo(uuid(7), path).aspectRatio);

    // Two crops of one image are two pictures.
    FloatingImage halved = image;
    halved.cropRect = Rect(0, 0, 1, 0.5);
    image.cropRect = Rect(0, 0, 1, 1);
    EXPECT_NE(FullPictureThumbnailSource::floatingImageFile(image, path).key,
              FullPictureThumbnailSource::floatingImageFile(halved, path).key);
}

TEST(FullPictureThumbnailSourceTest, CropSuffixRoundsAndHoldsBadValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Halves round away from zero: 0.00005 × 10000 = 0.5 gives 1, and −0.5 gives −1. One member
    // that is not finite drops the whole suffix, while a huge finite one is held to 10000000000 on
    // either side, which fits a 64-bit integer but not a 32-bit one.
    struct Case
    {
        std::optional<Rect> crop;
        const char *suffix;
    } cases[] = {
        {std::nullopt, ""},
        {Rect(0.25, 0, 0.5, 1), "-crop-2500x0x5000x10000"},
        {Rect(0.00005, -0.00005, 1, 1), "-crop-1x-1x10000x10000"},
        {Rect(nan, 0, 1, 1), ""},
        {Rect(0, 0, inf, 1), ""},
        {Rect(1e300, -1e300, 1, 1), "-crop-10000000000x-10000000000x10000x10000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FullPictureThumbnailSource::cropSuffix(c.crop), QLatin1String(c.suffix));
}

TEST(FullPictureThumbnailSourceTest, AspectOfTheCroppedImage)
{
    EXPECT_DOUBLE_EQ(*FullPictureThumbnailSource::imageAspectRatio(400, 300, std::nullopt),
                     400.0 / 300.0);
    // 400 × 0.5 over 300 × 0.25.
    EXPECT_DOUBLE_EQ(*FullPictureThumbnailSource::imageAspectRatio(400, 300, Rect(0, 0, 0.5, 0.25)),
                     200.0 / 75.0);
    // Each product is at least 1.
    EXPECT_DOUBLE_EQ(*FullPictureThumbnailSource::imageAspectRatio(400, 300, Rect(0, 0, 0.5, 0)),
                     200.0);
    // An image height of zero gives no ratio at all, unlike the zero crop height above, which is
    // raised to 1.
    EXPECT_FALSE(FullPictureThumbnailSource::imageAspectRatio(400, 0, std::nullopt));
    // A crop that is not finite is no crop.
    EXPECT_DOUBLE_EQ(*FullPictureThumbnailSource::imageAspectRatio(
                         400, 300, Rect(0, 0, std::numeric_limits<double>::quiet_NaN(), 1)),
                     400.0 / 300.0);
}
