/*
 * Tests emoji stickers from the bottom up: size buckets and border widths, the flood fill that
 * finds the outside of a shape, the blur, the cache and finally whole rendered images. The tests
 * of the parts work on plain numbers and need no font. Those on the renderer's fixture draw real
 * glyphs, so they require the colour emoji font and start with cleared caches. Images are compared
 * with each other or by single pixels, not with stored pictures.
 */
#include "widgets/stickers/CostBoundedCache.h"
#include "widgets/stickers/EmojiStickerRenderer.h"
#include "widgets/stickers/StickerFloodFill.h"
#include "widgets/stickers/StickerPixelPipeline.h"

#include <QtGui/QFontDatabase>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace EmojiStickerRenderer;

namespace {

// A failed assertion in SetUp keeps the test body from running, so a missing font gives one clear
// message instead of many odd pixels.
class EmojiStickerRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Glyph tests need the colour emoji font; without it they fail rather than skip.
        ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
            << "install fonts-noto-color-emoji (scripts/install-deps.sh)";
        clearCaches();
    }
};

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

} // namespace

TEST(EmojiStickerSizingTest, BucketsBordersAndKeys)
{
    // A bucket gives way before its own size is reached: 512 already needs 1024, and 948 still
    // fits 1024 while 949 does not. Zero, negative and NaN sizes fall to the smallest bucket, and
    // huge ones stop at 2048.
    const std::pair<double, int> buckets[] = {{474, 512}, {512, 1024}, {948, 1024}, {949, 2048},
                                              {0, 512},   {-5, 512},   {NAN, 512},  {1e9, 2048}};
    for (const auto &[pixels, bucket] : buckets)
        EXPECT_EQ(bucketFor(pixels), bucket) << pixels;
    EXPECT_EQ(borderWidth(1000, 800), 52);
    // Three more pixels are added to the border on each side: 2 * (52 + 3) = 110, the growth that
    // the rendering test below computes the same way.
    EXPECT_EQ(2 * (borderWidth(1000, 1000) + 3), 110);
    EXPECT_EQ(borderWidth(100, 100), 8);
    // The flag is written as 1 or 0, so the framed and the plain sticker of one emoji have
    // separate keys.
    EXPECT_EQ(cacheKey(QStringLiteral("😀"), true, 1024), QStringLiteral("😀|1|1024"));
    EXPECT_EQ(cacheKey(QStringLiteral("😀"), false, 512), QStringLiteral("😀|0|512"));
}

TEST(StickerFloodFillTest, FillsTheOutsideButNotEnclosedHoles)
{
    // A 7 × 7 ring: solid border at rows and columns 1 and 5, a hole at its middle.
    const int size = 7;
    std::vector<std::uint8_t> alpha(size * size, 0);
    for (int i = 1; i <= 5; ++i) {
        alpha[1 * size + i] = alpha[5 * size + i] = 255;
        alpha[i * size + 1] = alpha[i * size + 5] = 255;
    }
    alpha[3 * size + 3] = 64; // faint but passable: still inside the ring
    const std::vector<std::uint8_t> outside = StickerFloodFill::exterior(alpha, size, size);
    ASSERT_EQ(outside.size(), alpha.size());
    EXPECT_EQ(outside[0], 255);
    EXPECT_EQ(outside[6 * size + 6], 255);
    // The solid ring itself is not outside, and neither is the empty cell at (2, 2), which no path
    // from the edge reaches.
    EXPECT_EQ(outside[1 * size + 1], 0);
    EXPECT_EQ(outside[3 * size + 3], 0);
    EXPECT_EQ(outside[2 * size + 2], 0);
    // The 49 values do not match 7 × 8 = 56 cells, and a size that does not fit gives an empty
    // result.
    EXPECT_TRUE(StickerFloodFill::exterior(alpha, size, size + 1).empty());
    EXPECT_TRUE(StickerFloodFill::exterior({}, 0, 0).empty());
}

TEST(StickerPixelPipelineTest, BlurSplitIntoBandsMatchesOneBoxAtATime)
{
    // Large and lopsided enough to be split across threads in both directions; a point and a
    // wide bar make every band boundary carry a gradient.
    for (const auto &[width, height, sigma] : {std::tuple{300, 97, 1.69}, {41, 700, 6.3}}) {
        StickerPixelPipeline::Plane plane{width, height, {}};
        plane.values.assign(std::size_t(width) * height, 0.0f);
        plane.values[std::size_t(height / 2) * width + width / 3] = 1000;
        for (int x = 0; x < width; ++x)
            plane.values[std::size_t(height / 4) * width + x] = 1;
        // Copied before the call, because the blur writes its result into the plane it is given.
        std::vector<double> expected(plane.values.begin(), plane.values.end());
        StickerPixelPipeline::gaussianBlur(plane, sigma);

        // The same three boxes, summed directly with zero beyond the edges.
        const double ideal = std::sqrt(4 * sigma * sigma + 1);
        // Box widths must be odd to have a centre. For sigma 1.69 the ideal is 3.52, so lower is
        // 3; for 6.3 it is 12.64, where 12 is even and drops to 11.
        int lower = int(std::floor(ideal));
        lower -= lower % 2 == 0 ? 1 : 0;
        // How many of the three passes use the narrower box; the rest are 2 wider. Sigma 1.69
        // gives 2.36, so widths 3, 3 and 5; sigma 6.3 gives 0.58, so widths 11, 13 and 13.
        const int passesAtLower = int(std::round(
            (12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4)));
        for (int pass = 0; pass < 3; ++pass) {
            const int radius = ((pass < passesAtLower ? lower : lower + 2) - 1) / 2;
            // Sums only the cells inside the line, while the callers divide by the full width 2 *
            // radius + 1, which makes everything beyond the edge count as zero.
            const auto box = [&](int count, auto at) {
                std::vector<double> line(static_cast<std::size_t>(count), 0.0);
                for (int i = 0; i < count; ++i)
                    for (int j = std::max(i - radius, 0); j <= std::min(i + radius, count - 1); ++j)
                        line[std::size_t(i)] += at(j);
                return line;
            };
            for (int y = 0; y < height; ++y) {
                const auto row =
                    box(width, [&](int x) { return expected[std::size_t(y) * width + x]; });
                for (int x = 0; x < width; ++x)
                    expected[std::size_t(y) * width + x] = row[std::size_t(x)] / (2 * radius + 1);
            }
            // The columns start from the finished rows of the same pass, so each pass blurs in
            // both directions before the next begins.
            for (int x = 0; x < width; ++x) {
                const auto column =
                    box(height, [&](int y) { return expected[std::size_t(y) * width + x]; });
                for (int y = 0; y < height; ++y)
                    expected[std::size_t(y) * width + x] =
                        column[std::size_t(y)] / (2 * radius + 1);
            }
        }
        double worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, std::abs(expected[i] - plane.values[i]));
        // Allows for rounding: the plane holds floats and the reference doubles.
        EXPECT_LT(worst, 1e-3) << width << " x " << height;
    }
}

