/*
 * Checks that a rounded fill through RoundedFillStamp gives exactly the pixels of filling the same
 * path with QPainter. Both ways run on copies of one noisy picture with the same painter setup,
 * and whole images are compared, so a single pixel off by one fails. The setups range from plain
 * moves to clips, turns and opacity. A clip is set first, then declared by a guard that lives
 * until the fill is done.
 */
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Every pixel different, translucent and opaque ones mixed, so a blend off by one shows.
QImage noisy(QImage::Format format)
{
    QImage picture(120, 90, format);
    // A fixed start makes the same picture on every call, so a failure can be repeated. It must
    // not be 0, which the shifts below would never leave.
    quint32 state = 2463534242u;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int alpha = (x + y) % 3 == 0 ? 255 : int(state >> 24);
            // The premultiplied format needs colours no greater than their alpha: red 200 at alpha
            // 128 is stored as 100.
            picture.setPixel(x, y, qPremultiply(qRgba(int(state & 0xff), int(state >> 8 & 0xff),
                                                      int(state >> 16 & 0xff), alpha)));
        }
    }
    return picture;
}

using PainterSetup = std::function<void(QPainter &)>;

QImage filled(QImage picture, const PainterSetup &setup, bool declaresClip, const QRectF &rect,
              double radius, const QColor &color, bool stamped)
{
    QPainter painter(&picture);
    // Comes before the setup, so that a case can switch it off again.
    painter.setRenderHint(QPainter::Antialiasing);
    setup(painter);
    std::optional<RoundedFillStamp::PixelClip> wholePixels;
    // The guard is made from the painter after the setup has set the clip, and is held outside the
    // if so that it lasts through the fill.
    if (declaresClip)
        wholePixels.emplace(painter);
    if (stamped) {
        RoundedFillStamp::fill(painter, rect, radius, color);
    } else {
        // The yardstick: the same rect and radius as a path, filled by Qt itself.
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        painter.fillPath(path, color);
    }
    return picture;
}

} // namespace

TEST(RoundedFillStampTest, DrawsTheVeryPixelsOfThePlainFillWhereverItLands)
{
    struct Case
    {
        const char *name;
        QImage::Format format;
        PainterSetup setup;
        // Cases that leave this out declare nothing, even when they set a clip.
        bool declaresClip = false;
    };
    const Case cases[] = {
        {"moved by fractions", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) { painter.translate(7.3, 11.62); }},
        {"on whole pixels", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) { painter.translate(5, 9); }},
        {"onto an opaque picture", QImage::Format_RGB32,
         [](QPainter &painter) { painter.translate(0.55, 0.125); }},
        {"clipped to a region it declares", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) {
             // The region is set before the move, so it keeps to whole pixels although the fill
             // then lands on fractions.
             painter.setClipRegion(QRegion(10, 8, 40, 50) + QRegion(30, 40, 70, 40));
             painter.translate(3.7, 2.2);
         },
         true},
        // Each of these would blend a stamp differently: the fill stays plain.
        {"clipped to a soft shape", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) {
             // Nothing declares this clip, so the fill is left to notice it by itself.
             QPainterPath shape;
             shape.addRoundedRect(QRectF(12.4, 9.7, 80, 60), 9, 9);
             painter.setClipPath(shape);
             painter.translate(3.7, 2.2);
         }},
        {"turned", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) {
             painter.translate(40, 10);
             // After a turn the rect's sides no longer run along the pixel rows, so moving a ready
             // picture of it could not give the same edges.
             painter.rotate(7);
         }},
        {"half opaque", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) {
             painter.setOpacity(0.5);
             painter.translate(3.7, 2.2);
         }},
        {"without antialiasing", QImage::Format_ARGB32_Premultiplied,
         [](QPainter &painter) {
             // Undoes the hint that filled has set just before.
             painter.setRenderHint(QPainter::Antialiasing, false);
             painter.translate(3.7, 2.2);
         }},
    };
    // Alpha 200, alpha 37 and fully opaque, so that strong, faint and covering blends are all
    // tried.
    const QColor colors[] = {QColor(255, 255, 255, 200), QColor(20, 120, 220, 37),
                             QColor(250, 180, 10)};
    // One is only 8 high and one starts left of its origin. The radius of 40 used below is more
    // than half the height of each, 35, 4 and 30, so Qt limits the corners to what fits; radius 0
    // gives square ones.
    const QRectF rects[] = {QRectF(0, 0, 90, 70), QRectF(2.5, 4.25, 33.3, 8), QRectF(-3, 1, 60, 60)};
    for (const Case &test : cases) {
        const QImage before = noisy(test.format);
        for (const QColor &color : colors) {
            for (const QRectF &rect : rects) {
                for (const double radius : {0.0, 4.0, 8.0, 40.0}) {
                    for (int paint = 0; paint < 2; ++paint) { // drawn afresh, then from the stamp
                        // The plain side goes without the declaration, so this also shows that
                        // declaring a clip changes no pixels.
                        EXPECT_EQ(filled(before, test.setup, test.declaresClip, rect, radius,
                                         color, true),
                                  filled(before, test.setup, false, rect, radius, color, false))
                            << test.name << ", " << qPrintable(color.name(QColor::HexArgb))
                            << ", radius " << radius << ", paint " << paint;
                    }
                }
            }
        }
    }
}

