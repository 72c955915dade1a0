#include "windows/window/FrozenContentCover.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <gtest/gtest.h>

namespace {

constexpr QRgb topLeft = 0xffc03020;
constexpr QRgb bottomRight = 0xff2040c0;
// Premultiplied red at half alpha.
constexpr QRgb halfRed = 0x80800000;

// Content of 40 × 40: its top-left quarter one colour, the rest another, a see-through
// bottom-left quarter.
class Quarters final : public QWidget
{
public:
    explicit Quarters(QWidget &window) : QWidget(&window) { resize(40, 40); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor::fromRgba(bottomRight));
        painter.fillRect(0, 0, 20, 20, QColor::fromRgba(topLeft));
        painter.fillRect(0, 20, 20, 20, QColor(255, 0, 0, 128));
    }
};

struct Frozen
{
    Frozen()
    {
        window.resize(40, 40);
        new FrozenContentCover(window, content);
        // Twice the size: every picture pixel covers two by two.
        window.resize(80, 80);
    }

    QWidget window;
    Quarters content{window};
};

QImage rendered(QWidget &window, QImage::Format format, const QRegion &region = {})
{
    QImage image(window.size(), format);
    image.fill(0);
    window.render(&image, QPoint(), region);
    return image;
}

// Drawn at half size through a painter: not straight into the image's pixels.
QImage renderedHalved(QWidget &window)
{
    QImage image(window.size() / 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    window.render(&painter);
    return image;
}

} // namespace

TEST(FrozenContentCoverTest, TheWindowShowsThePictureStretchedToItsSizeInEveryTarget)
{
    Frozen frozen;
    EXPECT_EQ(frozen.content.size(), QSize(40, 40));
    const struct
    {
        QImage image;
        int scale;
        QRgb seeThrough;
    } targets[] = {
        {rendered(frozen.window, QImage::Format_ARGB32_Premultiplied), 2, halfRed},
        // Without alpha, see-through content is over black.
        {rendered(frozen.window, QImage::Format_RGB32), 2, qRgb(0x80, 0, 0)},
        {renderedHalved(frozen.window), 1, halfRed},
    };
    for (const auto &[image, scale, seeThrough] : targets) {
        ASSERT_EQ(image.size(), QSize(40, 40) * scale);
        EXPECT_EQ(image.pixel(0, 0), topLeft) << scale;
        EXPECT_EQ(image.pixel(20 * scale - 1, 20 * scale - 1), topLeft) << scale;
        EXPECT_EQ(image.pixel(20 * scale, 20 * scale), bottomRight) << scale;
        EXPECT_EQ(image.pixel(40 * scale - 1, 0), bottomRight) << scale;
        // Not blended a second time over what was there.
        EXPECT_EQ(image.pixel(5 * scale, 35 * scale), seeThrough) << scale;
    }
}

TEST(FrozenContentCoverTest, APartlyRenderedWindowWritesOnlyItsParts)
{
    Frozen frozen;
    // The region's corner lands at the target's.
    const QImage image = rendered(frozen.window, QImage::Format_ARGB32_Premultiplied,
                                  QRegion(30, 30, 20, 10) + QRegion(60, 60, 10, 10));
    EXPECT_EQ(image.pixel(0, 0), topLeft);
    EXPECT_EQ(image.pixel(19, 9), bottomRight);
    EXPECT_EQ(image.pixel(39, 39), bottomRight);
    for (const QPoint outside : {QPoint(20, 0), QPoint(0, 10), QPoint(25, 25), QPoint(40, 40)})
        EXPECT_EQ(image.pixel(outside), 0u) << outside.x() << "," << outside.y();
}