TEST(CostBoundedCacheTest, EvictsTheLeastRecentlyUsedPastEitherLimit)
{
    CostBoundedCache<int, int> cache(2, 100);
    cache.insert(1, 10, 40);
    cache.insert(2, 20, 40);
    ASSERT_NE(cache.find(1), nullptr); // 1 is now the most recent
    cache.insert(3, 30, 40);           // over the count: 2 goes
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_NE(cache.find(1), nullptr);
    cache.insert(4, 40, 70); // over the cost: 3 and then 1 go
    // Adding 70 to the 80 held makes 150; dropping 3 leaves 110, still over 100, so 1 has to go
    // too and 70 remains.
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.totalCost(), 70);
    cache.insert(5, 50, 101); // costlier than the whole limit: not kept
    EXPECT_EQ(cache.find(5), nullptr);
}

TEST_F(EmojiStickerRendererTest, ChoosesTheFirstEmojiOrTheSmilingFace)
{
    const QImage heart = stickerImage(QStringLiteral("\u2764\uFE0F"), false, 100);
    ASSERT_FALSE(heart.isNull());
    // The letter and the space before the heart are passed over, and the image must be equal pixel
    // for pixel.
    EXPECT_EQ(stickerImage(QStringLiteral("a \u2764\uFE0F"), false, 100), heart);
    const QImage smile = stickerImage(QStringLiteral("\U0001F642"), false, 100);
    ASSERT_FALSE(smile.isNull());
    EXPECT_EQ(stickerImage(QString(), false, 100), smile);
    EXPECT_EQ(stickerImage(QStringLiteral("plain words"), false, 100), smile);
    // Without this the equalities above would also hold if every text gave the same picture.
    EXPECT_NE(heart, smile);
}

TEST_F(EmojiStickerRendererTest, UpscalesToTheBucketAndGrowsByTheBorder)
{
    const QImage plain = stickerImage(QStringLiteral("\U0001F600"), false, 900);
    ASSERT_FALSE(plain.isNull());
    // 900 lies between the limits of 512 and 1024, so the longer side is scaled to exactly 1024.
    EXPECT_EQ(std::max(plain.width(), plain.height()), 1024);
    const QImage framed = stickerImage(QStringLiteral("\U0001F600"), true, 900);
    const int growth = 2 * (borderWidth(plain.width(), plain.height()) + 3);
    EXPECT_EQ(framed.width(), plain.width() + growth);
    EXPECT_EQ(framed.height(), plain.height() + growth);
    // The border is white where the glyph was not.
    const QRgb edge = framed.pixel(framed.width() / 2, 4 + growth / 4);
    // The sampled row lies within the added band: a growth of 110, for example, puts 55 pixels
    // above the glyph and samples row 4 + 27 = 31.
    EXPECT_EQ(qAlpha(edge), 255);
    EXPECT_EQ(qRed(edge), 255);
    EXPECT_EQ(qBlue(edge), 255);
    // The corners stay clear.
    EXPECT_EQ(alphaAt(framed, 0, 0), 0);
}

TEST_F(EmojiStickerRendererTest, BorderKeepsTheRingsHoleTransparent)
{
    const QImage ring = stickerImage(QStringLiteral("\u2B55"), true, 400);
    ASSERT_FALSE(ring.isNull());
    // The centre must stay clear although it lies next to the glyph, so the border grows outwards
    // only.
    EXPECT_EQ(alphaAt(ring, ring.width() / 2, ring.height() / 2), 0);
    EXPECT_EQ(alphaAt(ring, 0, 0), 0);
}

TEST_F(EmojiStickerRendererTest, FittedSizeKeepsTheProportionsAndTheMinimum)
{
    const Size fitted = fittedSize(QStringLiteral("\U0001F600"), true, 120);
    // The size limits the longer side, border included, and the other side follows from the
    // proportions.
    EXPECT_DOUBLE_EQ(std::max(fitted.width, fitted.height), 120);
    // A size of 0 falls into the smallest bucket; the proportions must match it although another
    // size was asked for above.
    const QImage image = stickerImage(QStringLiteral("\U0001F600"), true, 0);
    EXPECT_NEAR(fitted.width / fitted.height, double(image.width()) / image.height(), 1e-9);
    const Size tiny = fittedSize(QStringLiteral("\U0001F600"), true, 10);
    // Both sides are raised to 30 when 10 is asked for.
    EXPECT_EQ(tiny, (Size{30, 30}));
}