TEST(RoundedFillStampTest, ASoftClipInsideADeclaredRegionKeepsTheFillPlain)
{
    const QImage before = noisy(QImage::Format_ARGB32_Premultiplied);
    QPainterPath shape;
    shape.addEllipse(QRectF(10.3, 6.6, 90, 70));
    // Both ways run through the same clips and guards, so the fill is the only difference between
    // the two pictures.
    const auto paint = [&](bool stamped) {
        QImage picture = before;
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRegion(QRegion(0, 0, 100, 80));
        // Speaks for the region alone, and so is made before the shape narrows the clip.
        const RoundedFillStamp::PixelClip wholePixels(painter);
        painter.setClipPath(shape, Qt::IntersectClip);
        // The clip now has soft edges although the PixelClip still stands. This guard is made
        // after the shape is set and goes before the outer one, as locals are destroyed in reverse
        // order.
        const RoundedFillStamp::SoftClip soft;
        painter.translate(1.4, 2.9);
        if (stamped) {
            RoundedFillStamp::fill(painter, QRectF(0, 0, 95, 60), 8, QColor(30, 60, 90, 120));
        } else {
            QPainterPath path;
            path.addRoundedRect(QRectF(0, 0, 95, 60), 8, 8);
            painter.fillPath(path, QColor(30, 60, 90, 120));
        }
        // Drawing is ended before the picture is handed back.
        painter.end();
        return picture;
    };
    EXPECT_EQ(paint(true), paint(false));
}

TEST(RoundedFillStampTest, ASmoothFillIsAntialiasedAndLeavesThePainterAsItWas)
{
    const QImage before = noisy(QImage::Format_ARGB32_Premultiplied);
    const QRectF rect(6.3, 4.7, 80, 50);
    const QColor color(200, 40, 10, 150);

    QImage expected = before;
    {
        // The block ends this painter before its image is compared.
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(rect, 9, 9);
        painter.fillPath(path, color);
    }

    QImage picture = before;
    QPainter painter(&picture);
    // A pen and brush that would show: if the fill used either, green or blue would spoil the
    // comparison at the end, and if it failed to put them back the checks after it would tell.
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::blue);
    RoundedFillStamp::fillSmooth(painter, rect, 9, color);
    // A new painter on an image starts without the hint, so the fill has to switch it on for
    // itself and off again afterwards.
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(painter.pen(), QPen(Qt::green, 3));
    EXPECT_EQ(painter.brush(), QBrush(Qt::blue));
    painter.end();
    EXPECT_EQ(picture, expected);
}
