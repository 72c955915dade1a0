/*
 * Checks the bar's capsule background by its reported fill colour, by the pixels it paints and by
 * the area it asks to have blurred. All three depend on whether the surrounding window is
 * translucent: there the tint keeps its own alpha and a blur is requested, while on an opaque
 * window the tint is mixed into the window colour and no blur is requested. Dark mode is shared by
 * the whole test program, so the fixture restores it after each test.
 */
#include "library/fullpicture/bar/FullPictureBarBackground.h"
#include "model/appearance/AppDarkMode.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

class FullPictureBarBackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override { m_dark = appIsInDarkMode(); }
    void TearDown() override { setAppIsInDarkMode(m_dark); }

    // The middle of the capsule as it draws over nothing.
    static QColor middlePixel(FullPictureBarBackground &background)
    {
        QImage image(background.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the widget's backdrop out, so the
        // pixel's alpha comes from the capsule's own painting.
        background.render(&image, {}, {}, QWidget::DrawChildren);
        return image.pixelColor(image.rect().center());
    }

private:
    bool m_dark = false;
};

} // namespace

TEST_F(FullPictureBarBackgroundTest, OnATranslucentWindowTheTintLetsWhatIsBehindShowThrough)
{
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    auto *background = new FullPictureBarBackground(&window);
    background->resize(300, 44);
    ASSERT_TRUE(background->seesThrough());

    setAppIsInDarkMode(false);
    EXPECT_EQ(background->fillColor(), QColor::fromRgbF(1, 1, 1, 0.38f));
    const QColor light = middlePixel(*background);
    // QColor::rgb() reports full opacity whatever the real alpha is, so this compares the colour
    // only. The alpha is checked next: 0.38 of 255 is 96.9, about 97.
    EXPECT_EQ(light.rgb(), qRgb(255, 255, 255));
    EXPECT_NEAR(light.alpha(), 97, 1);

    // The widget already exists, so its colour has to follow the mode when asked. Here 0.30 of 255
    // is 76.5, hence 77 give or take one.
    setAppIsInDarkMode(true);
    EXPECT_EQ(background->fillColor(), QColor::fromRgbF(0, 0, 0, 0.30f));
    const QColor dark = middlePixel(*background);
    EXPECT_EQ(dark.rgb(), qRgb(0, 0, 0));
    EXPECT_NEAR(dark.alpha(), 77, 1);
}

TEST_F(FullPictureBarBackgroundTest, OnAnOpaqueWindowTheTintIsBlendedOverTheWindowColour)
{
    QWidget window;
    QPalette colors = window.palette();
    colors.setColor(QPalette::Window, QColor::fromRgbF(0.5, 0.5, 0.5));
    window.setPalette(colors);
    auto *background = new FullPictureBarBackground(&window);
    background->resize(300, 44);
    ASSERT_FALSE(background->seesThrough());

    setAppIsInDarkMode(false);
    // White at 0.38 over mid grey.
    const QColor fill = background->fillColor();
    EXPECT_EQ(fill.alpha(), 255);
    // The mix gives 0.5 + 0.19 = 0.69, and 0.69 of 255 is about 176, the value expected of the
    // drawn pixel.
    EXPECT_NEAR(fill.redF(), 0.5 + 0.5 * 0.38, 1e-3);
    const QColor drawn = middlePixel(*background);
    EXPECT_EQ(drawn.alpha(), 255);
    EXPECT_NEAR(drawn.red(), 176, 1);

    setAppIsInDarkMode(true);
    // Black at 0.30 leaves 0.7 of the grey, which is 0.35.
    EXPECT_NEAR(background->fillColor().redF(), 0.5 * 0.7, 1e-3);
}

TEST_F(FullPictureBarBackgroundTest, TheRimIsLitAtTheTopAndOutlinedAllRound)
{
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    auto *background = new FullPictureBarBackground(&window);
    background->resize(300, 44);
    setAppIsInDarkMode(false);
    QImage image(background->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    background->render(&image, {}, {}, QWidget::DrawChildren);
    // The top edge carries the highlight and the outline over the tint; the bottom edge only
    // the outline.
    const QColor top = image.pixelColor(150, 0);
    // The image is 44 rows high, so row 43 is the last one. All three samples share a column
    // halfway along, far from the rounded ends.
    const QColor bottom = image.pixelColor(150, 43);
    const QColor middle = image.pixelColor(150, 22);
    EXPECT_GT(top.alpha(), middle.alpha());
    EXPECT_GT(bottom.alpha(), middle.alpha());
    EXPECT_GT(top.lightness(), bottom.lightness());
}

TEST_F(FullPictureBarBackgroundTest, TheBlurIsAskedForBehindTheCapsuleOnlyAndWithdrawnWhenItHides)
{
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.resize(800, 500);
    auto *holder = new QWidget(&window);
    holder->setGeometry(40, 400, 700, 80);
    auto *background = new FullPictureBarBackground(holder);
    background->setGeometry(10, 20, 300, 44);
    window.show();
    // The area is in window coordinates, so the holder's offset is added: 40 + 10 = 50 across and
    // 400 + 20 = 420 down.
    EXPECT_EQ(background->blurredArea(), QRect(50, 420, 300, 44));

    background->setGeometry(20, 20, 400, 44);
    EXPECT_EQ(background->blurredArea(), QRect(60, 420, 400, 44));

    background->hide();
    EXPECT_TRUE(background->blurredArea().isEmpty());
    background->show();
    EXPECT_EQ(background->blurredArea(), QRect(60, 420, 400, 44));
    // Here the window is hidden and not the background itself, and the blur must be withdrawn all
    // the same.
    window.hide();
    EXPECT_TRUE(background->blurredArea().isEmpty());
}

TEST_F(FullPictureBarBackgroundTest, AnOpaqueWindowAsksForNoBlur)
{
    QWidget window;
    auto *background = new FullPictureBarBackground(&window);
    background->resize(300, 44);
    window.show();
    EXPECT_TRUE(background->blurredArea().isEmpty());
}
