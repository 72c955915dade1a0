/*
 * Checks the widget that draws one thumbnail: when it shows a picture, when it stays empty and
 * when it falls back to a symbol. The widgets made by view() all use the fixture's cache, so a
 * picture loaded beforehand with awaitedImage() is ready without a decode, and waiting on the
 * cache puts late answers in a known order. Results are judged mainly by grabbing the painted
 * pixels, besides the widget's own loading state.
 */
#include "FakeMediaTool.h"
#include "fullpicture/thumbnails/ThumbnailTestSupport.h"
#include "library/fullpicture/thumbnails/LazyFullPictureThumbnail.h"

using namespace ThumbnailTestSupport;

namespace {

class LazyFullPictureThumbnailTest : public ::testing::Test
{
protected:
    using Lazy = LazyFullPictureThumbnail;

    static FullPictureThumbnailSource picture(const QString &key, Qt::GlobalColor color)
    {
        return bytesSource(key, GeneratedMedia::encodedImage(solidPicture({40, 30}, color), "PNG"));
    }
    std::unique_ptr<Lazy> view(std::optional<FullPictureThumbnailSource> source,
                               Lazy::Fallback fallback = {})
    {
        auto shown = std::make_unique<Lazy>(std::move(source), Lazy::ContentMode::fill,
                                            std::move(fallback), cache);
        // A square, so that fill mode has something to do: the 40 by 30 picture grows to about 53
        // by 40 and loses its sides.
        shown->resize(40, 40);
        return shown;
    }
    // The middle of the 40 by 40 widget. grab() paints the widget into a pixmap even if it has not
    // been shown.
    static QColor centreOf(QWidget &widget) { return widget.grab().toImage().pixelColor(20, 20); }
    // Looks for one pixel of exactly this colour, because the tests do not depend on the symbol's
    // shape or place. Smoothed edges are blended and do not match, but a single solid pixel is
    // enough.
    static bool paintsAnyOf(QWidget &widget, QColor color)
    {
        const QImage painted = widget.grab().toImage();
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixelColor(x, y) == color)
                    return true;
        return false;
    }

    FullPictureThumbnailCache cache{std::make_unique<FakeMediaTool>()};
};

} // namespace

TEST_F(LazyFullPictureThumbnailTest, ACachedPictureIsThereForTheFirstPaintWithoutADecode)
{
    const FullPictureThumbnailSource red = picture(QStringLiteral("red"), Qt::red);
    // Fills the cache first, so the view created next finds the picture there.
    ASSERT_FALSE(awaitedImage(cache, red).isNull());

    std::unique_ptr<Lazy> shown = view(red);
    // Holds before show(): the picture is taken when the view is made, so the first paint already
    // has it.
    EXPECT_TRUE(shown->didFinishLoading());
    // Filling a square, the 4:3 picture covers it whole.
    EXPECT_EQ(centreOf(*shown), QColor(Qt::red));
    // The bottom left corner tells filling from fitting: fitted, the picture would be 30 high and
    // leave bands of 5 pixels, with row 39 inside the lower one.
    EXPECT_EQ(shown->grab().toImage().pixelColor(0, 39), QColor(Qt::red));
    shown->show();
    EXPECT_FALSE(cache.isDecoding(red.key));
}

TEST_F(LazyFullPictureThumbnailTest, EmptyWhileLoadingThenTheFallbackOnlyAfterAFailure)
{
    // No picture in these tests is magenta, so finding that colour means that the symbol was
    // painted.
    const Lazy::Fallback fallback{QStringLiteral("photo"), QColor(Qt::magenta)};
    std::unique_ptr<Lazy> broken = view(bytesSource(QStringLiteral("broken"), "junk"), fallback);
    broken->show();
    EXPECT_FALSE(broken->didFinishLoading());
    EXPECT_FALSE(paintsAnyOf(*broken, Qt::magenta)) << "no symbol while it loads";
    ASSERT_TRUE(processEventsUntil([&] { return broken->didFinishLoading(); }));
    EXPECT_TRUE(broken->image().isNull());
    EXPECT_TRUE(paintsAnyOf(*broken, Qt::magenta));

    // No source fails at once, without a decode; without a symbol the area stays empty.
    std::unique_ptr<Lazy> none = view(std::nullopt, fallback);
    none->show();
    EXPECT_TRUE(none->didFinishLoading());
    EXPECT_TRUE(paintsAnyOf(*none, Qt::magenta));
    std::unique_ptr<Lazy> plain = view(bytesSource(QStringLiteral("broken"), "junk"));
    plain->show();
    ASSERT_TRUE(processEventsUntil([&] { return plain->didFinishLoading(); }));
    // Transparency is checked and not a colour: after a failure without a symbol, the widget must
    // paint nothing at all here.
    EXPECT_EQ(plain->grab().toImage().pixelColor(20, 20).alpha(), 0);
}

TEST_F(LazyFullPictureThumbnailTest, AChangedKeyDropsTheOldPictureAndIgnoresItsLateDecode)
{
    const FullPictureThumbnailSource red = picture(QStringLiteral("red"), Qt::red);
    const FullPictureThumbnailSource blue = picture(QStringLiteral("blue"), Qt::blue);
    ASSERT_FALSE(awaitedImage(cache, red).isNull());
    std::unique_ptr<Lazy> shown = view(red);
    shown->show();

    shown->setSource(blue);
    EXPECT_TRUE(shown->image().isNull()) << "the old picture goes at once";
    // Blue is not in the cache, so the view goes back to loading and stays empty until the decode
    // answers.
    EXPECT_FALSE(shown->didFinishLoading());
    ASSERT_TRUE(processEventsUntil([&] { return shown->didFinishLoading(); }));
    EXPECT_EQ(centreOf(*shown), QColor(Qt::blue));

    // Asked for a picture still decoding, then moved on to a cached one before it arrives.
    const FullPictureThumbnailSource green = picture(QStringLiteral("green"), Qt::green);
    // Green starts to decode and is abandoned in the next step; red is still cached and therefore
    // shows at once.
    shown->setSource(green);
    shown->setSource(red);
    EXPECT_EQ(centreOf(*shown), QColor(Qt::red));
    // Answers are handed in order: once this one comes, the view's has come too.
    ASSERT_FALSE(awaitedImage(cache, green).isNull());
    // The green picture has been delivered by now, so a view that accepted whatever arrived last
    // would have turned green.
    EXPECT_EQ(centreOf(*shown), QColor(Qt::red));
}
